// The splits window: the column of all splittings of a number, and the clock
// that marks them one by one on the number's figures.
#include <QLineEdit>
#include <QRadioButton>
#include <QtTest>

#include "common/colours.h"
#include "common/registry.h"
#include "common/widgets.h"
#include "common/window.h"
#include "testkit.h"

using namespace rekenbord;

namespace {

// Object name of the window under test; every helper below looks its controls up through it.
const char* const splits = "frmsplits2";

QWidget* win() { return testkit::window(splits); }
QLabel* lbl(const char* name) { return testkit::control<QLabel>(splits, QString::fromLatin1(name)); }
QRadioButton* opt(int n) { return testkit::control<QRadioButton>(splits, QStringLiteral("opt%1").arg(n)); }
// Row k of the column of splittings; the tests expect row k to start with k, the first part of its
// splitting.
QLineEdit* rij(int k) { return testkit::control<QLineEdit>(splits, indexed("txtcijfersplits", k)); }

// Number buttons are named cmd2 to cmd10 after the number they write.
void clickCmd(int n) { testkit::click(splits, QStringLiteral("cmd%1").arg(n)); }
void clickOpt(int n) { testkit::click(opt(n)); }

// The ten frames as one word: r marked red, b at rest (dark blue), - hidden.
QString kaders()
{
    QString s;
    for (int i = 0; i < 10; ++i) {
        auto* k = testkit::control<Shape>(splits, indexed("shpwaarde", i));
        // Visibility is tested first, so a hidden frame reads '-' whatever its border colour.
        if (!k->isVisible())
            s += u'-';
        else if (k->borderColour() == colour(0x0000FF))
            s += u'r';
        else if (k->borderColour() == colour(0xC00000))
            s += u'b';
        else
            s += u'?';
    }
    return s;
}

// The figures the same way: x shown, - hidden.
QString figuren()
{
    QString s;
    for (int i = 0; i < 10; ++i)
        s += testkit::control<QLabel>(splits, indexed("imgwaarde", i))->isVisible() ? u'x' : u'-';
    return s;
}

// Returns the names of the active timers among tmr0 to tmr10, in order; the reveal tests expect at
// most one of these eleven to run at a time.
QStringList runningTimers()
{
    QStringList on;
    for (int k = 0; k <= 10; ++k)
        if (testkit::control<QTimer>(splits, QStringLiteral("tmr%1").arg(k))->isActive())
            on << QStringLiteral("tmr%1").arg(k);
    return on;
}

// Returns 0 when no option is checked, n when only opt n is, and -1 when two or more are. For
// example, with opt3 and opt5 checked, chosen becomes 3 and then -1, and a third checked option
// leaves it at -1.
int chosenOption()
{
    int chosen = 0;
    for (int n = 2; n <= 10; ++n)
        if (opt(n)->isChecked())
            chosen = chosen ? -1 : n;
    return chosen;
}

// The one running timer ticks.
void nextStep()
{
    // Fails the test unless exactly one timer runs; only then can that timer be ticked to advance
    // the reveal by one step.
    const QStringList on = runningTimers();
    QCOMPARE(on.size(), 1);
    testkit::tick(win(), on.first());
}

void open()
{
    // The splits window is reached through the board window's button, as a user would open it, and
    // must be shown afterwards.
    rekenbord::showWindow("frmkiesbasis");
    testkit::click("frmkiesbasis", "cmdoefenbrugplus");
    QVERIFY(testkit::shown(splits));
}

// Example: figuresOf(3) is "xxx-------".
QString figuresOf(int n) { return QString(n, u'x') + QString(10 - n, u'-'); }
// Example: framesOf(2, 5) is "rrbbb-----". It expects 0 <= red <= n <= 10.
QString framesOf(int red, int n) { return QString(red, u'r') + QString(n - red, u'b') + QString(10 - n, u'-'); }

} // namespace

