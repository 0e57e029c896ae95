// The credits: the ticker, the progress bar and the end of the run, all
// driven by firing the timer by hand.
#include <QtTest>

#include <QFontMetrics>
#include <QLocale>
#include <QProgressBar>
#include <cmath>

#include "common/maker.h"
#include "common/registry.h"
#include "common/seams.h"
#include "testkit.h"

using namespace rekenbord;

namespace {

// The ticker's bare text, as panel 1 shows it before the first tick; its length L sets how many
// ticks one scroll cycle takes.
const QString tickerText = QStringLiteral("Wiebelwerk,educatieve software voor de basisschool");

// Status-bar panels are named by their 1-based number: panel(1) holds the ticker, panel(2) lies
// under the bar, panel(3) and panel(4) carry the date and the time, and panel(5) is the last.
QLabel* panel(int i) { return testkit::control<QLabel>("frminfo", QStringLiteral("StatusBar1.Panel%1").arg(i)); }
QProgressBar* bar() { return testkit::control<QProgressBar>("frminfo", "ProgressBar1"); }
QWidget* credits() { return testkit::window("frminfo"); }
// Fires the credits' Timer1 by hand, times over; a count of 0 or less fires nothing. Each firing
// is one tick of both the ticker and the bar.
void tick(int times = 1)
{
    for (int i = 0; i < times; ++i)
        testkit::tick(credits(), "Timer1");
}

// How many blanks pad the ticker: the panel's 2000 twips over one blank of
// the window's font.
int padding()
{
    // Pixels times 15 give twips, the same factor the other tests use. For a 4-pixel blank that is
    // 60 twips, and 2000 / 60 = 33.3 rounds to 33 blanks.
    const double blankTw = QFontMetrics(credits()->font()).horizontalAdvance(' ') * 15.0;
    return int(std::nearbyint(2000.0 / blankTw));
}

// As the board's STOP leaves things: start screen gone, main window enabled.
void openCredits(int designedInterval = 0)
{
    hideWindow("frmmecenaat1");
    showWindow("frminfo");
    // A nonzero designedInterval is checked against the timer as loaded, before anything settles;
    // 0 skips the check.
    if (designedInterval)
        QCOMPARE(testkit::control<QTimer>("frminfo", "Timer1")->interval(), designedInterval);
    // Lets pending events run, so the show and its handling are done before the test reads any
    // control.
    testkit::settle();
}

} // namespace

