#include "app/program.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include "common/activation.h"
#include "common/memory.h"
#include "common/pictures.h"
#include "common/registry.h"
#include "common/widgets.h"
#include "common/window.h"

namespace rekenbord {

void choosePlatform()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");
}

QWidget* startProgram()
{
    installFontStandIns();
    installActivationTracker();
    Registry& r = Registry::instance();
    if (QWidget* running = r.existing("MDIForm2"))
        return running;
    registerWindows();
    static const bool prepared = [] {
        prepareWindowMemory();
        // While the child looks at the start screen.
        QTimer::singleShot(500, QCoreApplication::instance(), [] {
            prepareMoreWindowMemory();
            bringPicturesIn();
        });
        return true;
    }();
    (void)prepared;
    QWidget* main = r.window("MDIForm2");
    main->showMaximized();
    main->activateWindow();
    // The main window's load handling: the start screen inside it.
    showWindow("frmmecenaat1");
    return main;
}

void closeProgram()
{
    Registry::instance().clear();
    // The program started next has had no input yet.
    setKeyboardInUse(false);
}

} // namespace rekenbord
