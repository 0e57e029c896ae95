// The three flash-and-pick windows: the draw, the flash timeline, the verdict,
// the cars and the stop pair, and what a visit to the board leaves alone.
#include <QGroupBox>
#include <QtTest>
#include <cmath>

#include "common/colours.h"
#include "common/random.h"
#include "common/registry.h"
#include "testkit.h"

using namespace rekenbord;

namespace {

// What sets the three windows apart, as far as the tests look.
struct Kind {
    const char* window;
    const char* boardButton;
    bool digitSpot;         // the flash writes a digit into lblcif, else shows a large number image
    bool carWithEveryLevel; // else only level 10's car comes with the level click
    bool levelHidesVerdict;
    int frontCar;           // the car seen at the first showing
};

const Kind kinds[] = {
    {"frmgetalbeeld", "cmdgelijkmin", false, false, false, 10},
    {"frmgetalbeeld2", "cmdsplits", false, true, true, 5},
    {"frmgetalbeeldcijfer", "cmdcifbeeld", true, false, true, 10},
};

const Kind& kindOf(const QString& window)
{
    for (const Kind& k : kinds)
        if (window == QLatin1String(k.window))
            return k;
    qFatal("unknown window");
}

// The generator value that makes level n draw k.
double drawing(int k, int level) { return (k - 0.5) / (level - 1); }

const double justBelowOne = std::nextafter(1.0, 0.0);

// One window of the family, opened from the board as the child opens it.
struct Flash {
    explicit Flash(const Kind& k) : kind(k)
    {
        showWindow("frmkiesbasis");
        testkit::click("frmkiesbasis", QString::fromLatin1(kind.boardButton));
        w = testkit::window(kind.window);
        frame = testkit::control<QGroupBox>(w, "Frame1");
    }

    const Kind& kind;
    QWidget* w;
    QGroupBox* frame;

    QPushButton* button(const QString& name) const { return testkit::control<QPushButton>(w, name); }
    QLabel* label(const QString& name) const { return testkit::control<QLabel>(w, name); }
    QTimer* timer(const QString& name) const { return testkit::control<QTimer>(w, name); }
    void click(const QString& name) const { testkit::click(button(name)); }
    void tick(const QString& name) const { testkit::tick(w, name); }
    bool seen(const QString& name) const { return w->findChild<QWidget*>(name)->isVisibleTo(w); }

    void level(int n) const { click(QStringLiteral("cmdstart%1").arg(n)); }
    void car(int n) const { click(QStringLiteral("cmdnieuw%1").arg(n)); }
    void answer(int k) const { click(QStringLiteral("cmdbeeld%1").arg(k)); }
    void flashAt(int n) const { tick(QStringLiteral("tmraan%1").arg(n)); }
    void flashOver() const { tick("tmruit"); }

    // What the flash spot shows: the numbers of the large pictures in view,
    // or the text of the digit label.
    QString spot() const
    {
        if (kind.digitSpot)
            return label("lblcif")->text();
        QStringList in;
        for (int k = 1; k <= 10; ++k)
            if (seen(QStringLiteral("imgbeeld%1").arg(k)))
                in << QString::number(k);
        return in.join(',');
    }

    // The answer buttons in view: 0 for none, N for 1..N; -1 if not a run from 1.
    int answersUpTo() const
    {
        int n = 0;
        while (n < 10 && seen(QStringLiteral("cmdbeeld%1").arg(n + 1)))
            ++n;
        for (int k = n + 1; k <= 10; ++k)
            if (seen(QStringLiteral("cmdbeeld%1").arg(k)))
                return -1;
        return n;
    }

    QList<int> openLevels() const
    {
        QList<int> open;
        for (int n = 5; n <= 10; ++n)
            if (button(QStringLiteral("cmdstart%1").arg(n))->isEnabled())
                open << n;
        return open;
    }

    QList<int> carsInView() const
    {
        QList<int> cars;
        for (int n = 5; n <= 10; ++n)
            if (seen(QStringLiteral("cmdnieuw%1").arg(n)))
                cars << n;
        return cars;
    }

    // The control that takes a click at the middle of a spot in the frame.
    QString frontAt(const char* onSpot) const
    {
        const QWidget* c = frame->findChild<QWidget*>(onSpot);
        QWidget* front = frame->childAt(c->geometry().center());
        return front ? front->objectName() : QString();
    }
    QString frontCar() const { return frontAt("cmdnieuw5"); }
    QString frontStop() const { return frontAt("cmdstop2"); }

