// Comparing two loose groups with sacks: the draw, the six sacks' verdicts,
// the sign drawn large, the car and the stop, and what a visit keeps.
#include <QtTest>
#include <cmath>

#include "common/colours.h"
#include "common/random.h"
#include "common/registry.h"
#include "common/twips.h"
#include "common/widgets.h"
#include "common/window.h"
#include "testkit.h"

using namespace rekenbord;

namespace {

const char* const venster = "frmgrootklein";
const double justBelowOne = std::nextafter(1.0, 0.0);
constexpr Bgr teal = 0x808000;

QWidget* win() { return testkit::window(venster); }
template <class T = QWidget>
T* ctl(const QString& name) { return testkit::control<T>(venster, name); }
QLabel* lblles() { return ctl<QLabel>("lblles"); }
Bgr achter() { return bgrOf(lblles()->palette().color(QPalette::Window)); }
void klik(const QString& name) { testkit::click(ctl(name)); }

const QStringList klikzakken{"imgklikgrootlinks", "imgklikgelijklinks", "imgklikkleinlinks",
                             "imgklikkleinrechts", "imgklikgelijkrechts", "imgklikgrootrechts"};
const QStringList uitslag{"imggrootlinks", "imgkleinrechts", "imggrootrechts", "imgkleinlinks",
                          "linegrootlinks1", "linegrootlinks2", "linegrootrechts1", "linegrootrechts2",
                          "linegelijkup", "linegelijkdown"};

// The controls of a list that are on screen.
QStringList zichtbaar(const QStringList& names)
{
    QStringList shown;
    for (const QString& n : names)
        if (ctl(n)->isVisible())
            shown << n;
    return shown;
}

QList<int> getalknoppen()
{
    QList<int> shown;
    for (int n = 3; n <= 10; ++n)
        if (ctl(QStringLiteral("cmd%1").arg(n))->isVisible())
            shown << n;
    return shown;
}
const QList<int> alleGetalknoppen{3, 4, 5, 6, 7, 8, 9, 10};

// The figures on screen as a row of 20: x shown, - hidden.
QString figuren()
{
    QString s;
    for (int i = 0; i < 20; ++i)
        s += ctl(indexed("imgwaarde", i))->isVisible() ? u'x' : u'-';
    return s;
}
QString groepen(int links, int rechts)
{
    return QString(links, u'x') + QString(10 - links, u'-') + QString(rechts, u'x') + QString(10 - rechts, u'-');
}

void open()
{
    showWindow("frmkiesbasis");
    testkit::click("frmkiesbasis", "cmdTE");
    QVERIFY(testkit::shown(venster));
}

// The generator value that makes a draw of 1..n-1 give k.
double voor(int n, int k) { return (k - 0.5) / (n - 1); }

// Getalknop n draws a on the left and b on the right.
void trek(int n, int a, int b)
{
    scriptRandom({voor(n, a), voor(n, b)});
    klik(QStringLiteral("cmd%1").arg(n));
    scriptRandom({});
    QCOMPARE(figuren(), groepen(a, b));
}

void verwachtKiezen()
{
    QCOMPARE(getalknoppen(), alleGetalknoppen);
    QCOMPARE(figuren(), groepen(0, 0));
    QCOMPARE(zichtbaar(klikzakken), QStringList{});
    QCOMPARE(zichtbaar(uitslag), QStringList{});
    QCOMPARE(lblles()->text(), QString());
    QCOMPARE(achter(), teal);
}

// The child leaves with the stop and comes back through the board.
void wegEnTerug()
{
    klik("cmdstop");
    QVERIFY(!testkit::shown(venster));
    testkit::click("frmkiesbasis", "cmdTE");
    QVERIFY(testkit::shown(venster));
}

} // namespace

