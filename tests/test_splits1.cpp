// "Kijk en splits": a number from 3 to 10 split at random into two groups of
// balls; the child names both parts, and the window writes the split as a
// diagram and two sums, judges it and rewards the drawn split with a doll.
#include <QtTest>

#include "common/colours.h"
#include "common/random.h"
#include "common/registry.h"
#include "common/widgets.h"
#include "common/window.h"
#include "testkit.h"

using namespace rekenbord;

namespace {

const char* const venster = "frmsplits1";
const char* const namen[] = {"drie", "vier", "vijf", "zes", "zeven", "acht", "negen", "tien"};

constexpr Bgr lichtgeel = 0x68E3EA;
constexpr Bgr kader = 0x0040C0;
constexpr Bgr oranje = 0x007EFD;

QWidget* win() { return testkit::window(venster); }
template <class T = QWidget>
T* ctl(const QString& name) { return testkit::control<T>(venster, name); }
QLabel* lbl(const char* name) { return ctl<QLabel>(QString::fromLatin1(name)); }
bool zichtbaar(const QString& name) { return ctl(name)->isVisible(); }

QString prent(int n) { return QStringLiteral("img%1").arg(QLatin1String(namen[n - 3])); }
QString knop(int n) { return QStringLiteral("cmd%1").arg(QLatin1String(namen[n - 3])); }
QPushButton* links(int k) { return ctl<QPushButton>(QStringLiteral("cmdlinks%1").arg(k)); }
QPushButton* rechts(int k) { return ctl<QPushButton>(QStringLiteral("cmdrechts%1").arg(k)); }

void click(const QString& name) { testkit::click(ctl(name)); }

// A control array as one word: x shown, - hidden.
QString rij(const char* name, int count = 10)
{
    QString s;
    for (int i = 0; i < count; ++i)
        s += ctl(indexed(name, i))->isVisible() ? u'x' : u'-';
    return s;
}
QString beeld(int n) { return QString(n, u'x') + QString(10 - n, u'-'); }

QString zichtbareKnoppen(QPushButton* (*knopVan)(int))
{
    QString s;
    for (int k = 0; k <= 10; ++k)
        s += !knopVan(k)->isVisible() ? u'-' : knopVan(k)->isEnabled() ? u'x' : u'o';
    return s;
}

QList<int> zichtbareGetalknoppen()
{
    QList<int> shown;
    for (int n = 3; n <= 10; ++n)
        if (zichtbaar(knop(n)))
            shown << n;
    return shown;
}

QList<int> zichtbarePoppen()
{
    QList<int> shown;
    for (int i = 0; i < 8; ++i)
        if (zichtbaar(indexed("imgpop", i)))
            shown << i;
    return shown;
}

QColor achter(const char* label) { return lbl(label)->palette().color(QPalette::Window); }

// A line's colour, read from its drawing: the middle of a straight line.
QColor lijnkleur(const char* name)
{
    Line* l = ctl<Line>(QString::fromLatin1(name));
    const QImage img = l->grab().toImage();
    return img.pixelColor(img.width() / 2, img.height() / 2);
}

QColor kaderkleur() { return *ctl<Shape>("shprand")->borderColour(); }

void open()
{
    rekenbord::showWindow("frmkiesbasis");
    testkit::click("frmkiesbasis", "cmdsplits1");
    QVERIFY(testkit::shown(venster));
}

// The number button of n draws a split with `linkerdeel` balls on the left.
void trekMet(int n, int linkerdeel)
{
    scriptRandom({(linkerdeel + 0.5) / n});
    click(knop(n));
    scriptRandom({});
    QCOMPARE(lbl("lblmult1")->text(), QString::number(linkerdeel));
}

// Chooses n with its number picture, then draws.
void trek(int n, int linkerdeel)
{
    click(prent(n));
    trekMet(n, linkerdeel);
}

// What a child sees of the diagram once a split is answered, or as far as it goes.
struct Beeld {
    QColor links, rechts;       // back colour of lbleen and lbltwee (and their twins)
    QColor lijn1, lijn2;
    bool streep;
    QColor kader;
};

void verwacht(const Beeld& b)
{
    for (const char* l : {"lbleen", "lbleenb", "lblsplits1"})
        QCOMPARE(achter(l), b.links);
    for (const char* l : {"lbltwee", "lbltweeb", "lblsplits2"})
        QCOMPARE(achter(l), b.rechts);
    QCOMPARE(lijnkleur("Line1"), b.lijn1);
    QCOMPARE(lijnkleur("Line2"), b.lijn2);
    QCOMPARE(zichtbaar("lineongelijk1"), b.streep);
    QCOMPARE(zichtbaar("lineongelijk2"), b.streep);
    QCOMPARE(kaderkleur(), b.kader);
}

// The state in which the window offers the number pictures and nothing of an exercise.
void verwachtKiezen(bool stop)
{
    for (int n = 3; n <= 10; ++n)
        QVERIFY(zichtbaar(prent(n)));
    QCOMPARE(zichtbareGetalknoppen(), QList<int>{});
    QCOMPARE(rij("imgboltotaal"), beeld(0));
    QCOMPARE(rij("imgbol"), beeld(0));
    QCOMPARE(rij("imgbolrest"), beeld(0));
    QCOMPARE(zichtbarePoppen(), QList<int>{});
    QCOMPARE(zichtbareKnoppen(links), QString(11, u'-'));
    QCOMPARE(zichtbareKnoppen(rechts), QString(11, u'-'));
    for (const char* l : {"lblgetal1", "lblgetal2", "lblstartgetal", "lblsplits1", "lblsplits2", "lblmult1", "lblmult2", "lblhint"})
        QVERIFY2(lbl(l)->text().isEmpty(), l);
    for (const char* l : {"lblplus2", "lblsom1", "lblgelijk1", "lbleen", "lblplus", "lbltwee", "lbleenb", "lblplusb",
                          "lbltweeb", "lblgelijk2", "lblsom2", "Line1", "Line2", "Line3", "Line4"})
        QVERIFY2(!zichtbaar(QString::fromLatin1(l)), l);
    verwacht({colour(lichtgeel), colour(lichtgeel), colour(zwart), colour(zwart), false, colour(kader)});
    QVERIFY(!zichtbaar("cmdkies"));
    QVERIFY(!zichtbaar("cmdallesweg"));
    QCOMPARE(zichtbaar("cmdstop"), stop);
}

} // namespace

