// The splitting machine: the drop of N balls on its timers, the draw of the
// shown part, the check of the hidden part with the car, START, choosing the
// same number again, and what both stops leave behind.
#include <QLineEdit>
#include <QtTest>
#include <algorithm>
#include <functional>

#include "common/colours.h"
#include "common/random.h"
#include "common/registry.h"
#include "common/widgets.h"
#include "common/window.h"
#include "testkit.h"

using namespace rekenbord;

namespace {

constexpr const char* venster = "frmsplitsmachine";

QWidget* win() { return testkit::window(venster); }
QWidget* ctl(const QString& naam) { return testkit::control(venster, naam); }
QLabel* lbl(const char* naam) { return testkit::control<QLabel>(venster, QString::fromLatin1(naam)); }
QLineEdit* vak() { return testkit::control<QLineEdit>(venster, "txtmult2"); }
QPushButton* knop(const QString& naam) { return testkit::control<QPushButton>(venster, naam); }
QPushButton* getalknop(int n) { return knop(QStringLiteral("cmd%1").arg(n)); }
QPushButton* startknop(int n) { return knop(QStringLiteral("cmdnieuw%1").arg(n)); }
QTimer* klok(const QString& naam) { return testkit::control<QTimer>(venster, naam); }
bool zichtbaar(const QString& naam) { return ctl(naam)->isVisible(); }

Bgr vakkleur() { return bgrOf(vak()->palette().color(QPalette::Base)); }

const QStringList klokken = {"tmr1", "tmr2", "tmr3", "tmr4", "tmr5", "tmr6", "tmr7", "tmr8", "tmr9", "tmr10", "tmrbak1", "tmreinde", "tmroogopen"};

QStringList lopendeKlokken()
{
    QStringList aan;
    for (const QString& k : klokken)
        if (klok(k)->isActive())
            aan << k;
    return aan;
}

// The visible ball places from..to as one word, e.g. "10 11 12".
QString ballen(int van, int tot)
{
    QStringList aan;
    for (int i = van; i <= tot; ++i)
        if (ctl(indexed("IMGBOL", i))->isVisible())
            aan << QString::number(i);
    return aan.join(' ');
}
QString trechter() { return ballen(0, 9); }
QString buis() { return ballen(10, 20); }
QString bakLinks() { return ballen(21, 30); }
QString bakRechts() { return ballen(31, 40); }
int aantal(const QString& plaatsen) { return int(plaatsen.split(' ', Qt::SkipEmptyParts).size()); }
int zichtbareBallen() { return aantal(ballen(0, 40)); }

// The left bin as the child sees it: its balls only while its cover is off.
bool linksOpen() { return !zichtbaar("shpbaklinks"); }
bool rechtsOpen() { return !zichtbaar("shpbakrechts"); }
bool oogOpen() { return zichtbaar("imgoogopen"); }

// The balls the child sees: a covered bin shows none.
QString gezieneBallen()
{
    QStringList aan{trechter(), buis()};
    if (linksOpen())
        aan << bakLinks();
    if (rechtsOpen())
        aan << bakRechts();
    aan.removeAll(QString());
    return aan.join(' ');
}

// The answer as the box draws it: its pixels in near black, the colour its
// text should have, and those in its background colour `grond`.
struct VakPixels {
    int tekst = 0, grond = 0;
};
VakPixels vakPixels(Bgr grond)
{
    const QImage beeld = vak()->grab().toImage();
    VakPixels p;
    for (int y = 0; y < beeld.height(); ++y)
        for (int x = 0; x < beeld.width(); ++x) {
            const QColor c = beeld.pixelColor(x, y);
            if (std::max({c.red(), c.green(), c.blue()}) < 64)
                ++p.tekst;
            else if (bgrOf(c) == grond)
                ++p.grond;
        }
    return p;
}

QStringList zichtbareHints()
{
    QStringList aan;
    for (int n = 3; n <= 10; ++n)
        if (zichtbaar(QStringLiteral("imgbeeld%1").arg(n)))
            aan << QString::number(n);
    return aan;
}

// Time since the drop began. Every timer of the drop is started in one
// handler, so each ticks at the multiples of its interval; a timer that has
// been stopped by then delivers nothing. The eye's timer, started earlier if
// it runs, is taken to tick in step with them. `naElkeTik` looks at the
// window after every tick, with the time of the tick.
int nu = 0;
void laatTijdGaan(int tot, const std::function<void(int)>& naElkeTik = {})
{
    struct Tik {
        int t;
        QString klok;
    };
    QList<Tik> tikken;
    for (const QString& k : klokken)
        for (int t = klok(k)->interval(); t <= tot; t += klok(k)->interval())
            if (t > nu)
                tikken << Tik{t, k};
    std::stable_sort(tikken.begin(), tikken.end(), [](const Tik& x, const Tik& y) { return x.t < y.t; });
    for (const Tik& tik : tikken) {
        if (!klok(tik.klok)->isActive())
            continue;
        testkit::tick(win(), tik.klok);
        if (naElkeTik)
            naElkeTik(tik.t);
    }
    nu = tot;
}

void openen()
{
    showWindow("frmkiesbasis");
    testkit::click("frmkiesbasis", "cmdbrugmin");
    QVERIFY(testkit::shown(venster));
}

// The draw that gives the shown part a for N.
void schrijfTrekking(int n, int a) { scriptRandom({(a - 0.5) / (n - 1)}); }

// The child chooses N and the machine draws a.
void kies(int n, int a)
{
    schrijfTrekking(n, a);
    testkit::click(getalknop(n));
    nu = 0;
    QCOMPARE(lbl("lblmult1")->text(), QString::number(a));
}

// Keys as the child presses them: each goes where the focus is.
void typ(const QString& toetsen)
{
    for (QChar c : toetsen) {
        QWidget* focus = win()->focusWidget();
        QVERIFY(focus);
        QTest::keyClicks(focus, QString(c));
    }
}

void controleer() { testkit::click(knop("cmdcontrole")); }

// An exercise for n with the shown part a, brought into a state: "drop"
// (450 ms in), "waiting" (the drop over), "typed", "wrong", "right" (the eye
// open) or "right, eye closed" (before the eye's timer ticked).
void breng(const QString& toestand, int n, int a)
{
    kies(n, a);
    laatTijdGaan(toestand == "drop" ? 450 : 900);
    if (toestand == "drop" || toestand == "waiting")
        return;
    typ(QString::number(toestand.startsWith("right") ? n - a : n - a + 1));
    if (toestand != "typed")
        controleer();
    if (toestand == "right")
        testkit::tick(win(), "tmroogopen");
}

// The machine and the window at rest, as before any number is chosen.
void keuzestand()
{
    for (int n = 3; n <= 10; ++n) {
        QVERIFY(getalknop(n)->isVisible());
        QVERIFY(getalknop(n)->isEnabled());
        QVERIFY(!startknop(n)->isVisible());
    }
    QVERIFY(!zichtbaar("cmdcontrole"));
    QCOMPARE(vak()->text(), QString());
    QVERIFY(!vak()->isEnabled());
    QCOMPARE(vakkleur(), Bgr(0xC0FFFF));
    QCOMPARE(lbl("lblcijfer")->text(), QString());
    QCOMPARE(lbl("lblmult1")->text(), QString());
    QCOMPARE(lbl("lblles")->text(), QString());
    QCOMPARE(zichtbareHints(), QStringList());
    QCOMPARE(zichtbareBallen(), 0);
    QVERIFY(!linksOpen());
    QVERIFY(!rechtsOpen());
    QVERIFY(!oogOpen());
    QVERIFY(zichtbaar("imgoogtoe"));
    QCOMPARE(lopendeKlokken(), QStringList());
}

// Whether a lies in front of b (siblings: the later child is drawn on top).
bool voor(const char* a, const char* b)
{
    const QObjectList& kinderen = win()->children();
    return kinderen.indexOf(ctl(QString::fromLatin1(a))) > kinderen.indexOf(ctl(QString::fromLatin1(b)));
}

} // namespace