class GrootkleinTest : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        testkit::startFresh();
        open();
    }

    void firstShowing()
    {
        QCOMPARE(win()->windowTitle(), QStringLiteral("GETALLEN VERGELIJKEN : groter, kleiner, gelijk"));
        QCOMPARE(win()->size(), pxSize(11880, 7920));
        QVERIFY(testkit::centred(win()));
        verwachtKiezen();
        QVERIFY(ctl("shpmidden")->isVisible());
        QVERIFY(ctl("cmdnieuw")->isVisible());
        QVERIFY(ctl("cmdstop")->isVisible());
        QCOMPARE(ctl("cmdnieuw")->toolTip(), QStringLiteral("nieuw"));
        QCOMPARE(ctl("cmdstop")->toolTip(), QStringLiteral("nieuw"));
        for (int n = 3; n <= 10; ++n)
            QCOMPARE(ctl<QPushButton>(QStringLiteral("cmd%1").arg(n))->text(), QString::number(n));
    }

    // Over many draws with the real generator: both counts stay in 1..n-1,
    // every count of the range comes on each side, and each group shows
    // exactly that many figures at the lowest places of its frame.
    void drawRule_data()
    {
        QTest::addColumn<int>("n");
        for (int n = 3; n <= 10; ++n)
            QTest::addRow("%d", n) << n;
    }
    void drawRule()
    {
        QFETCH(int, n);
        QSet<int> links, rechts, verschil;
        for (int draw = 0; draw < 300; ++draw) {
            klik(QStringLiteral("cmd%1").arg(n));
            const QString f = figuren();
            const int a = int(f.left(10).count(u'x'));
            const int b = int(f.mid(10).count(u'x'));
            QVERIFY(a >= 1 && a <= n - 1);
            QVERIFY(b >= 1 && b <= n - 1);
            QCOMPARE(f, groepen(a, b));
            QCOMPARE(getalknoppen(), QList<int>{});
            QCOMPARE(zichtbaar(klikzakken), klikzakken);
            links << a;
            rechts << b;
            verschil << (a > b) - (a < b);
            klik("cmdnieuw");
        }
        QCOMPARE(links.size(), n - 1);
        QCOMPARE(rechts.size(), n - 1);
        QCOMPARE(verschil.size(), 3); // more, less and equal all come
    }

    // The second count is drawn from the same generator, not reseeded; the
    // ends of the range: the least value gives 1, the greatest n - 1.
    void drawEnds()
    {
        scriptRandom({0.0, justBelowOne});
        klik("cmd10");
        QCOMPARE(figuren(), groepen(1, 9));
        klik("cmdnieuw");
        scriptRandom({justBelowOne, 0.0});
        klik("cmd3");
        QCOMPARE(figuren(), groepen(2, 1));
        scriptRandom({});
    }

    void verdicts_data()
    {
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::addColumn<QString>("zak");
        QTest::addColumn<bool>("juist");
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QStringList>("teken"); // what a right choice draws

        const QStringList groter{"imggrootlinks", "imgkleinrechts", "linegrootlinks1", "linegrootlinks2"};
        const QStringList kleiner{"imggrootrechts", "imgkleinlinks", "linegrootrechts1", "linegrootrechts2"};
        const QStringList gelijk{"linegelijkup", "linegelijkdown"};
        const QStringList niets;
        // a > b
        QTest::newRow("7>3 big left") << 7 << 3 << "imgklikgrootlinks" << true << "7 > 3" << groter;
        QTest::newRow("7>3 small right") << 7 << 3 << "imgklikkleinrechts" << true << "7 > 3" << groter;
        QTest::newRow("7>3 big right") << 7 << 3 << "imgklikgrootrechts" << false << "7 > 3" << niets;
        QTest::newRow("7>3 small left") << 7 << 3 << "imgklikkleinlinks" << false << "7 > 3" << niets;
        QTest::newRow("7>3 middle left") << 7 << 3 << "imgklikgelijklinks" << false << "7 > 3" << niets;
        QTest::newRow("7>3 middle right") << 7 << 3 << "imgklikgelijkrechts" << false << "7 > 3" << niets;
        // a < b
        QTest::newRow("2<9 big right") << 2 << 9 << "imgklikgrootrechts" << true << "2 < 9" << kleiner;
        QTest::newRow("2<9 small left") << 2 << 9 << "imgklikkleinlinks" << true << "2 < 9" << kleiner;
        QTest::newRow("2<9 big left") << 2 << 9 << "imgklikgrootlinks" << false << "2 < 9" << niets;
        QTest::newRow("2<9 small right") << 2 << 9 << "imgklikkleinrechts" << false << "2 < 9" << niets;
        QTest::newRow("2<9 middle left") << 2 << 9 << "imgklikgelijklinks" << false << "2 < 9" << niets;
        // a = b
        QTest::newRow("4=4 middle left") << 4 << 4 << "imgklikgelijklinks" << true << "4 = 4" << gelijk;
        QTest::newRow("4=4 middle right") << 4 << 4 << "imgklikgelijkrechts" << true << "4 = 4" << gelijk;
        QTest::newRow("4=4 big left") << 4 << 4 << "imgklikgrootlinks" << false << "4 = 4" << niets;
        QTest::newRow("4=4 small left") << 4 << 4 << "imgklikkleinlinks" << false << "4 = 4" << niets;
        QTest::newRow("4=4 big right") << 4 << 4 << "imgklikgrootrechts" << false << "4 = 4" << niets;
        QTest::newRow("4=4 small right") << 4 << 4 << "imgklikkleinrechts" << false << "4 = 4" << niets;
    }
    // A right sack draws the sign between a big and a small sack (or over
    // the middle ones) and keeps the figures; a wrong one takes everything
    // away and writes the true comparison on red.
    void verdicts()
    {
        QFETCH(int, a);
        QFETCH(int, b);
        QFETCH(QString, zak);
        QFETCH(bool, juist);
        QFETCH(QString, tekst);
        QFETCH(QStringList, teken);
        trek(10, a, b);
        klik(zak);

        QCOMPARE(lblles()->text(), tekst);
        QCOMPARE(achter(), juist ? teal : kleurfout);
        QCOMPARE(figuren(), juist ? groepen(a, b) : groepen(0, 0));
        QCOMPARE(zichtbaar(uitslag), teken);
        const QStringList middenzakken{"imgklikgelijklinks", "imgklikgelijkrechts"};
        QCOMPARE(zichtbaar(klikzakken), juist && a == b ? middenzakken : QStringList{});
        QVERIFY(!ctl("shpmidden")->isVisible());
        QCOMPARE(getalknoppen(), QList<int>{});
        QVERIFY(ctl("cmdnieuw")->isVisible());
        QVERIFY(ctl("cmdstop")->isVisible());
    }

    // After a right "equal" the middle sacks stay and repeat the verdict.
    void equalAgain()
    {
        trek(6, 3, 3);
        klik("imgklikgelijkrechts");
        klik("imgklikgelijklinks");
        QCOMPARE(lblles()->text(), QStringLiteral("3 = 3"));
        QCOMPARE(achter(), teal);
        QCOMPARE(zichtbaar(uitslag), (QStringList{"linegelijkup", "linegelijkdown"}));
        QCOMPARE(figuren(), groepen(3, 3));
    }

    // Where the sacks lie on screen, the sack itself takes the click: the
    // strokes of the signs let it through.
    void sacksTakeTheirClicks()
    {
        trek(10, 5, 5);
        for (const QString& zak : klikzakken) {
            QWidget* z = ctl(zak);
            QCOMPARE(win()->childAt(z->geometry().center()), z);
        }
        klik("imgklikgelijklinks");
        for (const char* zak : {"imgklikgelijklinks", "imgklikgelijkrechts"})
            QCOMPARE(win()->childAt(ctl(zak)->geometry().center()), ctl(zak));
        // The drawn sacks have their pictures' sizes.
        QCOMPARE(ctl<QLabel>("imgklikgrootlinks")->pixmap().size(), QSize(129, 152));
        QCOMPARE(ctl<QLabel>("imgklikgelijklinks")->pixmap().size(), QSize(86, 102));
        QCOMPARE(ctl<QLabel>("imgklikkleinlinks")->pixmap().size(), QSize(43, 51));
    }

    // The car starts over from every state; the divider it leaves alone.
    void car_data()
    {
        QTest::addColumn<QString>("zak"); // empty: the car during comparing
        QTest::addColumn<bool>("divider");
        QTest::newRow("comparing") << QString() << true;
        QTest::newRow("right") << "imgklikgrootlinks" << false;
        QTest::newRow("wrong") << "imgklikgrootrechts" << false;
    }
    void car()
    {
        QFETCH(QString, zak);
        QFETCH(bool, divider);
        trek(8, 5, 2);
        if (!zak.isEmpty())
            klik(zak);
        klik("cmdnieuw");
        verwachtKiezen();
        QCOMPARE(ctl("shpmidden")->isVisible(), divider);
        trek(8, 1, 7);
        QVERIFY(ctl("shpmidden")->isVisible());
    }

    // The stop takes the figures away, hides the window and then shows the
    // board; the main window stays locked.
    void stop()
    {
        trek(5, 2, 3);
        testkit::WindowLog log({venster, "frmkiesbasis", "MDIForm2"});
        klik("cmdstop");
        QCOMPARE(log.entries, (QStringList{"hide frmgrootklein", "show frmkiesbasis"}));
        QCOMPARE(figuren(), groepen(0, 0));
        QVERIFY(!testkit::enabled("MDIForm2"));
    }

    // Coming back clears the sacks and the result; the getalknoppen stay as
    // they were, so after leaving mid-exercise only the car leads on.
    void comingBack_data()
    {
        QTest::addColumn<QString>("zak"); // empty: left while comparing
        QTest::addColumn<Bgr>("label");
        QTest::newRow("comparing") << QString() << teal;
        QTest::newRow("right") << "imgklikkleinlinks" << teal;
        QTest::newRow("wrong") << "imgklikgelijklinks" << kleurfout;
    }
    void comingBack()
    {
        QFETCH(QString, zak);
        QFETCH(Bgr, label);
        trek(9, 2, 6);
        if (!zak.isEmpty())
            klik(zak);
        wegEnTerug();
        QCOMPARE(getalknoppen(), QList<int>{});
        QCOMPARE(figuren(), groepen(0, 0));
        QCOMPARE(zichtbaar(klikzakken), QStringList{});
        QCOMPARE(zichtbaar(uitslag), QStringList{});
        QCOMPARE(lblles()->text(), QString());
        QCOMPARE(achter(), label);
        QVERIFY(ctl("cmdnieuw")->isVisible());
        QVERIFY(ctl("cmdstop")->isVisible());
        klik("cmdnieuw");
        verwachtKiezen();
    }

    // A visit that leaves while choosing comes back choosing.
    void comingBackWhileChoosing()
    {
        wegEnTerug();
        verwachtKiezen();
        QVERIFY(ctl("shpmidden")->isVisible());
    }

    // Centred at the first showing only: a window moved away stays where it is.
    void centredOnce()
    {
        win()->move(0, 0);
        wegEnTerug();
        testkit::settle();
        QCOMPARE(win()->pos(), QPoint(0, 0));
    }
};

QTEST_MAIN(GrootkleinTest)
#include "test_grootklein.moc"
