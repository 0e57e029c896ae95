// The balance windows: the balance drawing with its three stands and sixty
// ball places, comparing two pans with "<", "=" and ">", and making the pans
// level in one move.
#include <QRegularExpression>
#include <QtTest>

#include "common/colours.h"
#include "common/random.h"
#include "common/registry.h"
#include "common/twips.h"
#include "common/widgets.h"
#include "exercises/balance/weegschaalbeeld.h"
#include "testkit.h"

using namespace rekenbord;

namespace {

const char* const vergelijk = "frmweegschaal";
const char* const gelijkmaak = "frmweegschaalgelijk";

QWidget* ctl(const char* w, const QString& name) { return testkit::control(w, name); }
QLabel* lbl(const char* w, const QString& name) { return testkit::control<QLabel>(w, name); }
QPushButton* btn(const char* w, const QString& name) { return testkit::control<QPushButton>(w, name); }
QString text(const char* w, const char* name) { return lbl(w, QLatin1String(name))->text(); }
bool isShown(const char* w, const QString& name) { return ctl(w, name)->isVisible(); }
QColor back(QWidget* l) { return l->palette().color(QPalette::Window); }
QColor ink(QWidget* l) { return l->palette().color(QPalette::WindowText); }
QColor fill(const char* w, const char* shape) { return *testkit::control<Shape>(w, QLatin1String(shape))->fillColour(); }

const QStringList standen[3] = {
    {"linegelijk", "linegelijkschaal", "linegelijkbakL1", "linegelijkbakL2", "linegelijkbakL3", "shpgelijkbak1",
     "linegelijkbakR1", "linegelijkbakR2", "linegelijkbakR3", "shpgelijkbak2"},
    {"linelaagL", "lineLzwaarschaal", "linelaagbakL1", "linelaagbakL2", "linelaagbakL3", "shplaagL", "linehoogbakR1",
     "linehoogbakR2", "linehoogbakR3", "shphoogR"},
    {"linelaagR", "lineRzwaarschaal", "linehoogbakL1", "linehoogbakL2", "linehoogbakL3", "shphoogL", "linelaagbakR1",
     "linelaagbakR2", "linelaagbakR3", "shplaagbakR"},
};
const char* const standNamen[3] = {"gelijk", "linkszwaar", "rechtszwaar"};

// The one stand whose ten parts all show while the other twenty are hidden,
// else "mixed".
QString stand(const char* w)
{
    QString found = QStringLiteral("none");
    for (int s = 0; s < 3; ++s) {
        int shown = 0;
        for (const QString& n : standen[s])
            shown += isShown(w, n);
        if (shown == 10 && found == QStringLiteral("none"))
            found = QLatin1String(standNamen[s]);
        else if (shown != 0)
            return QStringLiteral("mixed");
    }
    return found;
}

QLabel* bol(const char* w, int i) { return lbl(w, indexed("imgbol", i)); }

// The sixty ball places: "#" shown, "." hidden.
QString bollen(const char* w)
{
    QString s;
    for (int i = 0; i < 60; ++i)
        s += bol(w, i)->isVisible() ? u'#' : u'.';
    return s;
}

// What the balance should show: stand s with l balls in its left bolgroep
// and r in its right one.
QString verwacht(int s, int l, int r)
{
    QString all(60, u'.');
    for (int j = 0; j < l; ++j)
        all[10 * s + j] = u'#';
    for (int j = 0; j < r; ++j)
        all[30 + 10 * s + j] = u'#';
    return all;
}

// The number picture on each spot (0: none); fails if a spot shows two.
QPair<int, int> beelden(const char* w)
{
    QPair<int, int> shown{0, 0};
    for (int k = 1; k <= 10; ++k) {
        if (isShown(w, QStringLiteral("imgbeeld%1").arg(k))) {
            if (shown.first)
                qWarning("two pictures on the left spot");
            shown.first = shown.first ? -1 : k;
        }
        if (isShown(w, QStringLiteral("imgbeeld%1b").arg(k))) {
            if (shown.second)
                qWarning("two pictures on the right spot");
            shown.second = shown.second ? -1 : k;
        }
    }
    return shown;
}

void enter(const char* w)
{
    if (!testkit::shown("frmkiesbasis"))
        showWindow("frmkiesbasis");
    testkit::click(btn("frmkiesbasis", qstrcmp(w, vergelijk) == 0 ? "cmdweegschaal" : "cmdweegschaal2"));
    QVERIFY(testkit::shown(w));
    QVERIFY(!testkit::shown("frmkiesbasis"));
}

// The generator's value that makes trekgetal(n) give c.
double voor(int c, int n) { return (c - 0.5) / n; }

// A bound chosen with the counts l and r scripted (they must be unequal in
// the make-level window, so its first draw stands).
void weeg(const char* w, int bound, int l, int r)
{
    scriptRandom({voor(l, bound - 1), voor(r, bound - 1)});
    testkit::click(btn(w, QStringLiteral("cmd%1").arg(bound)));
    scriptRandom({});
}

const QColor oranje = colour(0x0080FF), donkergroen = colour(0x008000), fout = colour(0x0000FF), witteInkt = colour(0xFFFFFF);

// The balance drawing on its own, driven with any counts at all.
class Balans : public BalanceWindow {
public:
    Balans() : BalanceWindow({"balans", QString(), Border::Sizable, 11880, 8535, 0xD6D6D6})
    {
        declareWeegschaalbeeld(0, 6240);
    }
    void teken(int l, int r)
    {
        aantallinks_ = l;
        aantalrechts_ = r;
        tekenweegschaal();
    }
    void beeld(int l, int r) { toongetalbeelden(l, r); }
};

} // namespace

