// "Aftrekken tot 10": the child picks N on a digit card, the minus button
// strikes out a drawn number of the last balls, and the child names how many
// are gone and how many are left; five exercises make a series with a reward
// of hamsters.
#include <QtTest>

#include "common/colours.h"
#include "common/random.h"
#include "common/registry.h"
#include "common/widgets.h"
#include "common/window.h"
#include "testkit.h"

using namespace rekenbord;

namespace {

const char* const venster = "frmmin22";
const char* const namen[] = {"twee", "drie", "vier", "vijf", "zes", "zeven", "acht", "negen", "tien"};

constexpr Bgr donkerblauw = 0xC00000;
constexpr Bgr teal = 0x808000;

QWidget* win() { return testkit::window(venster); }
template <class T = QWidget>
T* ctl(const QString& name) { return testkit::control<T>(venster, name); }
QLabel* lbl(const char* name) { return ctl<QLabel>(QString::fromLatin1(name)); }
bool zichtbaar(const QString& name) { return ctl(name)->isVisible(); }
void click(const QString& name) { testkit::click(ctl(name)); }

QString prent(int n) { return QStringLiteral("img%1").arg(QLatin1String(namen[n - 2])); }
QString minknop(int n) { return QStringLiteral("cmdmin%1").arg(n); }
QPushButton* links(int k) { return ctl<QPushButton>(QStringLiteral("cmdlinks%1").arg(k)); }
QPushButton* rechts(int k) { return ctl<QPushButton>(QStringLiteral("cmdrechts%1").arg(k)); }

// A control array as one word: x shown, - hidden.
QString rij(const char* name, int count = 10)
{
    QString s;
    for (int i = 0; i < count; ++i)
        s += ctl(indexed(name, i))->isVisible() ? u'x' : u'-';
    return s;
}
QString beeld(int n) { return QString(n, u'x') + QString(10 - n, u'-'); }
// The strokes over the last s of n balls.
QString gestreept(int n, int s) { return QString(n - s, u'-') + QString(s, u'x') + QString(10 - n, u'-'); }

// A row of answer buttons: x shown and enabled, o shown but off, - hidden.
QString knoppen(QPushButton* (*knopVan)(int))
{
    QString s;
    for (int k = 0; k <= 10; ++k)
        s += !knopVan(k)->isVisible() ? u'-' : knopVan(k)->isEnabled() ? u'x' : u'o';
    return s;
}
QString tot(int n, QChar c) { return QString(n + 1, c) + QString(10 - n, u'-'); }

QList<int> zichtbareMinknoppen()
{
    QList<int> shown;
    for (int n = 2; n <= 10; ++n)
        if (zichtbaar(minknop(n)))
            shown << n;
    return shown;
}

bool prentenZichtbaar()
{
    for (int n = 2; n <= 10; ++n)
        if (!zichtbaar(prent(n)))
            return false;
    return true;
}

int beloningen()
{
    int shown = 0;
    for (int i = 0; i < 20; ++i) {
        if (zichtbaar(indexed("imgbeloon", i))) {
            // Always a run from the first place on.
            if (shown != i)
                return -1;
            ++shown;
        }
    }
    return shown;
}

QString score() { return lbl("lblteller")->text() + " / " + lbl("lbltotaal")->text(); }

QColor achter(const char* label) { return lbl(label)->palette().color(QPalette::Window); }
QColor rand(const char* shape) { return *ctl<Shape>(QString::fromLatin1(shape))->borderColour(); }

// The six wrong-answer marks: all red, or all in their normal colours.
void verwachtMarkering(bool rood)
{
    const QColor kader = colour(rood ? kleurfout : donkerblauw);
    const QColor paneel = colour(rood ? kleurfout : teal);
    QCOMPARE(rand("Shape1"), kader);
    QCOMPARE(rand("Shape3"), kader);
    QCOMPARE(*ctl<Shape>("Shape2")->fillColour(), paneel);
    for (const char* l : {"lblteller", "lbltotaal", "lblmemo2"})
        QCOMPARE(achter(l), paneel);
}

void open()
{
    rekenbord::showWindow("frmkiesbasis");
    testkit::click("frmkiesbasis", "cmdmin22");
    QVERIFY(testkit::shown(venster));
}

// The minus button of n strikes out s balls.
void streep(int n, int s)
{
    scriptRandom({(s + 0.5) / (n + 1)});
    click(minknop(n));
    scriptRandom({});
}

// One exercise: N on its card, S struck, a named as gone and b as left.
void oefening(int n, int s, int a, int b)
{
    click(prent(n));
    streep(n, s);
    testkit::click(links(a));
    testkit::click(rechts(b));
}

// The state in which the window offers the digit cards and nothing of an exercise.
void verwachtKiezen(bool stop)
{
    QVERIFY(prentenZichtbaar());
    QCOMPARE(zichtbareMinknoppen(), QList<int>{});
    QCOMPARE(rij("imgboltotaal"), beeld(0));
    QCOMPARE(rij("lineweg"), beeld(0));
    QCOMPARE(knoppen(links), QString(11, u'-'));
    QCOMPARE(knoppen(rechts), QString(11, u'-'));
    for (const char* l : {"lblstartgetal", "lblmin", "lblaftrekker", "lblgelijk", "lblsom", "lblmin2", "lblgelijk2"})
        QVERIFY2(!lbl(l)->isVisible(), l);
    for (const char* l : {"lblstartgetal", "lblaftrekker", "lblsom"})
        QVERIFY2(lbl(l)->text().isEmpty(), l);
    QCOMPARE(beloningen(), 0);
    QVERIFY(!zichtbaar("cmdnieuw"));
    QVERIFY(!zichtbaar("cmdnieuw2"));
    QCOMPARE(zichtbaar("cmdstop"), stop);
}

} // namespace

