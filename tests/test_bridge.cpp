// Bridge over ten, adding and taking away: every pair through both steps,
// counting the figures the child can see, the lesson texts, and a fresh start
// at every visit.
#include <QGroupBox>
#include <QtTest>

#include "common/colours.h"
#include "common/pictures.h"
#include "common/registry.h"
#include "common/twips.h"
#include "testkit.h"

using namespace rekenbord;

namespace {

// Object name of the addition window; isPlus and every branch on `name == plus` use this text to
// choose addition behaviour.
const char* const plus = "frmbrug";
// Object name of the subtraction window; any name that is not plus takes the subtraction branches.
const char* const min = "frmbrugmin";

// Compares contents, not pointers, because tests built from data rows pass a `constData()` copy of
// the name rather than these constants.
bool isPlus(const char* w) { return qstrcmp(w, plus) == 0; }
QWidget* win(const char* w) { return testkit::window(w); }
QLabel* lbl(const char* w, const char* name) { return testkit::control<QLabel>(w, QString::fromLatin1(name)); }
QPushButton* btn(const char* w, const QString& name) { return testkit::control<QPushButton>(w, name); }
QString text(const char* w, const char* name) { return lbl(w, name)->text(); }
bool isShown(const char* w, const QString& name) { return testkit::control(w, name)->isVisible(); }
// Place i is label `imgwaarde(i)`. Indices 0 to 19 cover both frames, so places() reads them as
// one twenty-character row.
QLabel* place(const char* w, int i) { return lbl(w, qPrintable(QStringLiteral("imgwaarde(%1)").arg(i))); }
// Counter i is label `imgtel(i)`, the figure that sits on the heap before it moves into a place.
QLabel* counter(const char* w, int i) { return lbl(w, qPrintable(QStringLiteral("imgtel(%1)").arg(i))); }

void enter(const char* w)
{
    // The addition window is opened from the board by `cmdoefenbrugmin` and the subtraction window
    // by `cmdtien`. Then the window must be shown and the board hidden.
    testkit::click(btn("frmkiesbasis", QString::fromLatin1(isPlus(w) ? "cmdoefenbrugmin" : "cmdtien")));
    QVERIFY(testkit::shown(w));
    QVERIFY(!testkit::shown("frmkiesbasis"));
}

// The first-number button whose caption is n.
void chooseFirst(const char* w, int n) { testkit::click(btn(w, QStringLiteral("cmd%1").arg(isPlus(w) ? n : 20 - n))); }
// Second-number button `cmd<b>b` carries caption b and shares its spot with `cmd<b>`. In
// subtraction, chooseFirst maps the number n to button `cmd<20-n>`, so 13 clicks cmd7, whose
// caption is "13".
void chooseSecond(const char* w, int b) { testkit::click(btn(w, QStringLiteral("cmd%1b").arg(b))); }

// The places of both frames that show a figure: "#" shown, "." empty.
QString places(const char* w)
{
    QString s;
    // The string has one character per place, in index order. Position i stands for place i.
    for (int i = 0; i < 20; ++i)
        s += place(w, i)->isVisible() ? u'#' : u'.';
    return s;
}
// Expected pattern when exactly the first n places show: first(13) is thirteen '#' and seven '.',
// and first(0) is all dots.
QString first(int n) { return QString(n, u'#') + QString(20 - n, u'.'); }

QList<int> heap(const char* w)
{
    QList<int> shown;
    // Gives the indices of visible counters in ascending order, which the tests compare against
    // range() lists.
    for (int i = 0; i < 20; ++i)
        if (counter(w, i)->isVisible())
            shown << i;
    return shown;
}
QList<int> range(int from, int to)
{
    QList<int> l;
    // Both ends are inclusive. When from > to the list is empty, so range(10, 9 + r) with r = 1
    // gives just {10}.
    for (int i = from; i <= to; ++i)
        l << i;
    return l;
}

// The figures a child can count: places and counters that are shown and not
// covered by anything in front of them.
int seen(const char* w)
{
    QWidget* window = win(w);
    int n = 0;
    // Each of the twenty indices is checked twice, once for its place and once for its counter, so
    // at most forty figures can count.
    for (int i = 0; i < 20; ++i)
        for (QLabel* f : {place(w, i), counter(w, i)})
            if (f->isVisible() && window->childAt(f->mapTo(window, f->rect().center())) == f)
                ++n;
    return n;
}

// The second numbers offered, and whether any first-number button shows.
QList<int> offered(const char* w)
{
    QList<int> l;
    // Only the eight second-number buttons cmd2b to cmd9b are looked at.
    for (int b = 2; b <= 9; ++b)
        if (isShown(w, QStringLiteral("cmd%1b").arg(b)))
            l << b;
    return l;
}
bool firstNumbersShown(const char* w)
{
    // True only when all eight first-number buttons show. noFirstNumbers needs all eight hidden,
    // so a mixed state fails both checks.
    for (int n = 2; n <= 9; ++n)
        if (!isShown(w, QStringLiteral("cmd%1").arg(n)))
            return false;
    return true;
}
bool noFirstNumbers(const char* w)
{
    for (int n = 2; n <= 9; ++n)
        if (isShown(w, QStringLiteral("cmd%1").arg(n)))
            return false;
    return true;
}
// The choosing prompt counts as present only when its label, arrow image and shape all show.
bool prompt(const char* w) { return isShown(w, "LBLKIES") && isShown(w, "imgkies") && isShown(w, "shpkies"); }

// Background colour of the first-ten group box. The tests expect grey 0xC0C0C0 at rest and
// 0x0080FF while the first ten is highlighted.
QColor eersteTien(const char* w) { return testkit::control<QGroupBox>(w, "Frame1")->palette().color(QPalette::Window); }

// The start state as every entry, every activation and START leave it.
void verifyStart(const char* w)
{
    // No place shows, all twenty counters sit on the heap, and every one of them is uncovered.
    QCOMPARE(places(w), first(0));
    QCOMPARE(heap(w), range(0, 19));
    QCOMPARE(seen(w), 20);
    QVERIFY(firstNumbersShown(w));
    QVERIFY(offered(w).isEmpty());
    QVERIFY(prompt(w));
    // All result and split labels, including the lesson text, must be empty. QVERIFY2 reports
    // which label failed.
    for (const char* l : {"lblgetal1", "lblgetal2", "lblgetal1b", "lblbijtel1", "lblbijtel2", "lbltotaal", "lblbij1b",
                          "lblbij2b", "lblbij2", "lblles"})
        QVERIFY2(text(w, l).isEmpty(), l);
    // Step buttons, START, the bridge picture and the lesson widgets are all hidden. STOP stays
    // visible, as checked below.
    for (const char* c : {"cmdvulaan10", "cmdvulaanrest", "cmdnieuw", "lblbij1", "imgbrug", "lbltien", "lbltienb",
                          "lblles", "lblbruga", "imgappel"})
        QVERIFY2(!isShown(w, c), c);
    QCOMPARE(eersteTien(w), colour(0xC0C0C0));
    QVERIFY(isShown(w, "cmdstop"));
    // Centring is part of the start state, so a window the child moved must come back centred.
    QVERIFY(testkit::centred(win(w)));
}

} // namespace

