// Counting loose figures: the draw, the verdicts, the car and the two-stage
// stop, and what the window keeps between visits.
#include <QtTest>
#include <cmath>

#include "common/colours.h"
#include "common/random.h"
#include "common/registry.h"
#include "common/twips.h"
#include "testkit.h"

using namespace rekenbord;

namespace {

const double justBelowOne = std::nextafter(1.0, 0.0);

QWidget* losse() { return testkit::window("frmlosse"); }
template <class T = QPushButton>
T* ctl(const QString& name) { return testkit::control<T>("frmlosse", name); }
QPushButton* getalknop(int n) { return ctl(QStringLiteral("cmdstart%1").arg(n)); }
QPushButton* antwoordknop(int k) { return ctl(QStringLiteral("cmdbeeld%1").arg(k)); }
QLabel* figuur(int i) { return ctl<QLabel>(QStringLiteral("imgwaarde(%1)").arg(i)); }
QLabel* kaart(int j) { return ctl<QLabel>(QStringLiteral("imgcijfer(%1)").arg(j)); }
QLabel* lblcijfer() { return ctl<QLabel>("lblcijfer"); }
Bgr feedbackColour() { return bgrOf(lblcijfer()->palette().color(QPalette::Window)); }

// The way the child gets here: through the board.
void openFromBoard()
{
    showWindow("frmkiesbasis");
    testkit::click("frmkiesbasis", "cmdgetalbeeld");
    QVERIFY(testkit::shown("frmlosse"));
}

// A count at bound n with the generator's next value r.
void count(int n, double r)
{
    scriptRandom({r});
    testkit::click(getalknop(n));
}

QList<int> visible(const QString& pattern, int from, int to)
{
    QList<int> v;
    for (int i = from; i <= to; ++i)
        if (testkit::control<QWidget>("frmlosse", pattern.arg(i))->isVisible())
            v << i;
    return v;
}
QList<int> figures() { return visible("imgwaarde(%1)", 0, 9); }
QList<int> answerButtons() { return visible("cmdbeeld%1", 1, 10); }
QList<int> feedbackPictures() { return visible("imgcijfer(%1)", 0, 9); }
QList<int> range(int from, int to)
{
    QList<int> v;
    for (int i = from; i <= to; ++i)
        v << i;
    return v;
}

// A button the child can see and click that leads on or out.
bool wayOnOrOut()
{
    QStringList names{"cmdnieuw", "cmdstop1", "cmdstop2"};
    for (int n = 5; n <= 10; ++n)
        names << QStringLiteral("cmdstart%1").arg(n);
    for (const QString& name : names) {
        QPushButton* b = ctl(name);
        if (b->isVisible() && b->isEnabled())
            return true;
    }
    return false;
}

// A click on the stop spot: whichever stop lies in front there takes it.
void clickStopSpot()
{
    QWidget* frame = ctl<QWidget>("Frame1");
    QWidget* front = frame->childAt(Twips{1440, 6840, 1095, 855}.pixels().center());
    QVERIFY(front);
    testkit::click(front);
}

// The child clicks another window of the program, then this one again.
void reactivate()
{
    showWindow("frmSplash");
    testkit::click(ctl<QLabel>("lblkies"));
    testkit::settle();
}

void verifyClearedPlayArea()
{
    QCOMPARE(figures(), QList<int>{});
    QCOMPARE(lblcijfer()->text(), QString());
    QCOMPARE(feedbackColour(), Bgr(0x0080FF));
    QCOMPARE(feedbackPictures(), QList<int>{});
}

} // namespace

class LosseTest : public QObject {
    Q_OBJECT
private slots:
    void init() { testkit::startFresh(); }

    void firstEntryOffersOnlyTheBounds()
    {
        openFromBoard();
        QCOMPARE(losse()->windowTitle(), QStringLiteral("Getalbeeld opbouwen : hoeveel figuurtjes tel je? "));
        QVERIFY(!testkit::shown("frmkiesbasis"));
        QVERIFY(!testkit::enabled("MDIForm2"));
        for (int n = 5; n <= 10; ++n)
            QVERIFY(getalknop(n)->isVisible() && getalknop(n)->isEnabled());
        QCOMPARE(answerButtons(), QList<int>{});
        for (const char* name : {"cmdnieuw", "cmdstop1", "cmdstop2"})
            QVERIFY2(!ctl(name)->isVisible(), name);
        verifyClearedPlayArea();
        QCOMPARE(losse()->focusWidget(), getalknop(5)); // the first in the order the child can use
    }