    // The four feedback labels, which always move together.
    struct Verdict {
        bool shown;
        QString text;
        QColor colour;
    };
    Verdict verdict() const
    {
        const QLabel* first = label("lblcijfer(0)");
        const Verdict v{first->isVisibleTo(w), first->text(), first->palette().color(QPalette::Window)};
        for (int i = 1; i < 4; ++i) {
            const QLabel* l = label(QStringLiteral("lblcijfer(%1)").arg(i));
            if (l->isVisibleTo(w) != v.shown || l->text() != v.text || l->palette().color(QPalette::Window) != v.colour)
                qWarning("the feedback labels disagree");
        }
        return v;
    }

    QString key() const { return label("lblmemocijfer")->text(); }
};

void addKindColumn()
{
    QTest::addColumn<QString>("window");
}

// A table of one row per window.
void perWindow()
{
    addKindColumn();
    for (const Kind& k : kinds)
        QTest::newRow(k.window) << QString(k.window);
}

} // namespace

class FlashPickTest : public QObject {
    Q_OBJECT
private slots:
    void init() { testkit::startFresh(); }

    // Level N draws 1 to N-1, N itself never: the generator's lowest value
    // gives 1, its highest N-1. The answer buttons then go up to N.
    void drawBounds_data()
    {
        addKindColumn();
        QTest::addColumn<int>("level");
        QTest::addColumn<double>("r");
        QTest::addColumn<int>("drawn");
        for (const Kind& k : kinds)
            for (int n = 5; n <= 10; ++n) {
                QTest::addRow("%s level %d lowest", k.window, n) << QString(k.window) << n << 0.0 << 1;
                QTest::addRow("%s level %d highest", k.window, n) << QString(k.window) << n << justBelowOne << n - 1;
            }
    }
    void drawBounds()
    {
        QFETCH(QString, window);
        QFETCH(int, level);
        QFETCH(double, r);
        QFETCH(int, drawn);
        Flash f(kindOf(window));
        scriptRandom({r});

        f.level(level);
        f.flashAt(level);
        QCOMPARE(f.key(), QString::number(drawn));
        QCOMPARE(f.spot(), QString::number(drawn));
        f.flashOver();
        QCOMPARE(f.answersUpTo(), level);
        f.answer(drawn);
        QCOMPARE(f.verdict().text, QString::number(drawn));
    }

    // From the choosing display: the pause, the flash, and the ticks that
    // bring (and keep bringing) the answer buttons.
    void timeline_data() { perWindow(); }
    void timeline()
    {
        QFETCH(QString, window);
        const Kind& kind = kindOf(window);
        Flash f(kind);
        QCOMPARE(f.w->focusWidget(), f.button("cmdstart10"));
        QCOMPARE(f.frontStop(), QStringLiteral("cmdstop1"));
        QCOMPARE(f.frontCar(), QStringLiteral("cmdnieuw%1").arg(kind.frontCar));
        QCOMPARE(f.timer("tmruit")->interval(), 1750);
        f.click("cmdstop1");
        QCOMPARE(f.frontStop(), QStringLiteral("cmdstop2"));
        QCOMPARE(f.carsInView(), QList<int>{});

        scriptRandom({drawing(4, 7)});
        f.level(7);
        QCOMPARE(f.openLevels(), QList<int>{7});
        QCOMPARE(f.frontStop(), QStringLiteral("cmdstop1"));
        QCOMPARE(f.carsInView(), kind.carWithEveryLevel ? QList<int>{7} : QList<int>{});
        QVERIFY(f.timer("tmraan7")->isActive());
        QCOMPARE(f.timer("tmraan7")->interval(), 1000);
        QVERIFY(!f.timer("tmruit")->isActive());
        QCOMPARE(f.spot(), QString());
        QCOMPARE(f.answersUpTo(), 0);

        f.flashAt(7);
        QCOMPARE(f.spot(), QStringLiteral("4"));
        QVERIFY(!f.timer("tmraan7")->isActive());
        QVERIFY(f.timer("tmruit")->isActive());
        QCOMPARE(f.answersUpTo(), 0);

        for (int i = 0; i < 2; ++i) {
            f.flashOver();
            QCOMPARE(f.spot(), QString());
            QCOMPARE(f.answersUpTo(), 7);
            QVERIFY(f.timer("tmruit")->isActive());
        }

        // Level 10 brings its car in every window.
        f.click("cmdstop1");
        f.level(10);
        QCOMPARE(f.carsInView(), QList<int>{10});
    }