class SplitsmachineTest : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        testkit::startFresh();
        openen();
    }

    void firstShowing()
    {
        QVERIFY(testkit::centred(win()));
        QCOMPARE(win()->windowTitle(), QString("SPLITSMACHINE"));
        QCOMPARE(lbl("lblles2")->text(), QString("kies een cijfer"));
        keuzestand();
        QVERIFY(zichtbaar("cmdstop1"));
        for (int n = 3; n <= 10; ++n)
            QCOMPARE(getalknop(n)->text(), QString::number(n));

        // The timers and their intervals: the drop lets a ball go every 50 ms
        // from 300 ms on.
        for (int k = 1; k <= 10; ++k)
            QCOMPARE(klok(QStringLiteral("tmr%1").arg(k))->interval(), 250 + 50 * k);
        QCOMPARE(klok("tmrbak1")->interval(), 700);
        QCOMPARE(klok("tmreinde")->interval(), 800);
        QCOMPARE(klok("tmroogopen")->interval(), 200);

        // The box takes no typing before a number is chosen.
        QTest::keyClicks(vak(), "4");
        QCOMPARE(vak()->text(), QString());
    }

    void stacking()
    {
        QVERIFY(voor("cmdstop1", "cmdstop"));
        QVERIFY(knop("cmdstop1")->geometry().contains(knop("cmdstop")->geometry()));
        const char* knopplek[] = {"cmdnieuw10", "cmdnieuw9", "cmdnieuw8", "cmdnieuw7", "cmdnieuw6", "cmdnieuw5", "cmdnieuw4", "cmdcontrole", "cmdnieuw3", "lblles2"};
        for (size_t i = 1; i < std::size(knopplek); ++i)
            QVERIFY2(voor(knopplek[i - 1], knopplek[i]), knopplek[i]);
        for (int n = 10; n > 3; --n)
            QVERIFY(voor(qPrintable(QStringLiteral("imgbeeld%1").arg(n)), qPrintable(QStringLiteral("imgbeeld%1").arg(n - 1))));
        QVERIFY(voor("imgbeeld3", "lblles"));
        // A cover hides its bin's balls; the falling balls pass in front of
        // the lines and of the panel.
        QVERIFY(voor("shpbaklinks", "IMGBOL(21)"));
        QVERIFY(voor("shpbakrechts", "IMGBOL(40)"));
        QVERIFY(voor("IMGBOL(20)", "imgoogopen"));
        QVERIFY(voor("imgoogopen", "imgoogtoe"));
        QVERIFY(voor("IMGBOL(40)", "Line1"));
        QVERIFY(voor("Line14", "Shape3"));
        QVERIFY(voor("lblles", "Shape3"));
    }

    // The balls leave the funnel one by one, show in the tube and vanish at
    // 800 ms; at 700 ms the left bin opens and the sums are written with a dot.
    void drop_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("t");
        QTest::addColumn<QString>("trechterNa");
        QTest::addColumn<QString>("buisNa");
        QTest::addColumn<bool>("linksOpenNa");

        QTest::newRow("3 at the start") << 3 << 2 << 0 << "0 1 2" << "" << false;
        QTest::newRow("3 at 350 ms") << 3 << 2 << 350 << "2" << "10 11" << false;
        QTest::newRow("3 at 400 ms") << 3 << 1 << 400 << "" << "10 11 12" << false;
        QTest::newRow("3 at 800 ms") << 3 << 1 << 800 << "" << "" << true;
        QTest::newRow("7 at 600 ms") << 7 << 3 << 600 << "" << "10 11 12 13 14 15 16" << false;
        QTest::newRow("10 at 650 ms") << 10 << 9 << 650 << "8 9" << "10 11 12 13 14 15 16 17" << false;
        QTest::newRow("10 at 700 ms") << 10 << 9 << 700 << "9" << "10 11 12 13 14 15 16 17 18" << true;
        QTest::newRow("10 at 750 ms") << 10 << 9 << 750 << "" << "10 11 12 13 14 15 16 17 18 19" << true;
        QTest::newRow("10 at 800 ms") << 10 << 5 << 800 << "" << "" << true;
        QTest::newRow("10 long after") << 10 << 5 << 5600 << "" << "" << true;
    }

    void drop()
    {
        QFETCH(int, n);
        QFETCH(int, a);
        QFETCH(int, t);
        QFETCH(QString, trechterNa);
        QFETCH(QString, buisNa);
        QFETCH(bool, linksOpenNa);
        kies(n, a);
        QCOMPARE(lbl("lblcijfer")->text(), QString::number(n));
        QCOMPARE(win()->focusWidget(), vak());
        QVERIFY(!zichtbaar("cmdcontrole")); // the untouched empty box brought no car

        laatTijdGaan(t);
        QCOMPARE(trechter(), trechterNa);
        QCOMPARE(buis(), buisNa);
        QVERIFY(!buis().contains("20"));
        QCOMPARE(linksOpen(), linksOpenNa);
        QVERIFY(!rechtsOpen());
        QCOMPARE(bakRechts(), QString());
        QCOMPARE(lbl("lblles")->text(),
                 linksOpenNa ? QStringLiteral("%1 = %2 + . \r\n%2 + .  = %1").arg(n).arg(a) : QString());
        // Only the timers of the balls there are, until the drop ends.
        for (int k = 1; k <= 10; ++k)
            QCOMPARE(klok(QStringLiteral("tmr%1").arg(k))->isActive(), k <= n && t < 800);
        QVERIFY(klok("tmrbak1")->isActive());
        QVERIFY(klok("tmreinde")->isActive());
        QVERIFY(!klok("tmroogopen")->isActive());
    }

    // The left bin fills as its place table says, behind its cover until 700 ms.
    void leftBin_data()
    {
        QTest::addColumn<int>("a");
        QTest::addColumn<QString>("plaatsen");
        QTest::newRow("1") << 1 << "21";
        QTest::newRow("4") << 4 << "21 22 23 24";
        QTest::newRow("5") << 5 << "21 22 23 24 25";
        QTest::newRow("9") << 9 << "21 22 23 24 25 26 27 28 29";
    }

    void leftBin()
    {
        QFETCH(int, a);
        QFETCH(QString, plaatsen);
        kies(10, a);
        QCOMPARE(bakLinks(), plaatsen);
        QVERIFY(!linksOpen());
        laatTijdGaan(800);
        QCOMPARE(bakLinks(), plaatsen);
        QVERIFY(linksOpen());
        QCOMPARE(ctl("IMGBOL(25)")->geometry(), (Twips{5760, 5880, 345, 330}.pixels()));
    }

    // The shown part is uniform in 1..N-1 and the hidden part makes N with it.
    void drawRule()
    {
        scriptRandom({});
        for (int n = 3; n <= 10; ++n) {
            QSet<int> gezien;
            for (int i = 0; i < 20 * n; ++i) {
                testkit::click(getalknop(n));
                const int a = lbl("lblmult1")->text().toInt();
                QVERIFY2(a >= 1 && a <= n - 1, qPrintable(QStringLiteral("N %1, a %2").arg(n).arg(a)));
                gezien << a;
            }
            QCOMPARE(gezien.size(), n - 1);
            testkit::click(knop("cmdstop1"));
        }
        // The ends of the draw.
        scriptRandom({0.0});
        testkit::click(getalknop(10));
        QCOMPARE(lbl("lblmult1")->text(), QString("1"));
        scriptRandom({0.99999});
        testkit::click(getalknop(10));
        QCOMPARE(lbl("lblmult1")->text(), QString("9"));
    }

    void rightAnswer()
    {
        kies(7, 3);
        laatTijdGaan(1000);
        typ("4");
        QCOMPARE(vak()->text(), QString("4"));
        QVERIFY(zichtbaar("cmdcontrole"));
        QVERIFY(!zichtbaar("cmdstop"));
        QCOMPARE(win()->focusWidget(), ctl("cmdcontrole"));
        typ("5"); // a second key does not reach the box
        QCOMPARE(vak()->text(), QString("4"));

        controleer();
        QCOMPARE(lbl("lblles")->text(), QString("7 = 3 + 4\r\n3 + 4 = 7"));
        QVERIFY(rechtsOpen());
        QCOMPARE(bakRechts(), QString("31 32 33 34"));
        QCOMPARE(bakLinks(), QString("21 22 23"));
        QVERIFY(startknop(7)->isVisible());
        QCOMPARE(win()->focusWidget(), startknop(7));
        QVERIFY(!zichtbaar("cmdcontrole"));
        QCOMPARE(zichtbareHints(), QStringList());
        QCOMPARE(lopendeKlokken(), QStringList{"tmroogopen"});
        QVERIFY(!oogOpen());
        testkit::tick(win(), "tmroogopen");
        QVERIFY(oogOpen());
        QVERIFY(zichtbaar("cmdstop1"));
        QCOMPARE(lbl("lblles2")->text(), QString());
    }

    // The verdict stands until the next split. The box keeps the right
    // answer drawn in black as it was typed, on its own colour (yellow after
    // a wrong try), and takes no second answer that could turn it wrong
    // beside the open bin and the open eye: no key, no focus, no car.
    void rightAnswerStands_data()
    {
        QTest::addColumn<bool>("eerstFout");
        QTest::addColumn<uint>("grond");
        QTest::newRow("at the first try") << false << uint(0xC0FFFF);
        QTest::newRow("after a wrong try") << true << uint(0x00FFFF);
    }

    void rightAnswerStands()
    {
        QFETCH(bool, eerstFout);
        QFETCH(uint, grond);
        kies(7, 3);
        laatTijdGaan(1000);
        if (eerstFout) {
            typ("5");
            controleer();
        }
        typ("4");
        const VakPixels getypt = vakPixels(grond);
        QVERIFY(getypt.tekst > 0);
        controleer();
        testkit::tick(win(), "tmroogopen");
        QCOMPARE(vakPixels(grond).tekst, getypt.tekst);
        QCOMPARE(vakPixels(grond).grond, getypt.grond);

        testkit::click(vak());
        typ("9");
        QTest::keyClicks(vak(), "9");
        QTest::keyClick(vak(), Qt::Key_Backspace);
        QCOMPARE(vak()->text(), QString("4"));
        QVERIFY(!zichtbaar("cmdcontrole"));
        for (int i = 0; i < 25; ++i) {
            QTest::keyClick(win()->focusWidget() ? win()->focusWidget() : win(), Qt::Key_Tab);
            QVERIFY(win()->focusWidget() != vak());
        }
        QCOMPARE(vakPixels(grond).tekst, getypt.tekst);
        QVERIFY(startknop(7)->isVisible());
        QCOMPARE(lbl("lblles")->text(), QString("7 = 3 + 4\r\n3 + 4 = 7"));
        QVERIFY(rechtsOpen());
        QVERIFY(oogOpen());
        QCOMPARE(lopendeKlokken(), QStringList{"tmroogopen"});
    }

    // Anything but the hidden part is wrong: not a number becomes 0 first.
    void wrongAnswer_data()
    {
        QTest::addColumn<QString>("antwoord");
        QTest::addColumn<QString>("gelezen"); // what the box showed at the check
        QTest::newRow("another number") << "5" << "5";
        QTest::newRow("a letter") << "a" << "0";
        QTest::newRow("empty") << "" << "0";
        QTest::newRow("the whole number") << "7" << "7";
        QTest::newRow("wraps to 4 in 16 bits") << "65540" << "65540";
        QTest::newRow("30 digits") << "444444444444444444444444444444" << "444444444444444444444444444444";
        QTest::newRow("minus 4") << "-4" << "-4";
        QTest::newRow("another script's 4") << QString(QChar(0x0664)) << "0";
        QTest::newRow("4 and a half") << "4.5" << "0";
    }

    void wrongAnswer()
    {
        QFETCH(QString, antwoord);
        QFETCH(QString, gelezen);
        kies(7, 3);
        laatTijdGaan(900);
        // Pasted or typed: the box's text changes and the car comes.
        vak()->setText(QStringLiteral("x"));
        vak()->setText(antwoord);
        QVERIFY(zichtbaar("cmdcontrole"));
        QStringList gezet;
        connect(vak(), &QLineEdit::textChanged, vak(), [&gezet](const QString& t) { gezet << t; });
        controleer();
        // What is not a number is made "0" in the box before the wrong answer empties it.
        const QStringList verwacht = antwoord == gelezen ? QStringList{""} : QStringList{"0", ""};
        QCOMPARE(gezet, verwacht);

        QCOMPARE(vak()->text(), QString());
        QCOMPARE(vakkleur(), Bgr(0x00FFFF));
        QCOMPARE(win()->focusWidget(), vak());
        QCOMPARE(zichtbareHints(), QStringList{"7"});
        QVERIFY(!zichtbaar("cmdcontrole"));
        QVERIFY(!startknop(7)->isVisible());
        QVERIFY(!rechtsOpen());
        QCOMPARE(bakRechts(), QString());
        QCOMPARE(lbl("lblles")->text(), QString("7 = 3 + . \r\n3 + .  = 7"));
        QCOMPARE(lopendeKlokken(), QStringList());
        QVERIFY(!oogOpen());

        // The child tries again: the right answer now, the hint stays until START.
        typ("4");
        controleer();
        QCOMPARE(lbl("lblles")->text(), QString("7 = 3 + 4\r\n3 + 4 = 7"));
        QVERIFY(rechtsOpen());
        QCOMPARE(zichtbareHints(), QStringList{"7"});
        QCOMPARE(vakkleur(), Bgr(0x00FFFF));
        schrijfTrekking(7, 5);
        testkit::click(startknop(7));
        QCOMPARE(zichtbareHints(), QStringList());
        QCOMPARE(vakkleur(), Bgr(0xFFFFFF));
    }

    // A check during the drop stops it where it stands. A wrong answer leaves
    // it so; a right one shows the whole split, never more balls than N.
    void checkDuringDrop_data()
    {
        QTest::addColumn<int>("t");
        QTest::addColumn<QString>("trechterNa");
        QTest::addColumn<QString>("buisNa");
        QTest::addColumn<bool>("linksOpenNa");
        QTest::newRow("before any ball fell") << 200 << "0 1 2 3 4 5 6" << "" << false;
        QTest::newRow("at 500 ms") << 500 << "5 6" << "10 11 12 13 14" << false;
        QTest::newRow("at 700 ms") << 700 << "" << "10 11 12 13 14 15 16" << true;
    }

    void checkDuringDrop()
    {
        QFETCH(int, t);
        QFETCH(QString, trechterNa);
        QFETCH(QString, buisNa);
        QFETCH(bool, linksOpenNa);
        kies(7, 3);
        laatTijdGaan(t);
        const QString lesVoor = lbl("lblles")->text();
        typ("5");
        controleer();
        laatTijdGaan(3000);
        QCOMPARE(trechter(), trechterNa);
        QCOMPARE(buis(), buisNa);
        QCOMPARE(linksOpen(), linksOpenNa);
        QCOMPARE(lbl("lblles")->text(), lesVoor);
        QCOMPARE(lopendeKlokken(), QStringList());

        typ("4");
        controleer();
        QCOMPARE(trechter(), QString());
        QCOMPARE(buis(), QString());
        QVERIFY(linksOpen());
        QVERIFY(rechtsOpen());
        QCOMPARE(bakLinks(), QString("21 22 23"));
        QCOMPARE(bakRechts(), QString("31 32 33 34"));
        QCOMPARE(zichtbareBallen(), 7);
        QCOMPARE(lbl("lblles")->text(), QString("7 = 3 + 4\r\n3 + 4 = 7"));
    }

    void rightAtOnce()
    {
        kies(5, 2);
        laatTijdGaan(350);
        typ("3");
        controleer();
        QCOMPARE(zichtbareBallen(), 5);
        QVERIFY(linksOpen());
        QCOMPARE(lopendeKlokken(), QStringList{"tmroogopen"});
    }

    void start()
    {
        kies(7, 3);
        laatTijdGaan(900);
        typ("4");
        controleer();
        testkit::tick(win(), "tmroogopen");
        QVERIFY(oogOpen());

        schrijfTrekking(7, 6);
        testkit::click(startknop(7));
        nu = 0;
        QCOMPARE(lbl("lblcijfer")->text(), QString("7"));
        QCOMPARE(lbl("lblmult1")->text(), QString("6"));
        QVERIFY(!oogOpen());
        QVERIFY(!linksOpen());
        QVERIFY(!rechtsOpen());
        QCOMPARE(trechter(), QString("0 1 2 3 4 5 6"));
        QCOMPARE(lbl("lblles")->text(), QString());
        QVERIFY(!startknop(7)->isVisible());
        QVERIFY(!zichtbaar("cmdcontrole"));
        QVERIFY(vak()->isEnabled());
        QCOMPARE(vak()->text(), QString());
        QCOMPARE(vakkleur(), Bgr(0xFFFFFF));
        QCOMPARE(win()->focusWidget(), vak());
        for (int n = 3; n <= 10; ++n)
            QCOMPARE(getalknop(n)->isEnabled(), n == 7);
        QVERIFY(zichtbaar("cmdstop1"));
        QVERIFY(klok("tmr7")->isActive());
        QVERIFY(!klok("tmr8")->isActive());
        QVERIFY(!klok("tmroogopen")->isActive());

        laatTijdGaan(800);
        QCOMPARE(bakLinks(), QString("21 22 23 24 25 26"));
        typ("1");
        controleer();
        QCOMPARE(lbl("lblles")->text(), QString("7 = 6 + 1\r\n6 + 1 = 7"));

        // START for 3 drops three balls.
        testkit::click(getalknop(7));
        testkit::click(knop("cmdstop1"));
        kies(3, 1);
        laatTijdGaan(900);
        typ("2");
        controleer();
        schrijfTrekking(3, 2);
        testkit::click(startknop(3));
        QCOMPARE(trechter(), QString("0 1 2"));
        QCOMPARE(lbl("lblmult1")->text(), QString("2"));
    }

    // Choosing the same number again mid-exercise draws anew and the drop
    // begins afresh: every ball of the new drop falls.
    void sameNumberAgain()
    {
        kies(7, 3);
        laatTijdGaan(500);
        QCOMPARE(trechter(), QString("5 6"));
        kies(7, 2);
        QCOMPARE(trechter(), QString("0 1 2 3 4 5 6"));
        QCOMPARE(buis(), QString());
        QCOMPARE(lbl("lblles")->text(), QString());
        laatTijdGaan(800);
        QCOMPARE(trechter(), QString());
        QCOMPARE(buis(), QString());
        QCOMPARE(bakLinks(), QString("21 22"));
        QCOMPARE(lbl("lblles")->text(), QString("7 = 2 + . \r\n2 + .  = 7"));

        // After a right answer: START goes, the emptied box brings the car,
        // and the reward of the split before goes with its sums.
        typ("5");
        controleer();
        testkit::tick(win(), "tmroogopen");
        kies(7, 4);
        QCOMPARE(lbl("lblles")->text(), QString());
        QVERIFY(!startknop(7)->isVisible());
        QVERIFY(zichtbaar("cmdcontrole"));
        QVERIFY(vak()->isEnabled());
        QCOMPARE(vak()->text(), QString());
        QVERIFY(!oogOpen());
        QVERIFY(!rechtsOpen());
        QCOMPARE(bakRechts(), QString());
        laatTijdGaan(800);
        QCOMPARE(zichtbareBallen(), 4);
    }

    // The same number chosen again once the left bin is open: the new drop
    // looks as every drop does. While the left bin is covered the child sees
    // only the N falling balls; from its own 700 ms on it shows the new shown
    // part (beside the balls still in the tube, as in every drop), never the
    // old one; the right bin stays covered and the eye closed, so a wrong
    // answer never stands beside the reward of the split before.
    void redraw_data()
    {
        QTest::addColumn<QString>("toestand");
        QTest::newRow("right, the eye open") << "right";
        QTest::newRow("right, the eye about to open") << "right, eye closed";
        QTest::newRow("wrong") << "wrong";
        QTest::newRow("waiting for the answer") << "waiting";
    }

    void redraw()
    {
        QFETCH(QString, toestand);
        breng(toestand, 7, 3);
        QVERIFY(linksOpen());

        kies(7, 2);
        QStringList fouten;
        const auto kijk = [&fouten](int t) {
            const bool goed = aantal(trechter() + ' ' + buis()) <= 7 && !rechtsOpen() && !oogOpen()
                              && (!linksOpen() || (t >= 700 && bakLinks() == "21 22"));
            if (!goed)
                fouten << QStringLiteral("%1 ms: %2%3").arg(t).arg(gezieneBallen(), oogOpen() ? " and the open eye" : "");
        };
        kijk(0);
        laatTijdGaan(2000, kijk);
        QVERIFY2(fouten.isEmpty(), qPrintable(fouten.join("; ")));
        QCOMPARE(gezieneBallen(), QString("21 22"));

        typ("1");
        controleer();
        laatTijdGaan(3000);
        QCOMPARE(vak()->text(), QString());
        QCOMPARE(zichtbareHints(), QStringList{"7"});
        QVERIFY(!oogOpen());
        QVERIFY(!rechtsOpen());
        QCOMPARE(lopendeKlokken(), QStringList());
        typ("5");
        controleer();
        testkit::tick(win(), "tmroogopen");
        QVERIFY(oogOpen());
    }

    void firstStop_data()
    {
        QTest::addColumn<QString>("toestand");
        QTest::newRow("during the drop") << "drop";
        QTest::newRow("answer typed") << "typed";
        QTest::newRow("after a wrong answer") << "wrong";
        QTest::newRow("after a right answer") << "right";
    }

    void firstStop()
    {
        QFETCH(QString, toestand);
        breng(toestand, 8, 5);

        testkit::click(knop("cmdstop1"));
        keuzestand();
        QVERIFY(!zichtbaar("cmdstop1"));
        QVERIFY(zichtbaar("cmdstop"));
        QCOMPARE(lbl("lblles2")->text(), QString("kies een cijfer\r\n of STOP "));

        // The next number starts clean: no hint of the number before.
        kies(4, 1);
        QCOMPARE(zichtbareHints(), QStringList());
        QCOMPARE(vakkleur(), Bgr(0xC0FFFF));
        QCOMPARE(trechter(), QString("0 1 2 3"));
        QVERIFY(!zichtbaar("cmdcontrole"));
        QVERIFY(zichtbaar("cmdstop1"));
        laatTijdGaan(900);
        typ("2");
        controleer();
        QCOMPARE(zichtbareHints(), QStringList{"4"});
    }

    // Leaving stops everything; coming back finds the window ready to choose.
    // The machine on the real clock: the last ball of ten leaves the funnel
    // 50 ms before the drop's end, so the two timers must keep their order.
    void dropOfTenOnTheClock()
    {
        testkit::RealTime echteTijd;
        for (int keer = 0; keer < 8; ++keer) {
            kies(10, 4);
            QTRY_VERIFY_WITH_TIMEOUT(!klok("tmr10")->isActive(), 5000);
            QCOMPARE(trechter(), QString());
            QCOMPARE(buis(), QString());
            QCOMPARE(aantal(bakLinks()), 4);
        }
    }

    void leaveAndReturn()
    {
        kies(6, 2);
        laatTijdGaan(900);
        typ("4");
        controleer();
        testkit::click(knop("cmdstop1"));
        testkit::click(knop("cmdstop"));
        QVERIFY(!win()->isVisible());
        QVERIFY(testkit::shown("frmkiesbasis"));
        QVERIFY(!testkit::enabled("MDIForm2"));
        QCOMPARE(lopendeKlokken(), QStringList());
        QCOMPARE(lbl("lblles2")->text(), QString());

        openen();
        keuzestand();
        QVERIFY(zichtbaar("cmdstop1"));
        QVERIFY(voor("cmdstop1", "cmdstop"));
        QCOMPARE(lbl("lblles2")->text(), QString("kies een cijfer"));
        // The stop that was pressed last lies behind the first stop now: a
        // key must not leave the window past the stop pair.
        testkit::pressKey(win(), Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
        testkit::settle();
        QVERIFY(win()->isVisible());
    }
};

QTEST_MAIN(SplitsmachineTest)
#include "test_splitsmachine.moc"
