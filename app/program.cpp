#include "app/program.h"

#include <QApplication>
#include <QFont>
#include <QWidget>

#include "common/activation.h"
#include "common/registry.h"

namespace rekenbord {

void choosePlatform()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");
}

namespace {

void substituteFonts()
{
    // The designs name Windows fonts; these stand in where they are missing.
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"), {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    QFont::insertSubstitutions("Arial", {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    QFont::insertSubstitutions(QStringLiteral("Baskerville Old Face"), {QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif")});
}

} // namespace

QWidget* startProgram()
{
    substituteFonts();
    installActivationTracker();
    Registry& r = Registry::instance();
    if (QWidget* running = r.existing("MDIForm2"))
        return running;
    registerWindows();
    QWidget* main = r.window("MDIForm2");
    main->showMaximized();
    main->activateWindow();
    // The main window's load handling: the start screen inside it.
    showWindow("frmmecenaat1");
    return main;
}

void closeProgram() { Registry::instance().clear(); }

} // namespace rekenbord
