// Every window of the program, by the name the others use for it.
#include "app/main_window.h"
#include "app/program.h"
#include "app/start_screen.h"
#include "common/registry.h"

namespace rekenbord {

// Each family of windows registers its own.
void registerBoard(Registry& r);
void registerChooserAndMenus(Registry& r);
void registerCredits(Registry& r);
void registerFlashAndPick(Registry& r);
void registerLosse(Registry& r);
void registerLosse2(Registry& r);
void registerSplits2(Registry& r);
void registerSplitsrij(Registry& r);
void registerSplitsrijenA(Registry& r);
void registerSplits1(Registry& r);
void registerBridge(Registry& r);
void registerBridgeGrids(Registry& r);
void registerDrills(Registry& r);
void registerSplitsbeeld(Registry& r);
void registerBeadStrings(Registry& r);
void registerWorksheets(Registry& r);
void registerSplitsmachine(Registry& r);
void registerMin22(Registry& r);
void registerMinpunt(Registry& r);
void registerGrootklein(Registry& r);
void registerGetalrij(Registry& r);
void registerEqualizing(Registry& r);
void registerBalance(Registry& r);
void registerMeermin(Registry& r);
void registerTwintigtel(Registry& r);

// startProgram calls this whenever it finds no running MDIForm2, so after closeProgram has cleared
// the registry, every name is added again.
void registerWindows()
{
    Registry& r = Registry::instance();
    // Each entry pairs a name with a lambda that makes the window. These names must match the ones
    // other code passes to showWindow, hideWindow, setWindowEnabled and Registry::existing, such
    // as "MDIForm2" and "frmmecenaat1" here.
    r.add("MDIForm2", [] { return new MainWindow; });
    r.add("frmmecenaat1", [] { return new StartScreen; });
    // The families register after the two windows this file makes itself.
    registerBoard(r);
    registerChooserAndMenus(r);
    registerCredits(r);
    registerFlashAndPick(r);
    registerLosse(r);
    registerLosse2(r);
    registerSplits2(r);
    registerSplitsrij(r);
    registerSplitsrijenA(r);
    registerSplits1(r);
    registerBridge(r);
    registerBridgeGrids(r);
    registerDrills(r);
    registerSplitsbeeld(r);
    registerBeadStrings(r);
    registerWorksheets(r);
    registerSplitsmachine(r);
    registerMin22(r);
    registerMinpunt(r);
    registerGrootklein(r);
    registerGetalrij(r);
    registerEqualizing(r);
    registerBalance(r);
    registerMeermin(r);
    registerTwintigtel(r);
}

} // namespace rekenbord