    // One try per flash; the spot shows what the child chose.
    void answers_data()
    {
        addKindColumn();
        QTest::addColumn<int>("flashed");
        QTest::addColumn<int>("chosen");
        for (const Kind& k : kinds) {
            QTest::addRow("%s right", k.window) << QString(k.window) << 7 << 7;
            QTest::addRow("%s wrong", k.window) << QString(k.window) << 7 << 3;
            QTest::addRow("%s ten never right", k.window) << QString(k.window) << 9 << 10;
        }
    }
    void answers()
    {
        QFETCH(QString, window);
        QFETCH(int, flashed);
        QFETCH(int, chosen);
        Flash f(kindOf(window));
        scriptRandom({drawing(flashed, 10)});
        f.level(10);
        f.flashAt(10);
        f.flashOver();
        f.answer(chosen);

        const bool right = flashed == chosen;
        const Flash::Verdict v = f.verdict();
        QVERIFY(v.shown);
        QCOMPARE(v.text, right ? QString::number(chosen) : QStringLiteral("fout"));
        QCOMPARE(v.colour, colour(right ? kleurjuist : kleurfout));
        QCOMPARE(f.spot(), QString::number(chosen));
        QCOMPARE(f.answersUpTo(), 0);
        QVERIFY(!f.timer("tmruit")->isActive());
        QCOMPARE(f.carsInView(), QList<int>{10});
        QCOMPARE(f.openLevels(), QList<int>{10});
    }

    // After an answer: the car clears everything and flashes again; the level
    // button flashes again too, and keeps the verdict only in frmgetalbeeld.
    void nextFlash_data() { perWindow(); }
    void nextFlash()
    {
        QFETCH(QString, window);
        const Kind& kind = kindOf(window);
        Flash f(kind);
        f.click("cmdstop1");
        scriptRandom({drawing(2, 6), drawing(1, 6), drawing(5, 6)});
        f.level(6);
        f.flashAt(6);
        f.flashOver();
        f.answer(3);
        QCOMPARE(f.carsInView(), QList<int>{6});

        // The level button again.
        f.level(6);
        QCOMPARE(f.verdict().shown, !kind.levelHidesVerdict);
        QCOMPARE(f.verdict().text, QStringLiteral("fout"));
        QCOMPARE(f.verdict().colour, colour(kleurfout));
        QCOMPARE(f.spot(), QStringLiteral("3"));
        QVERIFY(f.timer("tmraan6")->isActive());
        f.flashAt(6);
        // Only the new flash: the chosen 3 would lie in front of a 1.
        QCOMPARE(f.spot(), QStringLiteral("1"));
        f.flashOver();
        QCOMPARE(f.spot(), QString());
        f.answer(1);
        QCOMPARE(f.verdict().text, QStringLiteral("1"));

        // The car.
        f.car(6);
        QVERIFY(!f.verdict().shown);
        QCOMPARE(f.verdict().text, QString());
        QCOMPARE(f.key(), QString());
        QCOMPARE(f.spot(), QString());
        QCOMPARE(f.carsInView(), QList<int>{6});
        QCOMPARE(f.openLevels(), QList<int>{6});
        QVERIFY(f.timer("tmraan6")->isActive());
        f.flashAt(6);
        QCOMPARE(f.spot(), QStringLiteral("5"));
        QCOMPARE(f.key(), QStringLiteral("5"));
    }

