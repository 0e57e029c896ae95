// The main window and the start screen.
#include <QtTest>
#include <QMainWindow>
#include <QMenuBar>
#include <QSignalSpy>
#include <QWindow>

#include "common/colours.h"
#include "common/registry.h"
#include "testkit.h"

using namespace rekenbord;

class MainWindowTest : public QObject {
    Q_OBJECT
    QMainWindow* main = nullptr;

    QAction* basis() { return main->findChild<QAction*>("aftrek2"); }

private slots:
    void init()
    {
        main = qobject_cast<QMainWindow*>(testkit::startFresh());
    }

    void opensMaximisedWithStartScreenCentredAndFocused()
    {
        QVERIFY(main);
        QCOMPARE(main->objectName(), QStringLiteral("MDIForm2"));
        QVERIFY(main->isMaximized());
        QCOMPARE(main->windowTitle(), QStringLiteral(" Alle kinderen moeten alle kansen krijgen."));
        QVERIFY(!main->windowIcon().isNull());
        QVERIFY(main->isEnabled());
        const QImage area = main->centralWidget()->grab().toImage();
        QCOMPARE(area.pixelColor(area.width() - 3, area.height() - 3), colour(0x8AE2EA));

        QWidget* start = testkit::window("frmmecenaat1");
        QVERIFY(start->isVisible());
        QCOMPARE(start->parentWidget(), main->centralWidget());
        const QSize screen = main->screen()->geometry().size();
        QCOMPARE(start->pos(), QPoint((screen.width() - start->width()) / 2, (screen.height() - start->height()) / 2));
        QCOMPARE(start->size(), QSize(744, 448));
        QCOMPARE(QApplication::focusWidget(), testkit::control("frmmecenaat1", "cmdkombinnen"));
    }

