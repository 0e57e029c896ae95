#include "app/main_window.h"

#include <QAction>
#include <QChildEvent>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QMenuBar>
#include <QWindow>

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
    area_ = area;
    area->installEventFilter(this); // to learn of the child windows it is given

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
        keepBehindUnlessInUse();
    // A window manager that keeps no layers raises it at a click.
    if (e->type() == QEvent::ActivationChange && isEnabled() && isActiveWindow()
        && windowFlags().testFlag(Qt::WindowStaysOnBottomHint))
        lower();
}

bool MainWindow::eventFilter(QObject* o, QEvent* e)
{
    if (o == area_ && e->type() == QEvent::ChildAdded) {
        if (QObject* child = static_cast<QChildEvent*>(e)->child(); qobject_cast<Window*>(child))
            child->installEventFilter(this);
    } else if (o != area_ && (e->type() == QEvent::ShowToParent || e->type() == QEvent::HideToParent)) {
        // A child window being made is hidden before it was ever shown:
        // that changes nothing.
        const bool shown = e->type() == QEvent::ShowToParent;
        if (shown ? !shownChildren_.contains(o) : shownChildren_.remove(o)) {
            if (shown)
                shownChildren_.insert(o);
            keepBehindUnlessInUse();
        }
    }
    return QMainWindow::eventFilter(o, e);
}

// A window manager raises whatever window is clicked: a click on the main
// window's free area, its title bar or its close box would bury the board,
// a menu or the chooser under an empty yellow screen, and the chooser and the
// drills have no title bar to bring them back. So the main window asks to be
// kept below all other windows (_NET_WM_STATE_BELOW, which openbox and the
// other EWMH window managers keep in a layer of its own: a click raises it
// only within that layer), whether it is locked or not. Only while it is
// unlocked and shows a child window of its own (the start screen, the
// credits that end the run) is it the window the child uses, and it stands
// in front. Marking the other windows transient for it would keep them above
// it too, but the window managers then minimise and restore them together
// with it, and Qt writes that hint only for dialog-like window types, which
// are drawn otherwise. The flag is set on the native window alone: through
// the widget, Qt would hide the window and make it anew.
void MainWindow::keepBehindUnlessInUse()
{
    const bool inUse = isEnabled() && !shownChildren_.isEmpty();
    const Qt::WindowFlags flags = windowFlags().setFlag(Qt::WindowStaysOnBottomHint, !inUse);
    if (flags == windowFlags())
        return;
    overrideWindowFlags(flags);
    if (QWindow* w = windowHandle())
        w->setFlags(flags);
    if (inUse) {
        raise();
        activateWindow();
    } else {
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
