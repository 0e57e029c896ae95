#include "app/main_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QMenuBar>
#include <QWindow>

#include "common/activation.h"
#include "common/colours.h"
#include "common/pictures.h"
#include "common/registry.h"
#include "common/seams.h"
#include "common/window.h"

namespace rekenbord {

MainWindow::MainWindow()
{
    setObjectName("MDIForm2");
    setWindowTitle(QStringLiteral(" Alle kinderen moeten alle kansen krijgen."));
    setWindowIcon(pictureIcon("tovenaar"));

    auto* area = new QWidget(this);
    area->setObjectName(QStringLiteral("MDIForm2.binnen"));
    area->setAutoFillBackground(true);
    QPalette p = area->palette();
    p.setColor(QPalette::Window, colour(0x8AE2EA));
    area->setPalette(p);
    setCentralWidget(area);
    Registry::instance().setChildHost(area);

    QMenu* menu = menuBar()->addMenu(QStringLiteral("OPENEN "));
    menu->setObjectName("aftrek");
    QAction* basis = menu->addAction(QStringLiteral("&Basis"));
    basis->setObjectName("aftrek2");
    basis->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    connect(basis, &QAction::triggered, this, &MainWindow::openBoard);

}

void MainWindow::openBoard()
{
    if (!isEnabled())
        return; // the lock: a disabled main window's menu does nothing
    if (Registry::instance().existing("frmmecenaat1"))
        hideWindow("frmmecenaat1");
    showWindow("frmkiesbasis");
    setWindowEnabled("MDIForm2", false);
}

void MainWindow::changeEvent(QEvent* e)
{
    QMainWindow::changeEvent(e);
    // Its minimise and maximise buttons act only while it is enabled; a locked
    // main window stays the maximised frame of the run, behind the windows
    // the child is using.
    if (e->type() == QEvent::WindowStateChange && !isEnabled())
        keepFrameState(this, Qt::WindowMaximized, true);
    if (e->type() == QEvent::EnabledChange)
        keepBehindWhileLocked();
    // Put off until the activation has been told everywhere.
    if (e->type() == QEvent::ActivationChange && !isEnabled() && isActiveWindow())
        QMetaObject::invokeMethod(this, [this] { giveActivationBack(this); }, Qt::QueuedConnection);
}

// A window manager raises and focuses whatever window is clicked, disabled or
// not: a click on the locked main window beside the board, on its title bar or
// on its close box would bury the board under an empty yellow screen. So while
// it is locked the main window asks to be kept below all other windows
// (_NET_WM_STATE_BELOW, which openbox and the other EWMH window managers keep
// in a layer of its own: a click raises it only within that layer). Marking
// the other windows transient for it would keep them above it too, but the
// window managers then minimise and restore them together with it, and Qt
// writes that hint only for dialog-like window types, which are drawn
// otherwise. The flag is set on the native window alone: through the widget,
// Qt would hide the window and make it anew.
void MainWindow::keepBehindWhileLocked()
{
    const Qt::WindowFlags flags = windowFlags().setFlag(Qt::WindowStaysOnBottomHint, !isEnabled());
    if (flags == windowFlags())
        return;
    overrideWindowFlags(flags);
    if (QWindow* w = windowHandle())
        w->setFlags(flags);
    // Unlocked, it stays where the lock kept it, behind the windows on screen;
    // but the credits shown in it end the run, and the child must see them
    // whatever else is still on screen.
    if (isEnabled() && isWindowShown(QStringLiteral("frminfo"))) {
        raise();
        activateWindow();
    } else if (isEnabled()) {
        lower();
    }
}

void MainWindow::closeEvent(QCloseEvent* e)
{
    // Closing the frame ends the run; while it is locked its close box does nothing.
    e->ignore();
    if (isEnabled())
        endProgram();
}

} // namespace rekenbord