class BalanceTest : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        testkit::startFresh();
        testkit::click(btn("frmmecenaat1", "cmdkombinnen"));
    }

    // --- the balance drawing ---------------------------------------------

    void drawing_data()
    {
        QTest::addColumn<int>("l");
        QTest::addColumn<int>("r");
        QTest::addColumn<int>("stand");
        QTest::newRow("1 = 1") << 1 << 1 << 0;
        QTest::newRow("2 = 2") << 2 << 2 << 0;
        QTest::newRow("9 > 1") << 9 << 1 << 1;
        QTest::newRow("7 < 9") << 7 << 9 << 2;
        QTest::newRow("5 > 3") << 5 << 3 << 1;
        QTest::newRow("1 < 9") << 1 << 9 << 2;
    }

    // Exactly one stand shows, with the first l places of its left bolgroep
    // and the first r of its right one; in both windows alike.
    void drawing()
    {
        QFETCH(int, l);
        QFETCH(int, r);
        QFETCH(int, stand);
        for (const char* w : {vergelijk, gelijkmaak}) {
            enter(w);
            QCOMPARE(::stand(w), QStringLiteral("gelijk"));
            QCOMPARE(bollen(w), verwacht(0, 10, 10));
            if (w == gelijkmaak && l == r)
                continue; // it never draws equal counts
            weeg(w, 10, l, r);
            QCOMPARE(::stand(w), QLatin1String(standNamen[stand]));
            QCOMPARE(bollen(w), verwacht(stand, l, r));
            QCOMPARE(beelden(w), qMakePair(0, 0));
            QCOMPARE(text(w, "lblmult1"), QString::number(l));
            QCOMPARE(text(w, "lblmult2b"), QString::number(r));
        }
    }

    // The places lie where the design has them: the right pan of the level
    // stand fills 6840, 7620, 8040, 7230 (not from one end), and the
    // make-level window has the whole balance 480 twips lower.
    void ballPlaces()
    {
        for (auto [w, dy] : {std::pair{vergelijk, 0}, std::pair{gelijkmaak, 480}}) {
            const QList<QPair<int, QPoint>> places{{0, {1560, 2640}},  {9, {1560, 2280}},  {30, {6840, 2640}},
                                                   {31, {7620, 2640}}, {33, {7230, 2640}}, {26, {1950, 1680}},
                                                   {55, {8400, 2880}}, {18, {1950, 2880}}};
            for (const auto& [i, at] : places)
                QCOMPARE(bol(w, i)->geometry(), (Twips{at.x(), at.y() + dy, 345, i < 30 ? 315 : 330}.pixels()));
            QCOMPARE(bol(w, 0)->pixmap().size(), QSize(23, 21));
            QCOMPARE(bol(w, 59)->pixmap().size(), QSize(23, 22));
            QCOMPARE(lbl(w, "imgbeeld7b")->geometry().topLeft(), QPoint(px(7800), px(dy ? 5520 : 6240)));
            QCOMPARE(lbl(w, "imgbeeld7b")->pixmap().size(), QSize(100, 50));
        }
    }

    // A full pan followed by a small one in the same stand: every place of
    // the stand is set, so no ball of the earlier drawing stays.
    void redrawingSameStand()
    {
        enter(vergelijk);
        weeg(vergelijk, 10, 9, 1);
        weeg(vergelijk, 10, 2, 1);
        QCOMPARE(bollen(vergelijk), verwacht(1, 2, 1));
        weeg(vergelijk, 10, 3, 3);
        QCOMPARE(bollen(vergelijk), verwacht(0, 3, 3));
    }

    // Counts the drawing was never meant to get still touch nothing but the
    // ten places of each pan: never a ball of another stand, never a place
    // outside the sixty.
    void countsOutOfRange_data()
    {
        QTest::addColumn<int>("l");
        QTest::addColumn<int>("r");
        QTest::addColumn<QString>("balls");
        QTest::newRow("-3 < 2") << -3 << 2 << verwacht(2, 0, 2);
        QTest::newRow("11 > 4") << 11 << 4 << verwacht(1, 10, 4);
        QTest::newRow("4 < 18") << 4 << 18 << verwacht(2, 4, 10);
        QTest::newRow("0 = 0") << 0 << 0 << verwacht(0, 0, 0);
        QTest::newRow("32767 > -32768") << 32767 << -32768 << verwacht(1, 10, 0);
        QTest::newRow("12 = 12") << 12 << 12 << verwacht(0, 10, 10);
    }
    void countsOutOfRange()
    {
        QFETCH(int, l);
        QFETCH(int, r);
        QFETCH(QString, balls);
        Balans b;
        b.teken(l, r);
        QString shown;
        for (int i = 0; i < 60; ++i)
            shown += b.findChild<QLabel*>(indexed("imgbol", i))->isVisibleTo(&b) ? u'#' : u'.';
        QCOMPARE(shown, balls);
        b.beeld(l, r);
        for (int k = 1; k <= 10; ++k)
            QVERIFY(!b.findChild<QLabel*>(QStringLiteral("imgbeeld%1").arg(k))->isVisibleTo(&b) || k == l);
    }

    // --- comparing on the balance ---------------------------------------------

    // Each bound draws both counts from 1 .. bound - 1, every one of them
    // coming, the bound never; equal counts come too.
    void comparingDraw()
    {
        enter(vergelijk);
        for (int n = 3; n <= 10; ++n) {
            QPushButton* knop = btn(vergelijk, QStringLiteral("cmd%1").arg(n));
            testkit::click(btn(vergelijk, "cmdstop1"));
            QSet<int> links, rechts;
            int gelijk = 0;
            for (int i = 0; i < 400; ++i) {
                knop->click();
                const int l = text(vergelijk, "lblmult1").toInt(), r = text(vergelijk, "lblmult2").toInt();
                QVERIFY(l >= 1 && l < n);
                QVERIFY(r >= 1 && r < n);
                links << l;
                rechts << r;
                gelijk += l == r;
            }
            QCOMPARE(links.size(), n - 1);
            QCOMPARE(rechts.size(), n - 1);
            QVERIFY(gelijk > 0);
        }
    }

    // A bound blocks the others and brings the front stop; the first stop
    // only frees them and keeps the weighing, which the signs still judge.
    void boundsAndFirstStop()
    {
        enter(vergelijk);
        QVERIFY(isShown(vergelijk, "cmdstop1"));
        weeg(vergelijk, 7, 3, 5);
        for (int n = 3; n <= 10; ++n)
            QCOMPARE(btn(vergelijk, QStringLiteral("cmd%1").arg(n))->isEnabled(), n == 7);
        QCOMPARE(text(vergelijk, "lblles"), QStringLiteral(" kies teken < = > "));
        QCOMPARE(back(lbl(vergelijk, "lblles")), oranje);
        QCOMPARE(fill(vergelijk, "shpjuist"), oranje);

        testkit::click(btn(vergelijk, "cmdstop1"));
        QVERIFY(!isShown(vergelijk, "cmdstop1"));
        QVERIFY(isShown(vergelijk, "cmdstop2"));
        for (int n = 3; n <= 10; ++n)
            QVERIFY(btn(vergelijk, QStringLiteral("cmd%1").arg(n))->isEnabled());
        QCOMPARE(::stand(vergelijk), QStringLiteral("rechtszwaar"));
        testkit::click(btn(vergelijk, "cmdklein"));
        QCOMPARE(text(vergelijk, "lblles"), QStringLiteral("3 < 5"));

        weeg(vergelijk, 4, 1, 2);
        QVERIFY(isShown(vergelijk, "cmdstop1"));
        QVERIFY(!btn(vergelijk, "cmd7")->isEnabled());
    }

    void signs_data()
    {
        QTest::addColumn<int>("l");
        QTest::addColumn<int>("r");
        QTest::addColumn<QString>("sign");
        QTest::addColumn<bool>("right");
        QTest::addColumn<QString>("message");
        QTest::newRow("3 < 5 right") << 3 << 5 << "cmdklein" << true << "3 < 5";
        QTest::newRow("3 > 5 wrong") << 3 << 5 << "cmdgroot" << false << "3 > 5";
        QTest::newRow("3 = 5 wrong") << 3 << 5 << "cmdgelijk" << false << "3 = 5";
        QTest::newRow("4 = 4 right") << 4 << 4 << "cmdgelijk" << true << "4 = 4";
        QTest::newRow("4 < 4 wrong") << 4 << 4 << "cmdklein" << false << "4 < 4";
        QTest::newRow("8 > 2 right") << 8 << 2 << "cmdgroot" << true << "8 > 2";
        QTest::newRow("8 < 2 wrong") << 8 << 2 << "cmdklein" << false << "8 < 2";
    }

    // The message states the clicked sign; a true one leaves only its row on
    // green, a false one keeps all rows on red and shows both number pictures.
    void signs()
    {
        QFETCH(int, l);
        QFETCH(int, r);
        QFETCH(QString, sign);
        QFETCH(bool, right);
        QFETCH(QString, message);
        enter(vergelijk);
        weeg(vergelijk, 10, l, r);
        testkit::click(btn(vergelijk, sign));
        QCOMPARE(text(vergelijk, "lblles"), message);
        QCOMPARE(ink(lbl(vergelijk, "lblles")), witteInkt);
        QCOMPARE(back(lbl(vergelijk, "lblles")), right ? donkergroen : fout);
        QCOMPARE(fill(vergelijk, "shpjuist"), right ? donkergroen : fout);
        const QStringList rows[3] = {{"cmdklein", "lblmult1", "lblmult2"},
                                     {"cmdgelijk", "lblmult1b", "lblmult2b"},
                                     {"cmdgroot", "lblmult1c", "lblmult2c"}};
        for (const QStringList& row : rows)
            for (const QString& c : row)
                QCOMPARE(isShown(vergelijk, c), !right || row.first() == sign);
        QCOMPARE(beelden(vergelijk), right ? qMakePair(0, 0) : qMakePair(l, r));
    }

    // A false sign, then the true one: green, one row, the pictures stay;
    // the same bound again clears the pictures and brings back every row.
    void wrongThenRightThenAgain()
    {
        enter(vergelijk);
        weeg(vergelijk, 10, 6, 2);
        testkit::click(btn(vergelijk, "cmdklein"));
        testkit::click(btn(vergelijk, "cmdgroot"));
        QCOMPARE(text(vergelijk, "lblles"), QStringLiteral("6 > 2"));
        QCOMPARE(fill(vergelijk, "shpjuist"), donkergroen);
        QCOMPARE(beelden(vergelijk), qMakePair(6, 2));
        QVERIFY(!isShown(vergelijk, "cmdklein"));

        weeg(vergelijk, 10, 2, 9);
        QCOMPARE(beelden(vergelijk), qMakePair(0, 0));
        for (const char* c : {"cmdklein", "cmdgelijk", "cmdgroot", "lblmult1c", "lblmult2b"})
            QVERIFY2(isShown(vergelijk, QLatin1String(c)), c);
        QCOMPARE(fill(vergelijk, "shpjuist"), oranje);
        // White from the first verdict on.
        QCOMPARE(ink(lbl(vergelijk, "lblles")), witteInkt);
    }

    // Before the first weighing the balance shows ten balls in each pan and
    // there are no counts: a sign does nothing rather than judge "0 = 0".
    void signBeforeFirstWeighing()
    {
        enter(vergelijk);
        for (const char* s : {"cmdgelijk", "cmdklein", "cmdgroot"}) {
            testkit::click(btn(vergelijk, QLatin1String(s)));
            QVERIFY(text(vergelijk, "lblles").isEmpty());
            QCOMPARE(fill(vergelijk, "shpjuist"), oranje);
            for (const char* c : {"cmdklein", "cmdgelijk", "cmdgroot"})
                QVERIFY(isShown(vergelijk, QLatin1String(c)));
        }
    }

    // Two clicks on the stop's spot leave; the balance goes idle, rows and
    // signs go, and the next visit needs only one click to leave again.
    void leavingAndComingBack()
    {
        enter(vergelijk);
        weeg(vergelijk, 10, 3, 5);
        testkit::click(btn(vergelijk, "cmdgroot"));
        testkit::click(btn(vergelijk, "cmdstop1"));
        testkit::click(btn(vergelijk, "cmdstop2"));
        QVERIFY(!testkit::shown(vergelijk));
        QVERIFY(testkit::shown("frmkiesbasis"));
        QVERIFY(!testkit::enabled("MDIForm2"));

        enter(vergelijk);
        QCOMPARE(::stand(vergelijk), QStringLiteral("gelijk"));
        QCOMPARE(bollen(vergelijk), verwacht(0, 10, 10));
        for (const char* c : {"cmdklein", "cmdgelijk", "cmdgroot", "lblmult1", "lblmult2c", "cmdstop1"})
            QVERIFY2(!isShown(vergelijk, QLatin1String(c)), c);
        for (const char* c : {"lblles", "lblmult1", "lblmult2c"})
            QVERIFY2(text(vergelijk, c).isEmpty(), c);
        testkit::click(btn(vergelijk, "cmdstop2"));
        QVERIFY(!testkit::shown(vergelijk));
    }

    // --- making the balance level --------------------------------------------

    // Every bound gives two unequal counts, the right one in 1 .. bound - 1
    // and the left one up to the bound (9 for "10"); every count below the
    // bound comes on both sides. (The left count reaches the bound only
    // after two ties, which the next test scripts.)
    void makeLevelDraw()
    {
        enter(gelijkmaak);
        testkit::click(btn(gelijkmaak, "cmdstop1"));
        for (int n = 3; n <= 10; ++n) {
            QPushButton* knop = btn(gelijkmaak, QStringLiteral("cmd%1").arg(n));
            QSet<int> links, rechts;
            for (int i = 0; i < 400; ++i) {
                knop->click();
                const int l = text(gelijkmaak, "lblmult1").toInt(), r = text(gelijkmaak, "lblmult2").toInt();
                QVERIFY(l != r);
                QVERIFY(r >= 1 && r < n);
                QVERIFY(l >= 1 && l <= qMin(n, 9));
                QVERIFY(::stand(gelijkmaak) != QStringLiteral("gelijk"));
                links << l;
                rechts << r;
            }
            QCOMPARE(rechts.size(), n - 1);
            for (int c = 1; c < n; ++c)
                QVERIFY(links.contains(c));
            // The level move frees every bound again through the first stop.
            const int l = text(gelijkmaak, "lblmult1").toInt(), r = text(gelijkmaak, "lblmult2").toInt();
            testkit::click(btn(gelijkmaak, "cmdpijlL"));
            testkit::click(btn(gelijkmaak, l > r ? "cmdLmin" : "cmdLplus"));
            testkit::click(btn(gelijkmaak, QStringLiteral("cmd%1L%2").arg(qAbs(l - r)).arg(l > r ? "min" : "plus")));
            testkit::click(btn(gelijkmaak, "cmdgelijk"));
            QCOMPARE(text(gelijkmaak, "lblles"), QStringLiteral("prima"));
            QCOMPARE(bollen(gelijkmaak), verwacht(0, r, r));
            testkit::click(btn(gelijkmaak, "cmdstop1"));
        }
    }

    // A tie is drawn again after reseeding; a second tie puts the left count
    // one above the right. "10" takes its second draw from 1 .. 8.
    void makeLevelTies_data()
    {
        QTest::addColumn<int>("bound");
        QTest::addColumn<QList<double>>("draws");
        QTest::addColumn<int>("l");
        QTest::addColumn<int>("r");
        QTest::newRow("3: tie, tie") << 3 << QList<double>{.9, .9, .9, .9} << 3 << 2;
        QTest::newRow("3: tie, then 1 2") << 3 << QList<double>{.1, .1, .1, .9} << 1 << 2;
        QTest::newRow("10: tie, then 8 of 8") << 10 << QList<double>{.5, .5, .99, .01} << 8 << 1;
        QTest::newRow("10: tie, tie") << 10 << QList<double>{.99, .99, .99, .99} << 9 << 8;
    }
    void makeLevelTies()
    {
        QFETCH(int, bound);
        QFETCH(QList<double>, draws);
        QFETCH(int, l);
        QFETCH(int, r);
        enter(gelijkmaak);
        scriptRandom(std::vector<double>(draws.begin(), draws.end()));
        testkit::click(btn(gelijkmaak, QStringLiteral("cmd%1").arg(bound)));
        QCOMPARE(text(gelijkmaak, "lblmult1"), QString::number(l));
        QCOMPARE(text(gelijkmaak, "lblmult2"), QString::number(r));
        QCOMPARE(text(gelijkmaak, "lblteken"), QLatin1String(l > r ? ">" : "<"));
    }

    // The posed exercise: arrows only, the prompt, no stop.
    void posed()
    {
        enter(gelijkmaak);
        QCOMPARE(text(gelijkmaak, "lblles2"), QStringLiteral(" kies een cijfer "));
        weeg(gelijkmaak, 10, 5, 3);
        QCOMPARE(text(gelijkmaak, "lblteken"), QStringLiteral(">"));
        QCOMPARE(text(gelijkmaak, "lblles"), QStringLiteral(" kies pijl "));
        QCOMPARE(text(gelijkmaak, "lblles2"), QStringLiteral("maak gelijk"));
        QCOMPARE(back(lbl(gelijkmaak, "lblles")), colour(0xFFC0C0));
        QVERIFY(isShown(gelijkmaak, "cmdpijlL") && isShown(gelijkmaak, "cmdpijlR"));
        QVERIFY(!isShown(gelijkmaak, "cmdstop1") && !isShown(gelijkmaak, "cmdstop2"));
        for (int n = 3; n <= 10; ++n)
            QCOMPARE(btn(gelijkmaak, QStringLiteral("cmd%1").arg(n))->isEnabled(), n == 10);
        QCOMPARE(text(gelijkmaak, "lblmult1b"), QStringLiteral("5"));
        QCOMPARE(text(gelijkmaak, "lblmult2b"), QStringLiteral("3"));
    }

    void moves_data()
    {
        QTest::addColumn<int>("l");
        QTest::addColumn<int>("r");
        QTest::addColumn<QString>("arrow");
        QTest::addColumn<QString>("sign");
        QTest::addColumn<int>("k");
        QTest::addColumn<bool>("right");
        QTest::addColumn<QStringList>("equation"); // the labels of the row that show, left to right
        QTest::addColumn<QString>("balls");
        QTest::newRow("7 - 3 = 4") << 7 << 4 << "cmdpijlL" << "cmdLmin" << 3 << true
                                   << QStringList{"lblnieuw=7", "lblLverschil= - 3 ", "lblgelijk==", "lblmult2b=4"}
                                   << verwacht(0, 4, 4);
        QTest::newRow("7 = 4 + 3") << 7 << 4 << "cmdpijlR" << "cmdRplus" << 3 << true
                                   << QStringList{"lblmult1b=7", "lblgelijk==", "lblnieuw2=4", "lblRverschil= + 3 "}
                                   << verwacht(0, 7, 7);
        QTest::newRow("7 - 2 = 4 wrong") << 7 << 4 << "cmdpijlL" << "cmdLmin" << 2 << false
                                         << QStringList{"lblnieuw=7", "lblLverschil= - 2 ", "lblgelijk==", "lblmult2b=4"}
                                         << verwacht(1, 7, 4);
        QTest::newRow("7 = 4 - 3 wrong") << 7 << 4 << "cmdpijlR" << "cmdRmin" << 3 << false
                                         << QStringList{"lblmult1b=7", "lblgelijk==", "lblnieuw2=4", "lblRverschil= - 3 "}
                                         << verwacht(1, 7, 4);
        QTest::newRow("2 - 9 = 5 wrong") << 2 << 5 << "cmdpijlL" << "cmdLmin" << 9 << false
                                         << QStringList{"lblnieuw=2", "lblLverschil= - 9 ", "lblgelijk==", "lblmult2b=5"}
                                         << verwacht(2, 2, 5);
        QTest::newRow("9 - 8 = 1") << 9 << 1 << "cmdpijlL" << "cmdLmin" << 8 << true
                                   << QStringList{"lblnieuw=9", "lblLverschil= - 8 ", "lblgelijk==", "lblmult2b=1"}
                                   << verwacht(0, 1, 1);
        QTest::newRow("3 + 9 = 4 wrong") << 3 << 4 << "cmdpijlL" << "cmdLplus" << 9 << false
                                         << QStringList{"lblnieuw=3", "lblLverschil= + 9 ", "lblgelijk==", "lblmult2b=4"}
                                         << verwacht(2, 3, 4);
    }

    // The four clicks of one move, each showing only the next step; "=" then
    // judges, writes the move from the counts as drawn and shows their
    // pictures. Only a level move redraws the balance.
    void moves()
    {
        QFETCH(int, l);
        QFETCH(int, r);
        QFETCH(QString, arrow);
        QFETCH(QString, sign);
        QFETCH(int, k);
        QFETCH(bool, right);
        QFETCH(QStringList, equation);
        QFETCH(QString, balls);
        const bool links = arrow == QStringLiteral("cmdpijlL");
        const QString pan = links ? QStringLiteral("L") : QStringLiteral("R");

        enter(gelijkmaak);
        weeg(gelijkmaak, 10, l, r);
        testkit::click(btn(gelijkmaak, arrow));
        QVERIFY(!isShown(gelijkmaak, "cmdpijlL") && !isShown(gelijkmaak, "cmdpijlR"));
        QVERIFY(isShown(gelijkmaak, "cmd" + pan + "plus") && isShown(gelijkmaak, "cmd" + pan + "min"));
        QCOMPARE(text(gelijkmaak, "lblles"), QStringLiteral("kies + of -"));
        testkit::click(btn(gelijkmaak, sign));
        QVERIFY(!isShown(gelijkmaak, "cmd" + pan + "plus") && !isShown(gelijkmaak, "cmd" + pan + "min"));
        QCOMPARE(text(gelijkmaak, "lblles"), QStringLiteral("hoeveel?"));
        const QString rij = sign.mid(3);
        for (int a = 1; a <= 9; ++a)
            QVERIFY(isShown(gelijkmaak, QStringLiteral("cmd%1%2").arg(a).arg(rij)));
        testkit::click(btn(gelijkmaak, QStringLiteral("cmd%1%2").arg(k).arg(rij)));
        QCOMPARE(text(gelijkmaak, "lblles"), QStringLiteral(" klik = "));
        for (const char* r4 : {"Lplus", "Lmin", "Rplus", "Rmin"})
            for (int a = 1; a <= 9; ++a)
                QVERIFY(!isShown(gelijkmaak, QStringLiteral("cmd%1%2").arg(a).arg(QLatin1String(r4))));
        // Nothing is redrawn before the check.
        QCOMPARE(bollen(gelijkmaak), verwacht(l > r ? 1 : 2, l, r));
        testkit::click(btn(gelijkmaak, "cmdgelijk"));

        QCOMPARE(text(gelijkmaak, "lblles"), right ? QStringLiteral("prima") : QStringLiteral(" fout"));
        QCOMPARE(back(lbl(gelijkmaak, "lblles")), right ? donkergroen : fout);
        QCOMPARE(ink(lbl(gelijkmaak, "lblles")), right ? colour(0) : witteInkt);
        QCOMPARE(fill(gelijkmaak, "shpjuist"), right ? donkergroen : fout);
        QCOMPARE(bollen(gelijkmaak), balls);
        QCOMPARE(text(gelijkmaak, "lblteken"), QStringLiteral("="));
        QCOMPARE(isShown(gelijkmaak, "lijn1"), !right);
        QCOMPARE(isShown(gelijkmaak, "lijn2"), !right);
        QCOMPARE(isShown(gelijkmaak, "lblmult1"), !right);
        QCOMPARE(isShown(gelijkmaak, "lblmult2"), !right);
        QCOMPARE(beelden(gelijkmaak), qMakePair(l, r));

        QStringList row;
        for (const char* c : {"lblnieuw", "lblmult1b", "lblLverschil", "lblgelijk", "lblnieuw2", "lblmult2b",
                              "lblRverschil"})
            if (isShown(gelijkmaak, QLatin1String(c)) && !text(gelijkmaak, c).isEmpty())
                row << QLatin1String(c) + u'=' + text(gelijkmaak, c);
        QCOMPARE(row, equation);
        QVERIFY(isShown(gelijkmaak, "cmdstop1"));
        QVERIFY(!isShown(gelijkmaak, "cmdgelijk"));
        QCOMPARE(text(gelijkmaak, "lblles2"), QStringLiteral(" nieuwe oefening? "));
    }

    // A new exercise in the middle of one, after the arrow or after the sign,
    // leaves none of the old steps on screen: only the arrows, so only one
    // pan can change and "=" judges that one move.
    void restartMidExercise_data()
    {
        QTest::addColumn<int>("steps");
        QTest::newRow("after the arrow") << 1;
        QTest::newRow("after the sign") << 2;
        QTest::newRow("after the amount") << 3;
    }
    void restartMidExercise()
    {
        QFETCH(int, steps);
        enter(gelijkmaak);
        weeg(gelijkmaak, 10, 7, 4);
        const QStringList road{"cmdpijlL", "cmdLmin", "cmd3Lmin"};
        for (int i = 0; i < steps; ++i)
            testkit::click(btn(gelijkmaak, road[i]));
        weeg(gelijkmaak, 10, 2, 6);
        QStringList shown;
        for (QPushButton* b : testkit::window(gelijkmaak)->findChildren<QPushButton*>())
            if (b->isVisible() && !b->objectName().contains(QRegularExpression("^cmd\\d+$")))
                shown << b->objectName();
        shown.sort();
        QCOMPARE(shown, (QStringList{"cmdpijlL", "cmdpijlR"}));

        // The new exercise runs its one move to a right verdict.
        testkit::click(btn(gelijkmaak, "cmdpijlR"));
        testkit::click(btn(gelijkmaak, "cmdRmin"));
        testkit::click(btn(gelijkmaak, "cmd4Rmin"));
        testkit::click(btn(gelijkmaak, "cmdgelijk"));
        QCOMPARE(text(gelijkmaak, "lblles"), QStringLiteral("prima"));
        QCOMPARE(bollen(gelijkmaak), verwacht(0, 2, 2));
    }

    // Stopping or leaving in the middle of an exercise takes its steps with
    // it, so nothing on screen can judge counts the idle balance does not
    // show; coming back, the last bound starts a clean exercise.
    void stopsMidExercise_data()
    {
        QTest::addColumn<bool>("leave");
        QTest::newRow("first stop after activation") << false;
        QTest::newRow("leaving with the second stop") << true;
    }
    void stopsMidExercise()
    {
        QFETCH(bool, leave);
        enter(gelijkmaak);
        testkit::click(btn(gelijkmaak, "cmdstop1"));
        weeg(gelijkmaak, 6, 4, 1);
        testkit::click(btn(gelijkmaak, "cmdpijlL"));
        testkit::click(btn(gelijkmaak, "cmdLmin"));
        testkit::click(btn(gelijkmaak, "cmd3Lmin"));
        QVERIFY(isShown(gelijkmaak, "cmdgelijk"));
        if (leave) {
            testkit::click(btn(gelijkmaak, "cmdstop2"));
            QVERIFY(!testkit::shown(gelijkmaak));
            enter(gelijkmaak);
            QCOMPARE(text(gelijkmaak, "lblles2"), QStringLiteral(" kies een cijfer "));
            QVERIFY(isShown(gelijkmaak, "cmdstop1"));
            QVERIFY(!isShown(gelijkmaak, "cmdstop2"));
        } else {
            // Another window of the program was active; this one comes back.
            rekenbord::showWindow("frmkiesbasis");
            rekenbord::showWindow(gelijkmaak);
            testkit::settle();
            QVERIFY(isShown(gelijkmaak, "cmdstop1"));
            testkit::click(btn(gelijkmaak, "cmdstop1"));
            QCOMPARE(text(gelijkmaak, "lblles2"), QStringLiteral(" kies een cijfer of STOP"));
        }
        for (const char* c : {"cmdgelijk", "cmdpijlL", "cmdpijlR", "cmdLplus", "cmdLmin", "cmdRplus", "cmdRmin"})
            QVERIFY2(!isShown(gelijkmaak, QLatin1String(c)), c);
        QCOMPARE(bollen(gelijkmaak), verwacht(0, 10, 10));
        QCOMPARE(beelden(gelijkmaak), qMakePair(0, 0));
        QVERIFY(btn(gelijkmaak, "cmd6")->isEnabled());
        weeg(gelijkmaak, 6, 5, 2);
        QVERIFY(isShown(gelijkmaak, "cmdpijlL"));
    }

    // The first stop ends the exercise and uncovers the second, which leaves
    // after resetting the balance and every caption.
    void stopsAfterAVerdict()
    {
        enter(gelijkmaak);
        weeg(gelijkmaak, 5, 1, 3);
        testkit::click(btn(gelijkmaak, "cmdpijlL"));
        testkit::click(btn(gelijkmaak, "cmdLplus"));
        testkit::click(btn(gelijkmaak, "cmd1Lplus"));
        testkit::click(btn(gelijkmaak, "cmdgelijk"));
        QCOMPARE(text(gelijkmaak, "lblles"), QStringLiteral(" fout"));
        testkit::click(btn(gelijkmaak, "cmdstop1"));
        QVERIFY(isShown(gelijkmaak, "cmdstop2"));
        QVERIFY(!isShown(gelijkmaak, "lijn1") && !isShown(gelijkmaak, "lijn2"));
        QCOMPARE(fill(gelijkmaak, "shpjuist"), oranje);
        QCOMPARE(back(lbl(gelijkmaak, "lblles")), colour(0xC0FFFF));
        for (const char* c : {"lblles", "lblmult1", "lblteken", "lblnieuw", "lblgelijk", "lblLverschil", "lblmult2b"})
            QVERIFY2(text(gelijkmaak, c).isEmpty(), c);
        QCOMPARE(bollen(gelijkmaak), verwacht(0, 10, 10));
        for (int n = 3; n <= 10; ++n)
            QVERIFY(btn(gelijkmaak, QStringLiteral("cmd%1").arg(n))->isEnabled());
        testkit::click(btn(gelijkmaak, "cmdstop2"));
        QVERIFY(!testkit::shown(gelijkmaak));
        QVERIFY(testkit::shown("frmkiesbasis"));
        QVERIFY(!testkit::enabled("MDIForm2"));
    }
};

QTEST_MAIN(BalanceTest)
#include "test_balance.moc"