class Splits1Test : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        testkit::startFresh();
        open();
    }

    void firstShowing()
    {
        QCOMPARE(win()->windowTitle(), QStringLiteral("Kijk en splits"));
        QVERIFY(testkit::centred(win()));
        verwachtKiezen(true);
        QCOMPARE(ctl<QPushButton>("cmdstop")->toolTip(), QStringLiteral("stop"));
        QCOMPARE(ctl<QPushButton>("cmdkies")->toolTip(), QStringLiteral("nieuw cijfer kiezen"));
        QCOMPARE(ctl<QPushButton>("cmdallesweg")->toolTip(), QStringLiteral("zelfde cijfer oefenen"));
    }

    // Each group stands as a number image: place 2c at the top and 2c+1 at
    // the bottom of column c, so that its first k balls read as k.
    void ballsFormNumberImages_data()
    {
        QTest::addColumn<QString>("array");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("top");
        QTest::newRow("whole") << "imgboltotaal" << 2520 << 1320;
        QTest::newRow("left group") << "imgbol" << 360 << 4200;
        QTest::newRow("right group") << "imgbolrest" << 4200 << 4200;
    }
    void ballsFormNumberImages()
    {
        QFETCH(QString, array);
        QFETCH(int, left);
        QFETCH(int, top);
        for (int i = 0; i < 10; ++i) {
            const QRect r = ctl(indexed(qPrintable(array), i))->geometry();
            QCOMPARE(r, (Twips{left + 600 * (i / 2), top + 600 * (i % 2), 480, 480}.pixels()));
        }
    }

    // The first visit can be left at once; the road back touches only the board.
    void stopAtFirstShowing()
    {
        testkit::WindowLog log({venster, "frmkiesbasis", "MDIForm2"});
        click("cmdstop");
        QCOMPARE(log.entries, (QStringList{"show frmkiesbasis", "hide frmsplits1"}));
        QVERIFY(!testkit::enabled("MDIForm2"));
    }

    void numberPicture_data()
    {
        QTest::addColumn<int>("n");
        for (int n = 3; n <= 10; ++n)
            QTest::newRow(namen[n - 3]) << n;
    }
    void numberPicture()
    {
        QFETCH(int, n);
        click(prent(n));
        for (int m = 3; m <= 10; ++m)
            QVERIFY(!zichtbaar(prent(m)));
        QCOMPARE(zichtbareGetalknoppen(), QList<int>{n});
        QCOMPARE(ctl<QPushButton>(knop(n))->text(), QString::number(n));
        QCOMPARE(rij("imgboltotaal"), beeld(n));
        QVERIFY(!zichtbaar("cmdstop"));
        QCOMPARE(zichtbareKnoppen(links), QString(11, u'-'));
    }

    void draw_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("linkerdeel");
        QTest::newRow("3, none left") << 3 << 0;
        QTest::newRow("3, all but one") << 3 << 2;
        QTest::newRow("4") << 4 << 1;
        QTest::newRow("7") << 7 << 4;
        QTest::newRow("10, none left") << 10 << 0;
        QTest::newRow("10, nine left") << 10 << 9;
    }
    // After the draw: both groups, N in the diagram, the left row ready and
    // the right row shown but not yet usable.
    void draw()
    {
        QFETCH(int, n);
        QFETCH(int, linkerdeel);
        trek(n, linkerdeel);

        QCOMPARE(lbl("lblmult2")->text(), QString::number(n - linkerdeel));
        QCOMPARE(rij("imgboltotaal"), beeld(n));
        QCOMPARE(rij("imgbol"), beeld(linkerdeel));
        QCOMPARE(rij("imgbolrest"), beeld(n - linkerdeel));
        QCOMPARE(zichtbareGetalknoppen(), QList<int>{});
        const QString tot = QString(n + 1, u'x') + QString(10 - n, u'-');
        QCOMPARE(zichtbareKnoppen(links), tot);
        QCOMPARE(zichtbareKnoppen(rechts), QString(n + 1, u'o') + QString(10 - n, u'-'));
        for (const char* l : {"lblstartgetal", "lblsom1", "lblsom2", "lblhint"})
            QCOMPARE(lbl(l)->text(), QString::number(n));
        for (const char* l : {"Line1", "Line2", "Line3", "Line4"})
            QVERIFY(zichtbaar(QString::fromLatin1(l)));
        for (const char* l : {"lblsom1", "lblsom2", "lblgelijk1", "lbleen"})
            QVERIFY(!zichtbaar(QString::fromLatin1(l)));
        QVERIFY(!zichtbaar("cmdstop"));
        QVERIFY(!zichtbaar("cmdkies"));
        QCOMPARE(zichtbaar("cmdallesweg"), n == 4);
    }

    // The left group holds 0 .. N-1 balls, the right group the rest, and every
    // value comes; the drawn split, named, always earns one of the eight dolls.
    void drawRuleOverManyDraws()
    {
        QSet<int> poppen;
        for (int n = 3; n <= 10; ++n) {
            QList<int> gezien(n + 1, 0);
            for (int ronde = 0; ronde < 12 * n; ++ronde) {
                click(prent(n));
                click(knop(n));
                const int l = lbl("lblmult1")->text().toInt();
                const int r = lbl("lblmult2")->text().toInt();
                QVERIFY(l >= 0 && l < n);
                QCOMPARE(l + r, n);
                QCOMPARE(rij("imgbol"), beeld(l));
                QCOMPARE(rij("imgbolrest"), beeld(r));
                ++gezien[l];
                testkit::click(links(l));
                testkit::click(rechts(r));
                const QList<int> pop = zichtbarePoppen();
                QCOMPARE(pop.size(), 1);
                poppen << pop.first();
                click("cmdkies");
            }
            QCOMPARE(gezien[n], 0);
            for (int l = 0; l < n; ++l)
                QVERIFY2(gezien[l] > 0, qPrintable(QStringLiteral("%1 never had %2 on the left").arg(n).arg(l)));
        }
        QCOMPARE(poppen.size(), 8);
    }

    void doll_data()
    {
        QTest::addColumn<double>("r");
        QTest::addColumn<int>("pop");
        QTest::newRow("first") << 0.0 << 0;
        QTest::newRow("middle") << 0.5 << 4;
        QTest::newRow("last") << 0.999 << 7;
    }
    void doll()
    {
        QFETCH(double, r);
        QFETCH(int, pop);
        trek(6, 2);
        testkit::click(links(2));
        scriptRandom({r});
        testkit::click(rechts(4));
        QCOMPARE(zichtbarePoppen(), QList<int>{pop});
    }

    void check_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("linkerdeel");
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::addColumn<QString>("naLinks");  // the left side after the left part: n neutral, r red
        QTest::addColumn<QString>("links");    // after the right part: n, r, o orange
        QTest::addColumn<QString>("rechts");
        QTest::addColumn<bool>("streep");
        QTest::addColumn<bool>("kaderRood");
        QTest::addColumn<bool>("pop");
        QTest::newRow("right, right") << 5 << 2 << 2 << 3 << "n" << "o" << "o" << false << false << true;
        QTest::newRow("right, wrong") << 5 << 2 << 2 << 4 << "n" << "n" << "r" << true << false << false;
        QTest::newRow("wrong, right") << 5 << 2 << 1 << 3 << "r" << "r" << "n" << true << false << false;
        QTest::newRow("wrong, wrong") << 5 << 2 << 4 << 5 << "r" << "r" << "r" << true << true << false;
        QTest::newRow("swapped") << 5 << 2 << 3 << 2 << "r" << "o" << "o" << false << true << false;
        QTest::newRow("another split of N") << 5 << 2 << 0 << 5 << "r" << "o" << "o" << false << true << false;
        QTest::newRow("more than N, left right") << 5 << 4 << 4 << 5 << "n" << "n" << "r" << true << false << false;
        QTest::newRow("0 on the left") << 8 << 0 << 0 << 8 << "n" << "o" << "o" << false << false << true;
        QTest::newRow("10 on the right") << 10 << 0 << 0 << 10 << "n" << "o" << "o" << false << false << true;
        QTest::newRow("all on the left") << 3 << 2 << 3 << 0 << "r" << "o" << "o" << false << true << false;
    }
    void check()
    {
        QFETCH(int, n);
        QFETCH(int, linkerdeel);
        QFETCH(int, a);
        QFETCH(int, b);
        QFETCH(QString, naLinks);
        QFETCH(QString, links);
        QFETCH(QString, rechts);
        QFETCH(bool, streep);
        QFETCH(bool, kaderRood);
        QFETCH(bool, pop);
        auto kleur = [](const QString& k) { return colour(k == "r" ? rood : k == "o" ? oranje : lichtgeel); };
        auto lijn = [](const QString& k) { return colour(k == "r" ? rood : k == "o" ? oranje : zwart); };
        trek(n, linkerdeel);

        // The verdict on the left part shows at once; the sums read N = a + and a + = N.
        testkit::click(::links(a));
        QCOMPARE(zichtbareKnoppen(::links), QString(11, u'-'));
        QCOMPARE(zichtbareKnoppen(::rechts), QString(n + 1, u'x') + QString(10 - n, u'-'));
        verwacht({kleur(naLinks), colour(lichtgeel), lijn(naLinks), colour(zwart), naLinks == "r", colour(kader)});
        for (const char* l : {"lblgetal1", "lblsplits1", "lbleen", "lbleenb"})
            QCOMPARE(lbl(l)->text(), QString::number(a));
        for (const char* l : {"lblsom1", "lblgelijk1", "lbleen", "lblplus", "lbltwee", "lbleenb", "lblplusb", "lbltweeb",
                              "lblgelijk2", "lblsom2"})
            QVERIFY2(zichtbaar(QString::fromLatin1(l)), l);
        QCOMPARE(lbl("lbltwee")->text(), QString());
        QCOMPARE(lbl("lblgelijk1")->text(), QStringLiteral("="));
        QVERIFY(!zichtbaar("lblplus2"));
        QVERIFY(!zichtbaar("cmdstop"));

        // One try: after the right part no part button is left.
        testkit::click(::rechts(b));
        verwacht({kleur(links), kleur(rechts), lijn(links), lijn(rechts), streep, colour(kaderRood ? rood : kader)});
        QCOMPARE(zichtbarePoppen().size(), pop ? 1 : 0);
        QCOMPARE(zichtbareKnoppen(::links), QString(11, u'-'));
        QCOMPARE(zichtbareKnoppen(::rechts), QString(11, u'-'));
        for (const char* l : {"lblgetal2", "lblsplits2", "lbltwee", "lbltweeb"})
            QCOMPARE(lbl(l)->text(), QString::number(b));
        for (const char* l : {"lblsom1", "lblsom2", "lblstartgetal"})
            QCOMPARE(lbl(l)->text(), QString::number(n));
        QVERIFY(zichtbaar("lblplus2"));
        QCOMPARE(lbl("lblplus2")->text(), QStringLiteral("+"));
        QVERIFY(zichtbaar("cmdstop"));
        QVERIFY(zichtbaar("cmdkies"));
        QVERIFY(zichtbaar("cmdallesweg"));
    }

    // From an answered split marked red all over: cmdkies leads back to the
    // number pictures, cmdallesweg to the same number, both without a trace.
    void newNumber()
    {
        trek(7, 3);
        testkit::click(links(1));
        testkit::click(rechts(1));
        QCOMPARE(kaderkleur(), colour(rood));
        click("cmdkies");
        verwachtKiezen(false);
    }

    void sameNumber()
    {
        trek(7, 3);
        testkit::click(links(3));
        testkit::click(rechts(4));
        QCOMPARE(zichtbarePoppen().size(), 1);
        click("cmdallesweg");
        QCOMPARE(zichtbareGetalknoppen(), QList<int>{7});
        QCOMPARE(rij("imgboltotaal"), beeld(7));
        QCOMPARE(lbl("lblhint")->text(), QStringLiteral("7"));
        QCOMPARE(rij("imgbol"), beeld(0));
        QCOMPARE(rij("imgbolrest"), beeld(0));
        QCOMPARE(zichtbarePoppen(), QList<int>{});
        for (const char* l : {"lblgetal1", "lblgetal2", "lblstartgetal", "lblsplits1", "lblsplits2", "lblmult1", "lblmult2"})
            QVERIFY2(lbl(l)->text().isEmpty(), l);
        for (const char* l : {"Line1", "Line2", "Line3", "Line4", "lblplus2", "lblsom1", "cmdstop", "cmdkies", "cmdallesweg"})
            QVERIFY2(!zichtbaar(QString::fromLatin1(l)), l);
        verwacht({colour(lichtgeel), colour(lichtgeel), colour(zwart), colour(zwart), false, colour(kader)});

        scriptRandom({0.0});
        click(knop(7));
        QCOMPARE(lbl("lblmult1")->text(), QStringLiteral("0"));
        QCOMPARE(rij("imgbolrest"), beeld(7));
        QCOMPARE(zichtbareKnoppen(links), QString(8, u'x') + QString(3, u'-'));
    }

    // For 4 only, "zelfde cijfer oefenen" is there while the split is under way.
    void fourStartsAgainMidSplit()
    {
        trek(4, 1);
        click("cmdallesweg");
        QCOMPARE(zichtbareGetalknoppen(), QList<int>{4});
        QCOMPARE(rij("imgboltotaal"), beeld(4));
        QCOMPARE(rij("imgbol"), beeld(0));
        QCOMPARE(zichtbareKnoppen(links), QString(11, u'-'));

        trekMet(4, 3);
        testkit::click(links(0));
        QVERIFY(zichtbaar("cmdallesweg"));
        QVERIFY(zichtbaar("lineongelijk1"));
        click("cmdallesweg");
        QCOMPARE(zichtbareGetalknoppen(), QList<int>{4});
        QCOMPARE(zichtbareKnoppen(rechts), QString(11, u'-'));
        verwacht({colour(lichtgeel), colour(lichtgeel), colour(zwart), colour(zwart), false, colour(kader)});
        QVERIFY(!zichtbaar("lblgelijk1"));
        QVERIFY(!zichtbaar("cmdstop"));
    }

    // Once a number is chosen the way out comes back only with an answered
    // split; it leaves the window clean, and a later visit finds the number
    // pictures without the way out, where the window was.
    void leavingAndComingBack()
    {
        trek(5, 1);
        QVERIFY(!zichtbaar("cmdstop"));
        testkit::click(links(1));
        QVERIFY(!zichtbaar("cmdstop"));
        testkit::click(rechts(4));
        QVERIFY(zichtbaar("cmdstop"));

        testkit::WindowLog log({venster, "frmkiesbasis", "MDIForm2"});
        click("cmdstop");
        QCOMPARE(log.entries, (QStringList{"show frmkiesbasis", "hide frmsplits1"}));
        QVERIFY(!testkit::enabled("MDIForm2"));

        win()->move(10, 20);
        const QPoint plaats = win()->pos();
        testkit::click("frmkiesbasis", "cmdsplits1");
        testkit::settle();
        QVERIFY(testkit::shown(venster));
        QCOMPARE(win()->pos(), plaats);
        verwachtKiezen(false);
    }
};

QTEST_MAIN(Splits1Test)
#include "test_splits1.moc"