    // The first stop shows the choosing display at once but stops no timer:
    // a pending flash still comes, with all ten answer buttons after it, and
    // can be answered. The second stop leads back to the board.
    void stopPair_data() { perWindow(); }
    void stopPair()
    {
        QFETCH(QString, window);
        const Kind& kind = kindOf(window);
        Flash f(kind);
        scriptRandom({drawing(3, 5)});
        f.level(5);
        f.click("cmdstop1");
        QCOMPARE(f.openLevels(), (QList<int>{5, 6, 7, 8, 9, 10}));
        QVERIFY(!f.seen("cmdstop1"));
        QCOMPARE(f.frontStop(), QStringLiteral("cmdstop2"));
        QCOMPARE(f.carsInView(), QList<int>{});
        if (kind.carWithEveryLevel) {
            // The idle car comes into view; it does nothing.
            QCOMPARE(f.frontCar(), QStringLiteral("cmdnieuw"));
            QCOMPARE(f.button("cmdnieuw")->toolTip(), QStringLiteral("nieuw"));
            f.click("cmdnieuw");
            for (int n = 6; n <= 10; ++n)
                QVERIFY(!f.timer(QStringLiteral("tmraan%1").arg(n))->isActive());
            QCOMPARE(f.openLevels(), (QList<int>{5, 6, 7, 8, 9, 10}));
        } else {
            QCOMPARE(f.frontCar(), QString());
        }

        QVERIFY(f.timer("tmraan5")->isActive());
        f.flashAt(5);
        QCOMPARE(f.spot(), QStringLiteral("3"));
        f.flashOver();
        QCOMPARE(f.answersUpTo(), 10);
        f.answer(3);
        QCOMPARE(f.verdict().text, QStringLiteral("3"));
        QCOMPARE(f.carsInView(), QList<int>{10});
        QCOMPARE(f.openLevels(), (QList<int>{5, 6, 7, 8, 9, 10}));
        QCOMPARE(f.frontStop(), QStringLiteral("cmdstop2"));

        f.click("cmdstop2");
        QVERIFY(testkit::shown("frmkiesbasis"));
        QVERIFY(!f.w->isVisible());
        QVERIFY(!testkit::enabled("MDIForm2"));
    }

    // At the first showing all six cars stand on their spot: the one in front
    // starts its level beside a level already chosen. Both pauses flash; the
    // later flash is the one judged and the only one on the spot, the highest
    // open level sets the answer buttons and keeps its car.
    void firstShowingCar_data() { perWindow(); }
    void firstShowingCar()
    {
        QFETCH(QString, window);
        const Kind& kind = kindOf(window);
        const int front = kind.frontCar;
        const int highestOpen = qMax(7, front);
        Flash f(kind);
        scriptRandom({drawing(6, 7), drawing(2, front)});

        f.level(7);
        QCOMPARE(f.frontCar(), QStringLiteral("cmdnieuw%1").arg(front));
        testkit::click(f.frame->childAt(f.button("cmdnieuw5")->geometry().center()));
        QCOMPARE(f.openLevels(), (QList<int>{std::min(7, front), std::max(7, front)}));
        QVERIFY(f.timer("tmraan7")->isActive());
        QVERIFY(f.timer(QStringLiteral("tmraan%1").arg(front))->isActive());

        f.flashAt(7);
        f.flashAt(front);
        QCOMPARE(f.key(), QStringLiteral("2"));
        QCOMPARE(f.spot(), QStringLiteral("2"));
        f.flashOver();
        QCOMPARE(f.answersUpTo(), highestOpen);
        f.answer(2);
        QCOMPARE(f.verdict().colour, colour(kleurjuist));
        QCOMPARE(f.carsInView(), QList<int>{highestOpen});
    }

    // Leaving stops nothing and resets nothing: a flash left running brings
    // its answer buttons in the hidden window, and on the next visit they are
    // judged against it; the window comes back in the middle of the screen.
    void visitToTheBoard_data() { perWindow(); }
    void visitToTheBoard()
    {
        QFETCH(QString, window);
        const Kind& kind = kindOf(window);
        Flash f(kind);
        scriptRandom({drawing(1, 6), drawing(4, 6)});
        f.level(6);
        f.flashAt(6);
        f.flashOver();
        f.answer(2); // "fout" on red
        f.level(6);
        f.flashAt(6); // 4, left on screen
        f.click("cmdstop1");
        f.click("cmdstop2");
        QVERIFY(!f.w->isVisible());
        f.w->move(0, 0);

        QVERIFY(f.timer("tmruit")->isActive());
        f.flashOver(); // in the hidden window
        QCOMPARE(f.answersUpTo(), 10);

        testkit::click("frmkiesbasis", QString::fromLatin1(kind.boardButton));
        QVERIFY(f.w->isVisible());
        QVERIFY(testkit::centred(f.w));
        QCOMPARE(f.answersUpTo(), 10);
        QCOMPARE(f.openLevels(), (QList<int>{5, 6, 7, 8, 9, 10}));
        QVERIFY(!f.verdict().shown);
        QCOMPARE(f.verdict().text, QStringLiteral("fout"));
        QCOMPARE(f.verdict().colour, colour(kleurfout));
        QCOMPARE(f.key(), QStringLiteral("4"));
        f.answer(4);
        QCOMPARE(f.verdict().colour, colour(kleurjuist));
        QCOMPARE(f.spot(), QStringLiteral("4"));
    }
};

QTEST_MAIN(FlashPickTest)
#include "test_flash_pick.moc"