    void drawAtEachBound_data()
    {
        QTest::addColumn<int>("bound");
        QTest::addColumn<double>("r");
        QTest::addColumn<int>("expected");
        for (int n = 5; n <= 10; ++n) {
            QTest::addRow("bound %d, r = 0", n) << n << 0.0 << 1;
            QTest::addRow("bound %d, r just below 1", n) << n << justBelowOne << n - 1;
        }
    }
    // n figures in index order, the answer buttons of 1 to the bound, the
    // chosen bound alone and disabled, the car and the stop spot.
    void drawAtEachBound()
    {
        QFETCH(int, bound);
        QFETCH(double, r);
        QFETCH(int, expected);
        openFromBoard();
        count(bound, r);

        QCOMPARE(figures(), range(0, expected - 1));
        QCOMPARE(answerButtons(), range(1, bound));
        for (int n = 5; n <= 10; ++n)
            QCOMPARE(getalknop(n)->isVisible(), n == bound);
        QVERIFY(!getalknop(bound)->isEnabled());
        QVERIFY(ctl("cmdnieuw")->isVisible());
        QVERIFY(ctl("cmdstop1")->isVisible());

        // The count is right; the bound itself never is.
        testkit::click(antwoordknop(expected));
        QCOMPARE(lblcijfer()->text(), QString::number(expected));
        QCOMPARE(feedbackColour(), kleurjuist);
        QCOMPARE(feedbackPictures(), QList<int>{expected - 1});
        QCOMPARE(answerButtons(), QList<int>{});
        QCOMPARE(figures(), range(0, expected - 1)); // they stay to be looked at
        // The number image lies over the lower part of the field, below the digits.
        QCOMPARE(losse()->childAt(kaart(expected - 1)->geometry().center()), kaart(expected - 1));
        QVERIFY(kaart(expected - 1)->geometry().top() > lblcijfer()->geometry().top());
        if (expected == 1)
            QCOMPARE(figuur(0)->geometry(), (Twips{4680, 2040, 480, 480}.pixels()));
    }

    void wrongAnswers_data()
    {
        QTest::addColumn<int>("bound");
        QTest::addColumn<double>("r");
        QTest::addColumn<int>("answer");
        QTest::newRow("the bound itself") << 5 << justBelowOne << 5;
        QTest::newRow("one more than counted") << 10 << 0.0 << 2;
        QTest::newRow("one less than counted") << 10 << justBelowOne << 8;
    }
    void wrongAnswers()
    {
        QFETCH(int, bound);
        QFETCH(double, r);
        QFETCH(int, answer);
        openFromBoard();
        count(bound, r);
        testkit::click(antwoordknop(answer));
        QCOMPARE(lblcijfer()->text(), QStringLiteral("fout"));
        QCOMPARE(feedbackColour(), kleurfout);
        QCOMPARE(feedbackPictures(), QList<int>{});
        QCOMPARE(answerButtons(), QList<int>{}); // one try per count
    }

    // The car clears the play area and frees the chosen bound for the next
    // count; unanswered buttons stay and judge the count just cleared.
    void carBeforeAnswering()
    {
        openFromBoard();
        count(7, 0.5); // 4
        testkit::click(ctl("cmdnieuw"));
        verifyClearedPlayArea();
        QVERIFY(!ctl("cmdnieuw")->isVisible());
        QVERIFY(getalknop(7)->isVisible() && getalknop(7)->isEnabled());
        QVERIFY(!getalknop(5)->isVisible());
        QCOMPARE(answerButtons(), range(1, 7));
        QVERIFY(ctl("cmdstop1")->isVisible());
        QVERIFY(!ctl("cmdstop2")->isVisible());

        testkit::click(antwoordknop(4));
        QCOMPARE(feedbackColour(), kleurjuist);
        QCOMPARE(feedbackPictures(), QList<int>{3});
    }

    // A verdict stands only beside the count it was given for: the next count
    // starts on a blank field, and a right answer shows its own number image
    // and no other.
    void newCountStartsWithoutOldVerdict()
    {
        openFromBoard();
        count(10, justBelowOne); // 9
        testkit::click(ctl("cmdnieuw"));
        testkit::click(antwoordknop(9)); // judged against the cleared 9
        QCOMPARE(feedbackPictures(), QList<int>{8});

        count(10, 0.0); // 1
        QCOMPARE(lblcijfer()->text(), QString());
        QCOMPARE(feedbackColour(), Bgr(0x0080FF));
        QCOMPARE(feedbackPictures(), QList<int>{});
        QCOMPARE(figures(), QList<int>{0});
        testkit::click(antwoordknop(1));
        QCOMPARE(lblcijfer()->text(), QStringLiteral("1"));
        QCOMPARE(feedbackPictures(), QList<int>{0});
    }