class Splits2Test : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        // Each test starts from a fresh program state with the window just opened.
        testkit::startFresh();
        open();
    }

    void firstShowing()
    {
        QCOMPARE(lbl("lblsplits2")->text(), QString()); // "5" in the design
        QCOMPARE(lbl("lblsplits")->text(), QString());
        QCOMPARE(lbl("lblbord")->text(), QString());
        QCOMPARE(lbl("lblinfor")->text(), QStringLiteral("Klik een cijfer, kijk en zeg mee "));
        // All ten frames are shown at rest and none is marked.
        QCOMPARE(kaders(), framesOf(0, 10));
        QCOMPARE(figuren(), figuresOf(10));
        // All eleven rows, 0 to 10, stand empty and disabled before any number is picked.
        for (int k = 0; k <= 10; ++k) {
            QVERIFY(rij(k)->isVisible());
            QVERIFY(rij(k)->text().isEmpty());
            QVERIFY(!rij(k)->isEnabled());
        }
        QCOMPARE(chosenOption(), 0);
        QVERIFY(runningTimers().isEmpty());
    }

    void numberButtonWritesTheSplittings_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("last");
        QTest::newRow("2") << 2 << " 0  +  2 " << " 1  +  1 " << " 2  +  0 ";
        QTest::newRow("3") << 3 << " 0  +  3 " << " 1  +  2 " << " 3  +  0 ";
        QTest::newRow("4") << 4 << " 0  +  4 " << " 1  +  3 " << " 4  +  0 ";
        QTest::newRow("5") << 5 << " 0  +  5 " << " 1  +  4 " << " 5  +  0 ";
        QTest::newRow("6") << 6 << " 0  +  6 " << " 1  +  5 " << " 6  +  0 ";
        QTest::newRow("7") << 7 << " 0  +  7 " << " 1  +  6 " << " 7  +  0 ";
        QTest::newRow("8") << 8 << " 0  +  8 " << " 1  +  7 " << " 8  +  0 ";
        QTest::newRow("9") << 9 << " 0  +  9 " << " 1  +  8 " << " 9  +  0 ";
        // For 10 the left part is padded to two characters and the right part takes a leading
        // space, e.g. " 1  +   9 ".
        QTest::newRow("10") << 10 << " 0  +  10 " << " 1  +   9 " << "10  +   0 ";
    }
    // After the widest list, so rows beyond n must go.
    void numberButtonWritesTheSplittings()
    {
        QFETCH(int, n);
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(QString, last);
        // Pressing 10 first fills all eleven rows, so a smaller n must hide the rows left over
        // from it.
        clickCmd(10);
        clickCmd(n);

        QCOMPARE(rij(0)->text(), first);
        QCOMPARE(rij(1)->text(), second);
        QCOMPARE(rij(n)->text(), last);
        for (int k = 0; k <= n; ++k) {
            QVERIFY(rij(k)->isVisible());
            const QString r = rij(k)->text();
            QCOMPARE(r.size(), n == 10 ? 10 : 9);   // so the plus signs stand in one column
            QCOMPARE(r.indexOf(u'+'), 4);
            // The two sides of '+' add up to n. For n = 3, row 1 " 1  +  2 " gives left(4) " 1  "
            // = 1 and mid(5) "  2 " = 2, which sum to 3.
            QCOMPARE(r.left(4).trimmed().toInt() + r.mid(5).trimmed().toInt(), n);
            QCOMPARE(r.left(4).trimmed().toInt(), k);
        }
        for (int k = n + 1; k <= 10; ++k)
            QVERIFY(!rij(k)->isVisible());

        QCOMPARE(lbl("lblsplits")->text(), QString::number(n));
        QCOMPARE(lbl("lblsplits2")->text(), QString::number(n));
        QCOMPARE(lbl("lblinfor")->text(), QStringLiteral("leer alle splitsingen van %1 ").arg(n));
        QCOMPARE(figuren(), figuresOf(n));
        QCOMPARE(kaders(), framesOf(0, n));
        // A number button on its own neither checks an option nor starts a clock.
        QCOMPARE(chosenOption(), 0);
        QVERIFY(runningTimers().isEmpty());
    }

    void clockIntervals()
    {
        // Intervals of tmr0 to tmr10 as they are read. From tmr1 to tmr9 each is 750 more than the
        // one before, and tmr10 is 1000 more than tmr9.
        const int expected[] = {10, 1250, 2000, 2750, 3500, 4250, 5000, 5750, 6500, 7250, 8250};
        for (int k = 0; k <= 10; ++k)
            QCOMPARE(testkit::control<QTimer>(splits, QStringLiteral("tmr%1").arg(k))->interval(), expected[k]);
    }

    void revealStepByStep_data()
    {
        QTest::addColumn<int>("n");
        // The smallest number, one in the middle and the largest.
        for (int n : {2, 7, 10})
            QTest::newRow(qPrintable(QString::number(n))) << n;
    }
    void revealStepByStep()
    {
        QFETCH(int, n);
        clickOpt(n);
        QCOMPARE(chosenOption(), n);
        // Choosing an option starts only the first timer.
        QCOMPARE(runningTimers(), QStringList{"tmr0"});
        QCOMPARE(lbl("lblbord")->text(), QString());
        QCOMPARE(lbl("lblsplits2")->text(), QString::number(n));
        QCOMPARE(lbl("lblinfor")->text(), QStringLiteral("leer alle splitsingen van %1 ").arg(n));
        QCOMPARE(lbl("lblsplits")->text(), QString::number(n)); // the list stands beside it
        QVERIFY(rij(n)->isVisible());
        QVERIFY(n == 10 || !rij(n + 1)->isVisible());
        QCOMPARE(figuren(), figuresOf(n));
        QCOMPARE(kaders(), framesOf(0, n));

        // Before step k only tmr k runs. Its tick writes "k + . " and leaves k frames marked, so
        // step 0 marks none and step n marks all n frames, after n + 1 ticks in all.
        for (int k = 0; k <= n; ++k) {
            QCOMPARE(runningTimers(), QStringList{QStringLiteral("tmr%1").arg(k)});
            nextStep();
            QCOMPARE(lbl("lblbord")->text(), QStringLiteral("%1 + . ").arg(k));
            QCOMPARE(kaders(), framesOf(k, n));
        }
        // The chosen number is the last step; its picture stays.
        QVERIFY(runningTimers().isEmpty());
        // The last label is "n + . ", which is 7 characters for "10 + . " and 6 for a one-digit n.
        QCOMPARE(lbl("lblbord")->text().size(), n == 10 ? 7 : 6);
        QCOMPARE(chosenOption(), n);
        QCOMPARE(figuren(), figuresOf(n));

        // Chosen again, it starts over.
        clickOpt(n);
        QCOMPARE(runningTimers(), QStringList{"tmr0"});
        QCOMPARE(lbl("lblbord")->text(), QString());
        QCOMPARE(kaders(), framesOf(0, n));
    }

    void anotherOptionCancelsTheReveal()
    {
        clickOpt(9);
        // Six ticks (steps 0 to 5) leave "5 + . " with five of the nine frames marked.
        for (int k = 0; k <= 5; ++k)
            nextStep();
        QCOMPARE(lbl("lblbord")->text(), QStringLiteral("5 + . "));
        QCOMPARE(kaders(), framesOf(5, 9));

        // A different option drops the running reveal and starts anew at tmr0 for 7.
        clickOpt(7);
        QCOMPARE(chosenOption(), 7);
        QCOMPARE(runningTimers(), QStringList{"tmr0"});
        QCOMPARE(kaders(), framesOf(0, 7));
        QCOMPARE(figuren(), figuresOf(7));
        QCOMPARE(lbl("lblbord")->text(), QString());
        QCOMPARE(lbl("lblsplits2")->text(), QStringLiteral("7"));
        QCOMPARE(lbl("lblinfor")->text(), QStringLiteral("leer alle splitsingen van 7 "));

        nextStep();
        QCOMPARE(lbl("lblbord")->text(), QStringLiteral("0 + . "));
        QCOMPARE(runningTimers(), QStringList{"tmr1"});
        // Seven more ticks bring 7 to its last step, eight ticks in all, after which no timer
        // runs.
        for (int k = 1; k <= 7; ++k)
            nextStep();
        QCOMPARE(lbl("lblbord")->text(), QStringLiteral("7 + . "));
        QVERIFY(runningTimers().isEmpty());
    }

    void numberButtonCancelsTheReveal_data()
    {
        QTest::addColumn<int>("n");
        QTest::newRow("5") << 5;
        QTest::newRow("10") << 10; // no step text is left behind by 10 either
    }
    void numberButtonCancelsTheReveal()
    {
        QFETCH(int, n);
        clickOpt(8);
        // Four ticks leave three of the eight frames marked, in the middle of the reveal.
        for (int k = 0; k <= 3; ++k)
            nextStep();
        QCOMPARE(kaders(), framesOf(3, 8));

        // A number button stops the clock, unchecks every option and redraws the frames and
        // figures for n.
        clickCmd(n);
        QVERIFY(runningTimers().isEmpty());
        QCOMPARE(chosenOption(), 0);
        QCOMPARE(kaders(), framesOf(0, n));
        QCOMPARE(figuren(), figuresOf(n));
        QCOMPARE(lbl("lblbord")->text(), QString());
        QCOMPARE(lbl("lblsplits2")->text(), QString::number(n));
        QCOMPARE(lbl("lblinfor")->text(), QStringLiteral("leer alle splitsingen van %1 ").arg(n));
    }

    // Leaving in the middle of a reveal: back on the board, the clock
    // stopped, and on return the left side stays empty while the list of
    // splittings is kept.
    void leavingStopsTheRevealAndClearsTheLeftSide()
    {
        clickOpt(6);
        for (int k = 0; k <= 2; ++k)
            nextStep();
        // The window is moved away from the centre so the test can see whether showing it again
        // keeps the position.
        win()->move(40, 30);

        // Stopping hides the splits window, brings the board back and stops every timer.
        testkit::click(splits, "cmdstop2");
        QVERIFY(!testkit::shown(splits));
        QVERIFY(testkit::shown("frmkiesbasis"));
        QVERIFY(runningTimers().isEmpty());

        rekenbord::showWindow(splits);
        testkit::settle();
        QCOMPARE(win()->pos(), QPoint(40, 30)); // not centred again
        // On return all frames and figures are hidden and the labels are blank, while lblsplits
        // and the rows still hold the list for 6.
        QCOMPARE(kaders(), QString(10, u'-'));
        QCOMPARE(figuren(), QString(10, u'-'));
        QCOMPARE(lbl("lblbord")->text(), QString());
        QCOMPARE(lbl("lblsplits2")->text(), QString());
        QCOMPARE(lbl("lblinfor")->text(), QStringLiteral(" "));
        QCOMPARE(chosenOption(), 0);
        QCOMPARE(lbl("lblsplits")->text(), QStringLiteral("6"));
        QCOMPARE(rij(6)->text(), QStringLiteral(" 6  +  0 "));
        QVERIFY(rij(6)->isVisible());
        QVERIFY(!rij(7)->isVisible());

        // A number button brings the left side back.
        clickCmd(3);
        QCOMPARE(kaders(), framesOf(0, 3));
        QCOMPARE(figuren(), figuresOf(3));
    }
};

// Builds the test's main(), which runs every private slot of Splits2Test, with init before each.
QTEST_MAIN(Splits2Test)
#include "test_splits2.moc"
