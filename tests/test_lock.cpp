// The main-window lock: which buttons disable the main window, which enable
// it, and which leave it alone.
#include <QtTest>

#include "common/registry.h"
#include "testkit.h"

using namespace rekenbord;

namespace {

// The board's buttons and the windows they open.
const char* const boardButtons[] = {
    "cmdTE", "cmdtienvergelijk", "cmdgelijkmin", "cmdgelijkplus", "cmdsplits", "cmdcifbeeld", "cmdgetalbeeld",
    "cmdweegschaal", "cmdweegschaal2", "cmdbrugmin", "cmdsplits1", "cmdoefenbrugplus", "Cmdbrug", "cmdsplitsrij",
    "cmdverdeel", "cmdTEvergelijk", "cmdTEmeermin", "cmdmin22", "cmdminpunt", "cmdgetalrij", "cmd20tel",
    "cmdoefenbrugmin", "cmdtien", "cmdbrugdraad", "cmdbrugdraadmin", "cmdtelopEgemend", "cmdtelafE1", "cmdtelop",
    "cmdtelopTE", "cmdTEE", "cmdreeks"};

} // namespace

class LockTest : public QObject {
    Q_OBJECT
private slots:
    void init() { testkit::startFresh(); }

    // Each row: the window that is on screen, the button clicked, the main
    // window's state before, and after.
    void truthTable_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("before");
        QTest::addColumn<bool>("after");

        QTest::newRow("start button") << "frmmecenaat1" << "cmdkombinnen" << true << false;
        for (const char* b : boardButtons) {
            QTest::addRow("board %s, unlocked", b) << "frmkiesbasis" << b << true << false;
            QTest::addRow("board %s, locked", b) << "frmkiesbasis" << b << false << false;
        }
        for (const char* b : {"cmdbrugplusschema", "cmdbrugminschema"}) {
            QTest::addRow("board %s, unlocked", b) << "frmkiesbasis" << b << true << true;
            QTest::addRow("board %s, locked", b) << "frmkiesbasis" << b << false << false;
        }
        QTest::newRow("board STOP") << "frmkiesbasis" << "cmdstop" << false << true;
        for (const char* b : {"cmdplus", "cmdmin", "Command1"})
            QTest::addRow("chooser %s", b) << "frmSplash" << b << true << false;
        QTest::newRow("addition menu end") << "frmbasis" << "Cmdeinde" << false << true;
        QTest::newRow("subtraction menu end") << "frmbasis2" << "Cmdeinde" << false << true;
        QTest::newRow("addition menu drill") << "frmbasis" << "Cmd20" << true << true;
        QTest::newRow("subtraction menu drill") << "frmbasis2" << "Cmd20" << true << true;
        QTest::newRow("drill stop") << "train20" << "Cmdstop" << true << true;
        QTest::newRow("subtraction drill stop") << "mintrain20" << "Cmdstop" << false << false;
        QTest::newRow("exercise leaving button") << "frmsplitsrij" << "cmdstop" << true << true;
        QTest::newRow("exercise leaving button, locked") << "frmweegschaal" << "cmdstop2" << false << false;
    }
    void truthTable()
    {
        QFETCH(QString, window);
        QFETCH(QString, button);
        QFETCH(bool, before);
        QFETCH(bool, after);
        // The menus have had their first load (which locks; tested below).
        Registry::instance().window("frmbasis");
        Registry::instance().window("frmbasis2");
        showWindow(window);
        if (button == "Cmdstop") {
            // A drill is left only after a whole minute.
            testkit::click(qPrintable(window), "cmdStart");
            for (int second = 0; second <= 60; ++second)
                testkit::tick(testkit::window(qPrintable(window)), "Tmrchrono");
        }
        setWindowEnabled("MDIForm2", before);
        testkit::settle();
        testkit::click(testkit::control<QAbstractButton>(window.toLatin1().constData(), button));
        QCOMPARE(isWindowEnabled("MDIForm2"), after);
    }

    // A drill menu's first load locks the main window, also when a
    // subtraction drill's load is what first touches the addition menu.
    void menuLoadLocks_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("menu");
        QTest::newRow("addition") << "frmbasis" << "frmbasis";
        QTest::newRow("subtraction") << "frmbasis2" << "frmbasis2";
        QTest::newRow("subtraction drill") << "mintrain20" << "frmbasis";
    }
    void menuLoadLocks()
    {
        QFETCH(QString, first);
        QFETCH(QString, menu);
        QVERIFY(isWindowEnabled("MDIForm2"));
        Registry::instance().window(first);
        QVERIFY(Registry::instance().existing(menu));
        QVERIFY(!isWindowEnabled("MDIForm2"));
        setWindowEnabled("MDIForm2", true);
        showWindow(menu); // loaded already: no second lock
        QVERIFY(isWindowEnabled("MDIForm2"));
    }

    void theMenuEntryFollowsTheLock()
    {
        QAction* basis = testkit::window("MDIForm2")->findChild<QAction*>("aftrek2");
        testkit::click("frmmecenaat1", "cmdkombinnen");
        testkit::click("frmkiesbasis", "cmdreeks");
        testkit::click("frmSplash", "cmdplus");
        testkit::click("frmbasis", "Cmdeinde"); // unlocks: the chooser is on screen
        QVERIFY(isWindowEnabled("MDIForm2"));
        basis->trigger();
        QVERIFY(testkit::shown("frmkiesbasis"));
        QVERIFY(testkit::shown("frmSplash"));
        QVERIFY(!isWindowEnabled("MDIForm2"));
    }
};

QTEST_MAIN(LockTest)
#include "test_lock.moc"