    // The first stop ends the count and brings back every bound; the second,
    // in front of it on the same spot, leaves. The car makes it two-stage again.
    void stopPair()
    {
        openFromBoard();
        count(6, 0.0);
        testkit::click(antwoordknop(1));
        testkit::click(ctl("cmdstop1"));
        QVERIFY(ctl("cmdstop2")->isVisible());
        QVERIFY(!ctl("cmdstop1")->isVisible());
        for (int n = 5; n <= 10; ++n)
            QVERIFY(getalknop(n)->isVisible() && getalknop(n)->isEnabled());
        verifyClearedPlayArea();
        QVERIFY(ctl("cmdnieuw")->isVisible());

        // The car makes the stop ask first again.
        testkit::click(ctl("cmdnieuw"));
        QVERIFY(!ctl("cmdstop2")->isVisible());
        clickStopSpot();
        QVERIFY(testkit::shown("frmlosse"));
        QVERIFY(ctl("cmdstop2")->isVisible());

        // A count under the uncovered second stop: the stop spot leaves at once.
        count(8, 0.0);
        QVERIFY(ctl("cmdstop1")->isVisible());
        clickStopSpot();
        QVERIFY(!testkit::shown("frmlosse"));
        QVERIFY(testkit::shown("frmkiesbasis"));
        QVERIFY(!testkit::enabled("MDIForm2"));
    }

    // Left in the middle of a count by the uncovered second stop, the window
    // comes back with its chosen bound usable, not disabled for good.
    void leftInTheMiddleOfACount()
    {
        openFromBoard();
        count(9, 0.0);
        testkit::click(ctl("cmdstop1"));
        count(9, 0.0);
        testkit::click(ctl("cmdstop2"));
        testkit::click("frmkiesbasis", "cmdgetalbeeld");

        QVERIFY(wayOnOrOut());
        QVERIFY(ctl("cmdstop2")->isVisible());
        QVERIFY(getalknop(9)->isVisible() && getalknop(9)->isEnabled());
        count(9, justBelowOne);
        QCOMPARE(figures(), range(0, 7));
        QVERIFY(ctl("cmdnieuw")->isVisible());
    }

    // Activated again in the middle of a count while the stop still asks
    // first: car and first stop go, but the child can start a new count.
    void reactivatedInTheMiddleOfACount()
    {
        openFromBoard();
        count(5, 0.0);
        reactivate();
        QVERIFY(testkit::shown("frmlosse"));
        QVERIFY(!ctl("cmdnieuw")->isVisible());
        QVERIFY(!ctl("cmdstop1")->isVisible());
        QVERIFY(!ctl("cmdstop2")->isVisible());
        verifyClearedPlayArea();
        QVERIFY(wayOnOrOut());

        count(5, justBelowOne);
        QCOMPARE(figures(), range(0, 3));
        QVERIFY(ctl("cmdnieuw")->isVisible());
        QVERIFY(ctl("cmdstop1")->isVisible());
    }

    // A visit to the board leaves the count and the answer buttons as they
    // were; the play area, the car and the first stop are cleared.
    void stateAcrossAVisitToTheBoard()
    {
        openFromBoard();
        count(10, justBelowOne); // 9
        testkit::click(ctl("cmdstop1"));
        testkit::click(ctl("cmdstop2"));
        QVERIFY(testkit::shown("frmkiesbasis"));
        testkit::click("frmkiesbasis", "cmdgetalbeeld");

        verifyClearedPlayArea();
        QVERIFY(!ctl("cmdnieuw")->isVisible());
        QVERIFY(ctl("cmdstop2")->isVisible());
        for (int n = 5; n <= 10; ++n)
            QVERIFY(getalknop(n)->isVisible() && getalknop(n)->isEnabled());
        QCOMPARE(answerButtons(), range(1, 10));
        testkit::click(antwoordknop(9));
        QCOMPARE(feedbackColour(), kleurjuist);
        QCOMPARE(lblcijfer()->text(), QStringLiteral("9"));
    }
};

QTEST_MAIN(LosseTest)
#include "test_losse.moc"