class Min22Test : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        testkit::startFresh();
        open();
    }

    void firstShowing()
    {
        QCOMPARE(win()->windowTitle(), QStringLiteral("Aftrekken tot 10"));
        QVERIFY(testkit::centred(win()));
        verwachtKiezen(true);
        verwachtMarkering(false);
        QCOMPARE(score(), QStringLiteral("0 / 0"));
        QCOMPARE(lbl("lblstartinfo")->text(), QStringLiteral("start en maak 5 oefeningen, klik op een cijfer bovenaan"));
        QCOMPARE(lbl("lblmemo2")->text(), QStringLiteral("juist"));
        QCOMPARE(lbl("lblmin")->text(), QStringLiteral("-"));
        QCOMPARE(lbl("lblgelijk")->text(), QStringLiteral("="));
        QCOMPARE(ctl<QPushButton>("cmdmin2")->toolTip(), QStringLiteral("trek af"));
        for (int n = 3; n <= 10; ++n)
            QVERIFY(ctl<QPushButton>(minknop(n))->toolTip().isEmpty());
        for (int k = 0; k <= 10; ++k)
            QCOMPARE(links(k)->text(), QString::number(k));
    }

    // Ball i stands as place i of a number image, and stroke i runs across it.
    void ballsAndStrokes()
    {
        for (int i = 0; i < 10; ++i) {
            const QRect bol = ctl(indexed("imgboltotaal", i))->geometry();
            QCOMPARE(bol, (Twips{3360 + 900 * (i / 2), i % 2 ? 2760 : 1680, 480, 480}.pixels()));
            const QRect streep = ctl(indexed("lineweg", i))->geometry();
            QVERIFY2(streep.contains(bol.center()), qPrintable(indexed("lineweg", i)));
        }
    }

    void stopAtFirstShowing()
    {
        testkit::WindowLog log({venster, "frmkiesbasis", "MDIForm2"});
        click("cmdstop");
        QCOMPARE(log.entries, (QStringList{"show frmkiesbasis", "hide frmmin22"}));
        QVERIFY(!testkit::enabled("MDIForm2"));
    }

    void digitCard_data()
    {
        QTest::addColumn<int>("n");
        for (int n = 2; n <= 10; ++n)
            QTest::newRow(namen[n - 2]) << n;
    }
    // N cannot change during an exercise: the cards and the way out go.
    void digitCard()
    {
        QFETCH(int, n);
        click(prent(n));
        for (int m = 2; m <= 10; ++m)
            QVERIFY(!zichtbaar(prent(m)));
        QCOMPARE(zichtbareMinknoppen(), QList<int>{n});
        QCOMPARE(rij("imgboltotaal"), beeld(n));
        QCOMPARE(rij("lineweg"), beeld(0));
        QVERIFY(zichtbaar("lblstartgetal"));
        QCOMPARE(lbl("lblstartgetal")->text(), QString::number(n));
        QVERIFY(!zichtbaar("cmdstop"));
        QCOMPARE(knoppen(links), QString(11, u'-'));
    }

    void striking_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("s");
        QTest::newRow("2, none") << 2 << 0;
        QTest::newRow("2, all") << 2 << 2;
        QTest::newRow("5, all") << 5 << 5;
        QTest::newRow("7, 3") << 7 << 3;
        QTest::newRow("10, none") << 10 << 0;
        QTest::newRow("10, 1") << 10 << 1;
        QTest::newRow("10, all") << 10 << 10;
    }
    // The last S balls are struck; both rows offer 0..N, the "=" row not yet usable.
    void striking()
    {
        QFETCH(int, n);
        QFETCH(int, s);
        click(prent(n));
        streep(n, s);
        QCOMPARE(rij("lineweg"), gestreept(n, s));
        QCOMPARE(rij("imgboltotaal"), beeld(n));
        QCOMPARE(zichtbareMinknoppen(), QList<int>{});
        QCOMPARE(knoppen(links), tot(n, u'x'));
        QCOMPARE(knoppen(rechts), tot(n, u'o'));
        QVERIFY(zichtbaar("lblmin2"));
        QVERIFY(!zichtbaar("lblgelijk2"));
        QVERIFY(!zichtbaar("lblmin"));
        QVERIFY(!zichtbaar("cmdstop"));
    }

    // S is uniform over 0..N: every value comes, nothing beyond; the strokes
    // always cover exactly the last S balls.
    void drawRuleOverManyDraws()
    {
        for (int n = 2; n <= 10; ++n) {
            QList<int> gezien(n + 1, 0);
            for (int ronde = 0; ronde < 15 * (n + 1); ++ronde) {
                click(prent(n));
                click(minknop(n));
                const int s = int(rij("lineweg").count(u'x'));
                QVERIFY(s >= 0 && s <= n);
                QCOMPARE(rij("lineweg"), gestreept(n, s));
                ++gezien[s];
                testkit::click(links(s));
                testkit::click(rechts(n - s));
                QVERIFY2(zichtbaar("cmdnieuw") || zichtbaar("cmdnieuw2"), "no way on after an answer");
                click(zichtbaar("cmdnieuw") ? "cmdnieuw" : "cmdnieuw2");
            }
            for (int s = 0; s <= n; ++s)
                QVERIFY2(gezien[s] > 0, qPrintable(QStringLiteral("%1 never had %2 struck").arg(n).arg(s)));
        }
    }

    void check_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("s");
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::addColumn<bool>("juist");
        QTest::newRow("6 - 2 = 4") << 6 << 2 << 2 << 4 << true;
        QTest::newRow("left wrong") << 6 << 2 << 2 << 3 << false;
        QTest::newRow("true sum, wrong taken") << 6 << 2 << 3 << 3 << false;
        QTest::newRow("gone right, left is N") << 6 << 2 << 2 << 6 << false;
        QTest::newRow("none struck") << 4 << 0 << 0 << 4 << true;
        QTest::newRow("none struck, named all") << 4 << 0 << 4 << 0 << false;
        QTest::newRow("all struck") << 10 << 10 << 10 << 0 << true;
        QTest::newRow("all struck, swapped") << 10 << 10 << 0 << 10 << false;
    }
    void check()
    {
        QFETCH(int, n);
        QFETCH(int, s);
        QFETCH(int, a);
        QFETCH(int, b);
        QFETCH(bool, juist);
        click(prent(n));
        streep(n, s);

        // One "-" choice: the row goes and the "=" row opens.
        testkit::click(links(a));
        QCOMPARE(knoppen(links), QString(11, u'-'));
        QCOMPARE(knoppen(rechts), tot(n, u'x'));
        QVERIFY(!zichtbaar("lblmin2"));
        QVERIFY(zichtbaar("lblgelijk2"));
        for (const char* l : {"lblstartgetal", "lblmin", "lblaftrekker", "lblgelijk"})
            QVERIFY2(lbl(l)->isVisible(), l);
        QCOMPARE(lbl("lblaftrekker")->text(), QString::number(a));
        QVERIFY(!zichtbaar("lblsom"));
        QCOMPARE(score(), QStringLiteral("0 / 0"));

        // One "=" choice, then only the next exercise; no retry.
        testkit::click(rechts(b));
        QCOMPARE(knoppen(rechts), QString(11, u'-'));
        QVERIFY(!zichtbaar("lblgelijk2"));
        QVERIFY(zichtbaar("lblsom"));
        QCOMPARE(lbl("lblsom")->text(), QString::number(b));
        QCOMPARE(score(), juist ? QStringLiteral("1 / 1") : QStringLiteral("0 / 1"));
        verwachtMarkering(!juist);
        QCOMPARE(rij("lineweg"), gestreept(n, s));
        QVERIFY(zichtbaar("cmdnieuw"));
        QVERIFY(!zichtbaar("cmdnieuw2"));
        QVERIFY(!zichtbaar("cmdstop"));
        QCOMPARE(beloningen(), 0);
    }

    // The next exercise starts clean but keeps the count; the way out stays
    // hidden until the series is done.
    void nextExercise()
    {
        oefening(8, 3, 3, 5);
        click("cmdnieuw");
        oefening(8, 3, 3, 4); // wrong
        QCOMPARE(score(), QStringLiteral("1 / 2"));
        click("cmdnieuw");
        verwachtKiezen(false);
        verwachtMarkering(false);
        QCOMPARE(score(), QStringLiteral("1 / 2"));
    }

    void series_data()
    {
        QTest::addColumn<int>("juist");
        QTest::addColumn<int>("hamsters");
        QTest::newRow("none right") << 0 << 0;
        QTest::newRow("one right") << 1 << 1;
        QTest::newRow("two right") << 2 << 5;
        QTest::newRow("three right") << 3 << 9;
        QTest::newRow("four right") << 4 << 13;
        QTest::newRow("all right") << 5 << 17;
    }
    // The fifth answer ends the series: the reward, a new series and the way
    // out, but no next exercise; the last one stays on screen with its marks.
    void series()
    {
        QFETCH(int, juist);
        QFETCH(int, hamsters);
        for (int i = 0; i < 5; ++i) {
            oefening(7, 2, 2, i < juist ? 5 : 4);
            if (i < 4) {
                QCOMPARE(beloningen(), 0);
                click("cmdnieuw");
            }
        }
        QCOMPARE(score(), QStringLiteral("%1 / 5").arg(juist));
        QCOMPARE(beloningen(), hamsters);
        verwachtMarkering(juist < 5);
        QVERIFY(!zichtbaar("cmdnieuw"));
        QVERIFY(zichtbaar("cmdnieuw2"));
        QVERIFY(zichtbaar("cmdstop"));
        QCOMPARE(lbl("lblsom")->text(), QString::number(juist < 5 ? 4 : 5));

        click("cmdnieuw2");
        verwachtKiezen(false);
        verwachtMarkering(false);
        QCOMPARE(score(), QStringLiteral("0 / 0"));
    }

    // Each hamster is a pose of its own.
    void rewardPosesDiffer()
    {
        QSet<QByteArray> poses;
        for (int i = 0; i < 20; ++i) {
            const QImage img = ctl<QLabel>(indexed("imgbeloon", i))->pixmap().toImage();
            QVERIFY(!img.isNull());
            poses << QByteArray(reinterpret_cast<const char*>(img.constBits()), img.sizeInBytes());
        }
        QCOMPARE(poses.size(), 20);
    }

    // Left after a series whose last answer was wrong, the window comes back
    // like a first visit: no verdict on the fresh series, and no new-series
    // button in front of the next exercise's, which would take back the
    // child's first answer.
    void revisitAfterASeries()
    {
        for (int i = 0; i < 5; ++i) {
            oefening(5, 1, 1, 3); // wrong
            if (i < 4)
                click("cmdnieuw");
        }
        testkit::WindowLog log({venster, "frmkiesbasis"});
        click("cmdstop");
        QCOMPARE(log.entries, (QStringList{"show frmkiesbasis", "hide frmmin22"}));

        open();
        verwachtKiezen(true);
        verwachtMarkering(false);
        QCOMPARE(score(), QStringLiteral("0 / 0"));

        oefening(5, 1, 1, 4);
        QCOMPARE(score(), QStringLiteral("1 / 1"));
        QVERIFY(!zichtbaar("cmdnieuw2"));
        click("cmdnieuw");
        QCOMPARE(score(), QStringLiteral("1 / 1"));
    }

    void leftMidExercise_data()
    {
        QTest::addColumn<int>("stappen"); // how far the exercise went: card, minus button, "-" choice
        QTest::newRow("after the card") << 1;
        QTest::newRow("after the minus button") << 2;
        QTest::newRow("after the \"-\" choice") << 3;
    }
    // The window becomes active again in the middle of an exercise: the count
    // starts afresh and the way out shows, the exercise stays. Left then, it
    // takes nothing of that exercise into the next visit, so a later number
    // is struck and judged as itself.
    void leftMidExercise()
    {
        QFETCH(int, stappen);
        oefening(3, 1, 1, 2);
        click("cmdnieuw");
        click(prent(2));
        if (stappen >= 2)
            streep(2, 1);
        if (stappen >= 3)
            testkit::click(links(1));
        QCOMPARE(score(), QStringLiteral("1 / 1"));

        rekenbord::showWindow("frmkiesbasis");
        rekenbord::showWindow(venster);
        QCOMPARE(score(), QStringLiteral("0 / 0"));
        QVERIFY(zichtbaar("cmdstop"));
        QCOMPARE(rij("imgboltotaal"), beeld(2));
        QCOMPARE(zichtbareMinknoppen(), stappen == 1 ? QList<int>{2} : QList<int>{});

        click("cmdstop");
        open();
        verwachtKiezen(true);

        click(prent(9));
        QCOMPARE(zichtbareMinknoppen(), QList<int>{9});
        streep(9, 4);
        QCOMPARE(rij("lineweg"), gestreept(9, 4));
        QCOMPARE(knoppen(links), tot(9, u'x'));
        testkit::click(links(4));
        testkit::click(rechts(5));
        QCOMPARE(score(), QStringLiteral("1 / 1"));
    }
};

QTEST_MAIN(Min22Test)
#include "test_min22.moc"