class BridgeTest : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        // Runs before every test function and every data row, so each row starts from a fresh
        // program.
        testkit::startFresh();
        // Passes the opening window so that the board `frmkiesbasis`, from which enter() clicks,
        // can be used.
        testkit::click(btn("frmmecenaat1", "cmdkombinnen"));
    }

    void layout_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QStringList>("firstNumbers"); // the captions of cmd2 .. cmd9
        // The two captions differ in spacing before the colon, and the comparison is exact.
        QTest::newRow("plus") << plus << "Brug over de tien : optellen"
                              << QStringList{"2", "3", "4", "5", "6", "7", "8", "9"};
        // Subtraction first numbers run 18 down to 11 across cmd2 to cmd9. This is the 20 − n
        // mapping that chooseFirst relies on.
        QTest::newRow("min") << min << "Brug over de tien: aftrekken"
                             << QStringList{"18", "17", "16", "15", "14", "13", "12", "11"};
    }
    void layout()
    {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QStringList, firstNumbers);
        // The byte array is kept in a named local so that w stays valid for the whole test.
        const QByteArray n = name.toLatin1();
        const char* w = n.constData();
        enter(w);
        verifyStart(w);
        QCOMPARE(win(w)->windowTitle(), caption);
        // The window size is given in twips and converted to pixels with pxSize.
        QCOMPARE(win(w)->size(), pxSize(11880, 7935));
        // The number row: a first and a second number share each spot, read
        // from left to right.
        for (int k = 2; k <= 9; ++k) {
            // Spots step 840 twips to the right. k = 2 starts at 240 and k = 9 at 240 + 840·7 =
            // 6120, all at height 5640 and 615 × 375 in size.
            const QRect spot = Twips{240 + 840 * (k - 2), 5640, 615, 375}.pixels();
            QCOMPARE(btn(w, QStringLiteral("cmd%1").arg(k))->geometry(), spot);
            QCOMPARE(btn(w, QStringLiteral("cmd%1").arg(k))->text(), firstNumbers[k - 2]);
            QCOMPARE(btn(w, QStringLiteral("cmd%1b").arg(k))->geometry(), spot);
            QCOMPARE(btn(w, QStringLiteral("cmd%1b").arg(k))->text(), QString::number(k));
        }
        QCOMPARE(text(w, "lbltienb"), QStringLiteral("10 "));
        QCOMPARE(text(w, "lbltien"), QStringLiteral("10 = VOL"));
        QCOMPARE(text(w, "LBLKIES"), QStringLiteral("KIES 2 getallen"));
        QCOMPARE(testkit::control<QGroupBox>(w, "Frame1")->title(), QStringLiteral("Eerste tien"));
        QCOMPARE(testkit::control<QGroupBox>(w, "Frame2")->title(), QStringLiteral("Tweede tien"));
        const QString sign = name == plus ? "+" : "-";
        for (const char* l : {"lblplus", "lblplusb", "lblplusc"})
            QCOMPARE(text(w, l), sign);
        // Only the addition window has a tooltip on the fill-to-ten button. In subtraction it must
        // be empty.
        QCOMPARE(btn(w, "cmdvulaan10")->toolTip(), name == plus ? QStringLiteral("aanvullen tot 10") : QString());
        QCOMPARE(btn(w, "cmdstop")->toolTip(), QStringLiteral("STOP"));
        QCOMPARE(btn(w, "cmdnieuw")->toolTip(), QStringLiteral("START"));
        // The figures: counter k shows the head of place k, but in the
        // subtraction place 9 has a drawing of its own.
        for (int k = 0; k < 20; ++k) {
            if (name == min && k == 9)
                continue;
            QCOMPARE(counter(w, k)->pixmap().toImage(), place(w, k)->pixmap().toImage());
        }
        // Place 9 uses "figuurtje 1" in addition and "figuurtje 1b" in subtraction, while counter
        // 9 uses "figuurtje 1" in both.
        QCOMPARE(place(w, 9)->pixmap().toImage(), picture(name == plus ? "figuurtje 1" : "figuurtje 1b").toImage());
        QCOMPARE(counter(w, 9)->pixmap().toImage(), picture("figuurtje 1").toImage());
        QCOMPARE(lbl(w, "imgkies")->pixmap().toImage(), picture("pijl 3D links").toImage());
        QCOMPARE(place(w, 0)->pixmap().toImage(), place(w, 19)->pixmap().toImage());
    }

    void additionPairs_data()
    {
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        // Only pairs that cross ten: b starts at 11 − a, so a + b ≥ 11. That gives 1 + 2 + … + 8 =
        // 36 rows, from 2 + 9 up to 9 + 2 … 9 + 9.
        for (int a = 2; a <= 9; ++a)
            for (int b = 11 - a; b <= 9; ++b)
                QTest::addRow("%d + %d", a, b) << a << b;
    }
    void additionPairs()
    {
        QFETCH(int, a);
        QFETCH(int, b);
        const char* w = plus;
        // v is the part of b that fills the first ten and r is the rest that goes into the second
        // ten. For 7 + 5, v = 3 and r = 2.
        const int v = 10 - a, r = a + b - 10;
        // The counters the heap keeps once b is chosen, whatever a was.
        const QList<int> heapAfterB[10] = {{}, {}, range(9, 10), range(8, 10), range(7, 10), range(6, 10),
                                           range(6, 11), range(2, 8), range(2, 9), range(2, 10)};
        enter(w);

        chooseFirst(w, a);
        QCOMPARE(places(w), first(a));
        // The a figures in the first ten left the heap: still twenty in all.
        QCOMPARE(heap(w), range(a, 19));
        QCOMPARE(seen(w), 20);
        // Only second numbers that cross ten are offered. For a = 7 that is 4 to 9.
        QCOMPARE(offered(w), range(11 - a, 9));
        QVERIFY(noFirstNumbers(w));
        QVERIFY(prompt(w));
        QCOMPARE(text(w, "lblgetal1"), QString::number(a));

        chooseSecond(w, b);
        QCOMPARE(places(w), first(a));
        QCOMPARE(heap(w), heapAfterB[b]);
        // The a placed figures plus the b counters left on the heap. The other counters are hidden
        // or covered.
        QCOMPARE(seen(w), a + b);
        QVERIFY(offered(w).isEmpty() && noFirstNumbers(w) && !prompt(w));
        QCOMPARE(text(w, "lblgetal2"), QString::number(b));
        QCOMPARE(text(w, "lblbij1"), QString::number(v));
        QCOMPARE(text(w, "lblbij1b"), QString::number(v));
        QCOMPARE(text(w, "lblbij2"), QString::number(r));
        QCOMPARE(text(w, "lblbij2b"), QString::number(r));
        QVERIFY(isShown(w, "lblbij1") && isShown(w, "lblbij2") && isShown(w, "imgbrug"));
        QVERIFY(btn(w, "cmdvulaan10")->isVisible() && btn(w, "cmdvulaan10")->isEnabled());
        // The rest step is shown but disabled until the fill-to-ten step has run.
        QVERIFY(btn(w, "cmdvulaanrest")->isVisible() && !btn(w, "cmdvulaanrest")->isEnabled());
        // The waiting step takes no click.
        QTest::mouseClick(btn(w, "cmdvulaanrest"), Qt::LeftButton);
        QCOMPARE(places(w), first(a));

        // The first step fills the first ten. v counters leave the heap and r remain at indices 10
        // to 9 + r; for 7 + 5 that is {10, 11}.
        testkit::click(btn(w, "cmdvulaan10"));
        QCOMPARE(places(w), first(10));
        QCOMPARE(heap(w), range(10, 9 + r));
        QCOMPARE(seen(w), a + b);
        QCOMPARE(text(w, "lblgetal1b"), QString::number(a));
        QCOMPARE(text(w, "lblbijtel1"), QString::number(v));
        QVERIFY(text(w, "lblbijtel2").isEmpty() && text(w, "lbltotaal").isEmpty());
        QVERIFY(isShown(w, "lbltien") && isShown(w, "lbltienb") && !isShown(w, "lblbij1") && isShown(w, "lblbij2"));
        QCOMPARE(eersteTien(w), colour(0x0080FF));
        QVERIFY(!isShown(w, "cmdvulaan10") && btn(w, "cmdvulaanrest")->isEnabled());

        // The second step moves the remaining r figures into the second ten, so places show a + b
        // and the heap is empty.
        testkit::click(btn(w, "cmdvulaanrest"));
        QCOMPARE(places(w), first(10 + r));
        QVERIFY(heap(w).isEmpty());
        QCOMPARE(seen(w), a + b);
        QCOMPARE(text(w, "lblbijtel2"), QString::number(r));
        QCOMPARE(text(w, "lbltotaal"), QString::number(a + b));
        QVERIFY(!isShown(w, "cmdvulaanrest") && !isShown(w, "lblbij2"));
        QVERIFY(isShown(w, "lblles") && isShown(w, "cmdnieuw") && isShown(w, "cmdstop"));
        // Only the closing sentence with the sum is checked here. lessonText compares the full
        // text.
        QVERIFY(text(w, "lblles").endsWith(QStringLiteral(" De som is %1 . ").arg(a + b)));
        QCOMPARE(eersteTien(w), colour(0x0080FF));
    }

    void subtractionPairs_data()
    {
        QTest::addColumn<int>("m");
        QTest::addColumn<int>("b");
        // b runs from m − 9 to 9, so b always exceeds the units of m and the subtraction crosses
        // ten. That gives 8 + 7 + … + 1 = 36 rows.
        for (int m = 11; m <= 18; ++m)
            for (int b = m - 9; b <= 9; ++b)
                QTest::addRow("%d - %d", m, b) << m << b;
    }
    void subtractionPairs()
    {
        QFETCH(int, m);
        QFETCH(int, b);
        const char* w = min;
        // a is the units of m, r is what must still come out of the first ten, and d is the
        // result. For 14 − 7: a = 4, r = 3, d = 7.
        const int a = m - 10, r = b - a, d = m - b;
        // The counters that the units of m become when they leave the second ten.
        const QList<int> taken = QList<int>{10, 11, 12, 14, 15, 16, 17, 18}.first(a);
        enter(w);

        chooseFirst(w, m);
        QCOMPARE(places(w), first(m));
        QVERIFY(heap(w).isEmpty());
        QCOMPARE(seen(w), m);
        QCOMPARE(offered(w), range(m - 9, 9));
        QVERIFY(noFirstNumbers(w));
        QVERIFY(prompt(w));
        // Unlike addition, the first ten is highlighted and "10 = VOL" shows as soon as the first
        // number is chosen.
        QCOMPARE(eersteTien(w), colour(0x0080FF));
        QVERIFY(isShown(w, "lbltien"));
        QCOMPARE(text(w, "lblgetal1"), QString::number(m));

        chooseSecond(w, b);
        QCOMPARE(places(w), first(m));
        QVERIFY(heap(w).isEmpty());
        QCOMPARE(seen(w), m);
        QVERIFY(offered(w).isEmpty() && noFirstNumbers(w) && !prompt(w));
        QCOMPARE(text(w, "lblgetal2"), QString::number(b));
        // The split labels are filled the other way round from addition: lblbij2 and lblbij1b hold
        // the units a, and lblbij1 and lblbij2b hold the rest r.
        QCOMPARE(text(w, "lblbij2"), QString::number(a));
        QCOMPARE(text(w, "lblbij1b"), QString::number(a));
        QCOMPARE(text(w, "lblbij1"), QString::number(r));
        QCOMPARE(text(w, "lblbij2b"), QString::number(r));
        QVERIFY(isShown(w, "lblbij1") && isShown(w, "lblbij2") && isShown(w, "imgbrug"));
        // The question-mark image shows only when the number taken away is 9.
        QCOMPARE(isShown(w, "imgvraag"), b == 9);
        // In subtraction the step order is reversed: the units step cmdvulaanrest comes first, and
        // cmdvulaan10 stays disabled and ignores the click below.
        QVERIFY(btn(w, "cmdvulaanrest")->isVisible() && btn(w, "cmdvulaanrest")->isEnabled());
        QVERIFY(btn(w, "cmdvulaan10")->isVisible() && !btn(w, "cmdvulaan10")->isEnabled());
        QTest::mouseClick(btn(w, "cmdvulaan10"), Qt::LeftButton);
        QCOMPARE(places(w), first(m));

        // Removing the units leaves the full first ten. The a units move to the heap, so all m
        // figures can still be counted.
        testkit::click(btn(w, "cmdvulaanrest"));
        QCOMPARE(places(w), first(10));
        QCOMPARE(heap(w), taken);
        QCOMPARE(seen(w), m);
        QCOMPARE(text(w, "lblgetal1b"), QString::number(m));
        QCOMPARE(text(w, "lblbijtel1"), QString::number(a));
        QVERIFY(text(w, "lblbijtel2").isEmpty() && text(w, "lbltotaal").isEmpty());
        QVERIFY(isShown(w, "lbltien") && isShown(w, "lbltienb") && !isShown(w, "lblbij2") && isShown(w, "lblbij1"));
        QVERIFY(!isShown(w, "imgvraag"));
        QCOMPARE(eersteTien(w), colour(0x0080FF));
        QVERIFY(!isShown(w, "cmdvulaanrest") && btn(w, "cmdvulaan10")->isEnabled());

        // Taking r out of the first ten leaves d places, and the first ten returns to grey.
        testkit::click(btn(w, "cmdvulaan10"));
        QCOMPARE(places(w), first(d));
        // The counters stay on the heap, but the lesson covers them.
        QCOMPARE(heap(w), taken);
        QCOMPARE(seen(w), d);
        QCOMPARE(text(w, "lblgetal1b"), QString::number(m));
        QCOMPARE(text(w, "lblbijtel1"), QString::number(a));
        QCOMPARE(text(w, "lblbijtel2"), QString::number(r));
        QCOMPARE(text(w, "lbltotaal"), QString::number(d));
        QVERIFY(!isShown(w, "lbltien") && isShown(w, "lbltienb"));
        QCOMPARE(eersteTien(w), colour(0xC0C0C0));
        QVERIFY(!isShown(w, "cmdvulaan10"));
        QVERIFY(isShown(w, "lblles") && isShown(w, "cmdnieuw") && isShown(w, "cmdstop"));
        QVERIFY(text(w, "lblles").endsWith(QStringLiteral(" Het verschil is %1 . ").arg(d)));
    }

    void lessonText_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<QString>("lesson");
        QTest::newRow("7 + 5") << plus << 7 << 5
            << "\r\n\r\n\r\n7 + 5 = ? \r\n\r\n Eerst 7 + 3\r\n dan heb je 10.  \r\n\r\n Een deel van 5\r\n"
               " moet in een tweede tien. \r\n\r\n Splits 5 . \r\n5 is 3 en 2\r\n\r\n De som is 12 . ";
        QTest::newRow("2 + 9") << plus << 2 << 9
            << "\r\n\r\n\r\n2 + 9 = ? \r\n\r\n Eerst 2 + 8\r\n dan heb je 10.  \r\n\r\n Een deel van 9\r\n"
               " moet in een tweede tien. \r\n\r\n Splits 9 . \r\n9 is 8 en 1\r\n\r\n De som is 11 . ";
        QTest::newRow("9 + 9") << plus << 9 << 9
            << "\r\n\r\n\r\n9 + 9 = ? \r\n\r\n Eerst 9 + 1\r\n dan heb je 10.  \r\n\r\n Een deel van 9\r\n"
               " moet in een tweede tien. \r\n\r\n Splits 9 . \r\n9 is 1 en 8\r\n\r\n De som is 18 . ";
        QTest::newRow("14 - 7") << min << 14 << 7
            << "\r\n\r\n\r\n14 - 7 = ?\r\n\r\n Eerst 14 -  4\r\n\r\n Er moet nog  3 weg. \r\n"
               " Je haalt 3 uit de eerste tien . \r\n\r\n Splits 7 . \r\n7 = 4 + 3  \r\n"
               " Reken 10 - 3 en dat is 7\r\n\r\n Het verschil is 7 . ";
        QTest::newRow("11 - 9") << min << 11 << 9
            << "\r\n\r\n\r\n11 - 9 = ?\r\n\r\n Eerst 11 -  1\r\n\r\n Er moet nog  8 weg. \r\n"
               " Je haalt 8 uit de eerste tien . \r\n\r\n Splits 9 . \r\n9 = 1 + 8  \r\n"
               " Reken 10 - 8 en dat is 2\r\n\r\n Het verschil is 2 . ";
        QTest::newRow("18 - 9") << min << 18 << 9
            << "\r\n\r\n\r\n18 - 9 = ?\r\n\r\n Eerst 18 -  8\r\n\r\n Er moet nog  1 weg. \r\n"
               " Je haalt 1 uit de eerste tien . \r\n\r\n Splits 9 . \r\n9 = 8 + 1  \r\n"
               " Reken 10 - 1 en dat is 9\r\n\r\n Het verschil is 9 . ";
    }
    void lessonText()
    {
        QFETCH(QString, name);
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(QString, lesson);
        const QByteArray n = name.toLatin1();
        const char* w = n.constData();
        enter(w);
        chooseFirst(w, x);
        chooseSecond(w, y);
        // The two steps are clicked in the order each window enables them: fill-to-ten first in
        // addition, the units step first in subtraction.
        testkit::click(btn(w, name == plus ? "cmdvulaan10" : "cmdvulaanrest"));
        testkit::click(btn(w, name == plus ? "cmdvulaanrest" : "cmdvulaan10"));
        QCOMPARE(text(w, "lblles"), lesson);
        // The title and the apples stand on the lesson; the buttons in front of it.
        for (const char* c : {"lblbruga", "imgappel", "cmdnieuw", "cmdstop"}) {
            QWidget* control = testkit::control(w, c);
            // Hit-testing the centre of each control must find that control, so none of them is
            // hidden behind the lesson label.
            QCOMPARE(win(w)->childAt(control->mapTo(win(w), control->rect().center())), control);
        }
        QCOMPARE(text(w, "lblbruga"), QStringLiteral("De Brug maken"));
    }

    // START after a finished exercise, the way back in from the board and a
    // click on the window after another one all start afresh and centred.
    void everyVisitStartsAfresh_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        // Both rows use 9 as the second number, so the subtraction row also raises the
        // question-mark image that is checked further on.
        QTest::newRow("plus") << plus << 4 << 9;
        QTest::newRow("min") << min << 13 << 9;
    }
    void everyVisitStartsAfresh()
    {
        QFETCH(QString, name);
        QFETCH(int, x);
        QFETCH(int, y);
        const QByteArray n = name.toLatin1();
        const char* w = n.constData();
        // The same step order as in lessonText, chosen per window.
        const QString firstStep = name == plus ? "cmdvulaan10" : "cmdvulaanrest";
        const QString secondStep = name == plus ? "cmdvulaanrest" : "cmdvulaan10";
        enter(w);
        verifyStart(w);

        chooseFirst(w, x);
        chooseSecond(w, y);
        testkit::click(btn(w, firstStep));
        testkit::click(btn(w, secondStep));
        // START after a finished exercise must bring back the full start state.
        testkit::click(btn(w, "cmdnieuw"));
        verifyStart(w);

        // Left half-way, after the first step.
        chooseFirst(w, x);
        chooseSecond(w, y);
        testkit::click(btn(w, firstStep));
        // Moving the window away first makes verifyStart's centring check prove that re-entry
        // centres it again.
        win(w)->move(0, 0);
        testkit::click(btn(w, "cmdstop"));
        QVERIFY(testkit::shown("frmkiesbasis"));
        QVERIFY(!testkit::shown(w));
        // While the board is shown after STOP, the MDIForm2 window must not be enabled.
        QVERIFY(!testkit::enabled("MDIForm2"));
        enter(w);
        verifyStart(w);

        // Left before the first step: the split labels go blank and lblbij1
        // goes, but lblbij2 keeps showing, blank, and so does the question
        // mark of the aftrekker 9, until the next first step.
        chooseFirst(w, x);
        chooseSecond(w, y);
        // STOP is clicked before either step, which leaves the residue checked below.
        testkit::click(btn(w, "cmdstop"));
        enter(w);
        verifyStart(w);
        QVERIFY(!isShown(w, "lblbij1"));
        QVERIFY(isShown(w, "lblbij2"));
        if (name == min)
            QVERIFY(isShown(w, "imgvraag"));

        // Another program window becomes active, then the child clicks the
        // bare window in the middle of an exercise.
        chooseFirst(w, x);
        chooseSecond(w, y);
        // The window is moved so that the later verifyStart also shows re-centring after the click
        // reset.
        win(w)->move(0, 0);
        showWindow("frmkiesbasis");
        testkit::settle();
        // Activating another window alone must not reset the exercise: the chosen second number is
        // still there.
        QCOMPARE(text(w, "lblgetal2"), QString::number(y));
        // A click on the bare window surface, at twips (8000, 5100) converted to pixels, resets
        // the exercise.
        QTest::mouseClick(win(w), Qt::LeftButton, Qt::NoModifier, QPoint(px(8000), px(5100)));
        testkit::settle();
        verifyStart(w);
    }
};

// Generates main() with a QApplication, since the tests drive real widgets.
QTEST_MAIN(BridgeTest)
#include "test_bridge.moc"
