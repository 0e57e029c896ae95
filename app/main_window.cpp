#include "app/main_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QMenuBar>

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
}

void MainWindow::closeEvent(QCloseEvent* e)
{
    // Closing the frame ends the run; while it is locked its close box does nothing.
    e->ignore();
    if (isEnabled())
        endProgram();
}

} // namespace rekenbord