class CreditsTest : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        // Every test starts from the state startFresh sets up, so end requests and shown windows
        // from an earlier test do not carry over.
        testkit::startFresh();
    }

    void opensInsideTheMainWindowWithTheBarInPanelTwo()
    {
        // 75 is the Timer1 interval, in milliseconds, that the credits must carry as loaded.
        openCredits(75);
        QWidget* w = credits();
        QVERIFY(!w->isWindow());
        // The credits are a child widget, not a window of their own: their top-level window is
        // MDIForm2.
        QCOMPARE(w->window(), testkit::window("MDIForm2"));
        QVERIFY(w->isVisible());
        QCOMPARE(w->size(), QSize(679, 395));

        QWidget* statusBar = testkit::control("frminfo", "StatusBar1");
        // The status bar runs along the bottom edge: 370 + 25 = 395, the credits' full height.
        QCOMPARE(statusBar->geometry(), QRect(0, 370, 679, 25));
        QCOMPARE(bar()->parentWidget(), statusBar);
        // The bar is moved into the status bar and covers panel 2 exactly, whose own text stays
        // empty.
        QCOMPARE(bar()->geometry(), panel(2)->geometry());
        QVERIFY(bar()->isVisible());
        QCOMPARE(bar()->minimum(), 0);
        QCOMPARE(bar()->maximum(), 150);
        QCOMPARE(bar()->value(), 0);

        QCOMPARE(panel(1)->text(), tickerText);
        QCOMPARE(panel(2)->text(), QString());
        QCOMPARE(panel(5)->text(), QStringLiteral("Gratis software"));
        // The fifth panel runs past the bar's right edge.
        QVERIFY(panel(5)->geometry().right() > statusBar->rect().right());

        // Exactly one CR LF pair, so the text stands on two lines.
        QCOMPARE(testkit::control<QLabel>("frminfo", "lblgeld")->text().count(QStringLiteral("\r\n")), 1);
        QCOMPARE(testkit::control<QLabel>("frminfo", "imgorvo")->toolTip(), QStringLiteral("orvoidee"));
        QCOMPARE(testkit::control<QLabel>("frminfo", "Image3")->toolTip(), makerWebAddress());
        QCOMPARE(testkit::control<QLabel>("frminfo", "Image4")->toolTip(), makerWebAddress());
        // Timer1 runs from the showing on, before any tick has been fired.
        QVERIFY(testkit::control<QTimer>(w, "Timer1")->isActive());
    }

    void tickerScrollsInFromTheRightAndComesBackAfterOneEmptyTick()
    {
        openCredits();
        const int n = padding();
        const int L = int(tickerText.size());
        QVERIFY(n > 0);
        // The whole cycle of n + L + 2 ticks has to fit before the 151st tick ends the run, or the
        // later steps traced below would never be reached.
        QVERIFY2(n + L + 2 <= 150, "the cycle must fit before the end");
        const QString padded = QString(n, ' ') + tickerText;

        // Before this tick the panel holds the bare text; the first tick pads it with n blanks and
        // drops one character at once.
        tick();
        QCOMPARE(panel(1)->text(), QString(n - 1, ' ') + tickerText);
        // After n ticks in all, every blank is gone.
        tick(n - 1);
        QCOMPARE(panel(1)->text(), tickerText);
        // Tick n + L - 1 leaves only the last character, one character dropped per tick all the
        // way through.
        tick(L - 1);
        QCOMPARE(panel(1)->text(), tickerText.right(1));
        tick(); // tick n + L
        QCOMPARE(panel(1)->text(), QString());
        // The panel is refilled with the padded text one tick after it went empty, so a full cycle
        // takes n + L + 1 ticks.
        tick(); // tick n + L + 1
        QCOMPARE(panel(1)->text(), padded);
        tick(); // one cycle after the first tick
        // Tick n + L + 2 shows what tick 1 showed: the cycle has started over.
        QCOMPARE(panel(1)->text(), padded.mid(1));
    }

    void barCountsToOneFiftyAndTheRunEndsAtTheNextTick_data()
    {
        QTest::addColumn<bool>("boardOnScreen");
        QTest::newRow("credits alone") << false;
        QTest::newRow("board brought back over them") << true;
    }
    void barCountsToOneFiftyAndTheRunEndsAtTheNextTick()
    {
        QFETCH(bool, boardOnScreen);
        openCredits();
        // The board is shown over the credits and the main window is disabled; the credits keep
        // ticking behind them.
        if (boardOnScreen) {
            showWindow("frmkiesbasis");
            setWindowEnabled("MDIForm2", false);
            testkit::settle();
        }
        // Records every value the bar emits. QProgressBar emits valueChanged only on a change, so
        // the list gets one entry per step.
        QList<int> values;
        connect(bar(), &QProgressBar::valueChanged, this, [&](int v) { values << v; });

        // Ticks 1 to 150 each set the bar to that tick's number, while the credits stay visible
        // and no end is requested.
        for (int t = 1; t <= 150; ++t) {
            tick();
            QCOMPARE(bar()->value(), t);
            QVERIFY(credits()->isVisible());
        }
        QCOMPARE(testkit::endRequests(), 0);

        tick(); // the 151st
        // The 151st tick asks once for the end of the run, hides the credits, stops Timer1 and
        // puts the bar back under the credits window, hidden.
        QCOMPARE(testkit::endRequests(), 1);
        QVERIFY(!testkit::shown("frminfo"));
        QVERIFY(!testkit::control<QTimer>(credits(), "Timer1")->isActive());
        QVERIFY(!bar()->isVisibleTo(credits()));
        QCOMPARE(bar()->parentWidget(), credits());
        QCOMPARE(values.size(), 150);
        QCOMPARE(values.last(), 150);
        // The bar never goes past its maximum: the 151st tick ends the run without setting 151.
        QVERIFY(!values.contains(151));
        // The end of the run leaves the board on screen.
        if (boardOnScreen)
            QVERIFY(testkit::shown("frmkiesbasis"));
    }

    void reactivationZeroesTheBarButKeepsTheCount()
    {
        openCredits();
        tick(40);
        QCOMPARE(bar()->value(), 40);

        // Showing another child and then the credits again counts as a reactivation of the
        // credits.
        showWindow("frmkiesbasis"); // the child goes elsewhere ...
        testkit::settle();
        showWindow("frminfo");      // ... and comes back to the credits
        testkit::settle();
        // The reactivation zeroes the bar and returns it to the status bar, but the tick count
        // goes on: the next tick shows 41, not 1.
        QCOMPARE(bar()->value(), 0);
        QCOMPARE(bar()->parentWidget(), testkit::control("frminfo", "StatusBar1"));
        QVERIFY(bar()->isVisible());

        tick();
        QCOMPARE(bar()->value(), 41);
        // 41 + 109 = 150 ticks since the first showing. There is still no end request, and the
        // next tick is the 151st.
        tick(109);
        QCOMPARE(testkit::endRequests(), 0);
        tick(); // still the 151st tick after the first showing
        QCOMPARE(testkit::endRequests(), 1);
    }

    void aSecondShowingDoesNotLoadAgain()
    {
        openCredits();
        tick(7);
        const QString ticker = panel(1)->text();
        // A hide and a show bring no fresh load: the ticker keeps its place and the count goes on,
        // so 7 ticks and one more show 8.
        hideWindow("frminfo");
        showWindow("frminfo");
        testkit::settle();
        QCOMPARE(panel(1)->text(), ticker);
        tick();
        QCOMPARE(panel(1)->text(), ticker.mid(1));
        QCOMPARE(bar()->value(), 8);
    }

    void dateAndTimeFollowTheClock()
    {
        QDateTime at(QDate(2024, 3, 5), QTime(9, 7, 30));
        // The lambda reads at by reference, so assigning at later moves the clock the credits
        // read.
        scriptClock([&at] { return at; });
        openCredits();
        const QLocale locale = QLocale::system();
        // Panel 3 shows the date in the system locale's short format.
        QCOMPARE(panel(3)->text(), locale.toString(QDate(2024, 3, 5), QLocale::ShortFormat));
        // Hours and minutes, never the seconds.
        QVERIFY2(panel(4)->text().contains("07") && !panel(4)->text().contains("30"), qPrintable(panel(4)->text()));

        at = QDateTime(QDate(2024, 3, 6), QTime(0, 1, 2));
        // The date and time follow the status bar's own klok timer, fired here by hand, not
        // Timer1.
        testkit::tick(credits(), "StatusBar1.klok");
        QCOMPARE(panel(3)->text(), locale.toString(QDate(2024, 3, 6), QLocale::ShortFormat));
        // 00:01:02 must show its minutes, 01, and not its seconds, 02.
        QVERIFY2(panel(4)->text().contains("01") && !panel(4)->text().contains("02"), qPrintable(panel(4)->text()));
        QVERIFY(testkit::control<QTimer>(credits(), "StatusBar1.klok")->isActive());
    }
};

// QTEST_MAIN creates the application and runs every private slot. The moc include is needed
// because the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(CreditsTest)
#include "test_credits.moc"
