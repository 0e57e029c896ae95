// Load and activation handling: once per run, and at each activation of one
// of the program's own windows.
#include <QtTest>

#include "common/activation.h"
#include "common/registry.h"
#include "common/window.h"
#include "testkit.h"

using namespace rekenbord;

namespace {

// How often the program called load and activation on one probe.
struct Counts {
    int loads = 0;
    int activations = 0;
};
// Cleared before every test, so each test counts from zero; std::map makes a zeroed entry on first
// lookup, so an untouched name reads as 0. The tests read it by registry name, so a probe's object
// name has to match the name it was added under.
std::map<QString, Counts> counts;

class Probe : public Window {
public:
    // A sizable window with one enabled button.
    explicit Probe(const char* name) : Window({name, QString::fromLatin1(name), Border::Sizable, 3000, 2000, 0xFFFFFF})
    {
        button("cmdgo", {120, 120, 1200, 600}, QStringLiteral("go"));
    }

protected:
    void load() override { ++counts[objectName()].loads; }
    void activation() override { ++counts[objectName()].activations; }
};

// Activates a window as the window system would, then settles so activation handling has run
// before the counts are read.
void activateBySystem(QWidget* w)
{
    w->activateWindow();
    testkit::settle();
}

// Clicks five pixels in from the bottom-right corner of a registered window, then settles.
void press(const char* window)
{
    QWidget* w = Registry::instance().window(QString::fromLatin1(window));
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, QPoint(w->width() - 5, w->height() - 5));
    testkit::settle();
}

} // namespace

class ActivationTest : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        // Each test starts a fresh program, so the three probes are registered again afterwards.
        testkit::startFresh();
        counts.clear();
        for (const char* n : {"probeA", "probeB", "probeC"})
            Registry::instance().add(QString::fromLatin1(n), [n] { return new Probe(n); });
    }

    void loadRunsOnceAndFirstTouchLoads()
    {
        setWindowEnabled("probeA", false); // touching it creates and loads it, hidden
        QCOMPARE(counts["probeA"].loads, 1);
        QCOMPARE(counts["probeA"].activations, 0);
        QVERIFY(!isWindowShown("probeA"));
        setWindowEnabled("probeA", true);
        // Three show and hide rounds still leave loads at 1: loading belongs to creation, not to
        // showing.
        for (int i = 0; i < 3; ++i) {
            showWindow("probeA");
            hideWindow("probeA");
        }
        QCOMPARE(counts["probeA"].loads, 1);
    }

    void everyShowingActivates()
    {
        showWindow("probeA");
        showWindow("probeB");
        hideWindow("probeB");
        showWindow("probeB");
        testkit::settle();
        // probeB counts 2 because hiding it and showing it again is a new activation.
        QCOMPARE(counts["probeA"].activations, 1);
        QCOMPARE(counts["probeB"].activations, 2);
    }

    void clickingAnotherProgramWindowActivatesIt()
    {
        showWindow("probeA");
        showWindow("probeB");
        testkit::settle();
        press("probeA");
        // Clicking probeA while probeB is active counts one more activation for probeA.
        QCOMPARE(counts["probeA"].activations, 2);
        testkit::click(testkit::control("probeA", "cmdgo")); // already the active one
        QCOMPARE(counts["probeA"].activations, 2);
        QCOMPARE(counts["probeB"].activations, 1);
    }

    void returningFromElsewhereIsNoActivation()
    {
        showWindow("probeA");
        testkit::settle();
        // Another program, or a message box, takes the activation and gives it back.
        QWidget other;
        other.resize(100, 100);
        other.show();
        activateBySystem(&other);
        QTest::mouseClick(&other, Qt::LeftButton);
        activateBySystem(Registry::instance().window("probeA"));
        press("probeA");
        // The plain widget is not a program window, so coming back from it to probeA adds nothing
        // to the one activation from showing.
        QCOMPARE(counts["probeA"].activations, 1);
    }

    void aDisabledWindowIsNotActivated()
    {
        showWindow("probeA");
        showWindow("probeB");
        testkit::settle();
        setWindowEnabled("probeA", false);
        press("probeA");
        // A click on a disabled window neither activates it nor takes the last active window away
        // from probeB.
        QCOMPARE(counts["probeA"].activations, 1);
        QCOMPARE(lastActiveWindow(), Registry::instance().window("probeB"));
    }

    void showingOneAndHidingTheActiveOneActivatesOnlyTheShownOne()
    {
        // The board's pattern: show the exercise, then hide the board.
        showWindow("probeC");
        showWindow("probeA");
        testkit::settle();
        showWindow("probeB");
        hideWindow("probeA");
        testkit::settle();
        // probeB is shown and probeA hidden before events settle; only probeB counts an
        // activation, and probeC keeps the single one from its own showing.
        QCOMPARE(counts["probeB"].activations, 1);
        QCOMPARE(counts["probeC"].activations, 1);
        QCOMPARE(lastActiveWindow(), Registry::instance().window("probeB"));
    }
};

// QTEST_MAIN supplies main: it creates the application object that widgets need and runs each
// private slot as a test, with init before each one.
QTEST_MAIN(ActivationTest)
#include "test_activation.moc"
