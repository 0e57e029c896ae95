// Every window of the program, by the name the others use for it.
#include "app/main_window.h"
#include "app/program.h"
#include "app/start_screen.h"
#include "common/registry.h"

namespace rekenbord {

void registerWindows()
{
    Registry& r = Registry::instance();
    r.add("MDIForm2", [] { return new MainWindow; });
    r.add("frmmecenaat1", [] { return new StartScreen; });
}

} // namespace rekenbord