    void theMenu()
    {
        auto* menu = main->findChild<QMenu*>("aftrek");
        QVERIFY(menu);
        QCOMPARE(menu->title(), QStringLiteral("OPENEN "));
        QCOMPARE(main->menuBar()->actions().size(), 1);
        QCOMPARE(basis()->text(), QStringLiteral("&Basis"));
        QCOMPARE(basis()->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_S));
    }

    // The start button, the menu entry and its shortcut do the same.
    void toTheBoard_data()
    {
        QTest::addColumn<int>("way");
        QTest::newRow("Klik hier en start !") << 0;
        QTest::newRow("OPENEN > Basis") << 1;
        QTest::newRow("Ctrl+S") << 2;
    }
    void toTheBoard()
    {
        QFETCH(int, way);
        if (way == 0)
            testkit::click("frmmecenaat1", "cmdkombinnen");
        else if (way == 1)
            basis()->trigger();
        else
            QTest::keyClick(main, Qt::Key_S, Qt::ControlModifier);
        testkit::settle();
        QVERIFY(!testkit::shown("frmmecenaat1"));
        QVERIFY(testkit::shown("frmkiesbasis"));
        QVERIFY(!main->isEnabled());
    }

    void aLockedMainWindowIgnoresItsMenuShortcutAndCloseBox()
    {
        testkit::click("frmmecenaat1", "cmdkombinnen");
        hideWindow("frmkiesbasis");
        QTest::keyClick(main, Qt::Key_S, Qt::ControlModifier);
        basis()->trigger();
        testkit::settle();
        QVERIFY(!testkit::shown("frmkiesbasis"));
        main->close();
        testkit::settle();
        QCOMPARE(testkit::endRequests(), 0);
        QVERIFY(main->isVisible());
    }

    void closingTheUnlockedMainWindowEndsTheRun()
    {
        main->close();
        QCOMPARE(testkit::endRequests(), 1);
    }

    void otherWindowsRefuseToClose()
    {
        // Some window managers still draw a close box: a window is left only
        // through its leaving button.
        for (const char* name : {"frmSplash", "frmbasis", "frmsplitsrij", "train20"}) {
            rekenbord::showWindow(name);
            QWidget* w = testkit::window(name);
            QVERIFY(!w->close());
            QVERIFY2(w->isVisible(), name);
        }
        QCOMPARE(testkit::endRequests(), 0);
    }

    // Window managers still offer minimise and maximise in a frame or window
    // menu where no title-bar button asks for them; without a task bar a
    // minimised window would be lost. Only the unlocked main window obeys.
    void theFrameCannotMinimiseOrMaximiseWhatHasNoButtons()
    {
        constexpr Qt::WindowStates frameStates = Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen;
        testkit::click("frmmecenaat1", "cmdkombinnen"); // locks the main window
        for (const char* name : {"frmkiesbasis", "frmSplash", "frmbasis", "frmsplitsrij", "train20"}) {
            rekenbord::showWindow(name);
            QWidget* w = testkit::window(name);
            for (Qt::WindowState state : {Qt::WindowMinimized, Qt::WindowMaximized, Qt::WindowFullScreen}) {
                w->setWindowState(state);
                QTRY_VERIFY2((w->windowState() & frameStates) == Qt::WindowNoState, name);
                QVERIFY2(w->isVisible(), name);
            }
        }
        for (Qt::WindowState state : {Qt::WindowMinimized, Qt::WindowNoState}) {
            main->setWindowState(state);
            QTRY_COMPARE(main->windowState() & frameStates, Qt::WindowMaximized);
        }

        testkit::settle();
        setWindowEnabled("MDIForm2", true);
        main->setWindowState(Qt::WindowMinimized);
        testkit::settle();
        QVERIFY(main->isMinimized());
    }

    // A window manager raises and activates whatever is clicked, disabled or
    // not. The main window asks to stay below the other windows, locked or
    // not, but while it shows a child window of its own (the start screen,
    // the credits); locked, it hands the activation straight back to the
    // window the child was using; unlocked, it keeps what it is given.
    void theMainWindowStaysBelowAndGivesTheActivationBack()
    {
        auto below = [this] { return bool(main->windowHandle()->flags() & Qt::WindowStaysOnBottomHint); };
        QVERIFY(!below()); // the start screen
        QWidget* board = testkit::window("frmkiesbasis");
        testkit::click("frmmecenaat1", "cmdkombinnen");
        QTRY_VERIFY(board->isActiveWindow());
        QVERIFY(below());

        QSignalSpy activated(qGuiApp, &QGuiApplication::focusWindowChanged);
        main->activateWindow();
        QTRY_VERIFY(board->isActiveWindow() && activated.size() >= 2);
        QCOMPARE(activated.first().first().value<QWindow*>(), main->windowHandle());

        // A drill menu's end button unlocks it with only the chooser on screen.
        testkit::click("frmkiesbasis", "cmdreeks");
        testkit::click("frmSplash", "cmdplus");
        testkit::click("frmbasis", "Cmdeinde");
        QVERIFY(main->isEnabled());
        QVERIFY(below());
        main->activateWindow();
        QTRY_VERIFY(main->isActiveWindow());
        testkit::settle();
        QVERIFY(main->isActiveWindow());

        // The menu entry locks it again; the board's STOP shows the credits.
        basis()->trigger();
        QVERIFY(!main->isEnabled() && below());
        testkit::click("frmkiesbasis", "cmdstop");
        QVERIFY(main->isEnabled());
        QVERIFY(!below());
        QTRY_VERIFY(main->isActiveWindow());
    }

    // The credits come to the front also where the main window was unlocked
    // already: the menu's end button, then the board by the bridge schemas'
    // way, which leaves the lock as it is.
    void theCreditsComeToTheFrontOfAnUnlockedMainWindow()
    {
        testkit::click("frmmecenaat1", "cmdkombinnen");
        testkit::click("frmkiesbasis", "cmdreeks");
        testkit::click("frmSplash", "cmdplus");
        testkit::click("frmSplash", "Command1");
        testkit::click("frmkiesbasis", "cmdbrugplusschema");
        testkit::click("frmbasis", "Cmdeinde");
        QVERIFY(main->isEnabled());
        QVERIFY(main->windowHandle()->flags() & Qt::WindowStaysOnBottomHint);
        testkit::click("frmbrugplus", "cmdstop");
        testkit::click("frmkiesbasis", "cmdstop");
        QVERIFY(!(main->windowHandle()->flags() & Qt::WindowStaysOnBottomHint));
        QTRY_VERIFY(main->isActiveWindow());
    }

    void theStartScreenNeverComesBack()
    {
        testkit::click("frmmecenaat1", "cmdkombinnen");
        hideWindow("frmkiesbasis");
        setWindowEnabled("MDIForm2", true); // as after a drill menu's end button
        basis()->trigger();
        testkit::settle();
        QVERIFY(!testkit::shown("frmmecenaat1"));
        QVERIFY(testkit::shown("frmkiesbasis"));
        QVERIFY(!main->isEnabled());
    }
};

QTEST_MAIN(MainWindowTest)
#include "test_main_window.moc"
