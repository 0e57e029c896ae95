// Making two number images equal, by taking away (frmmingelijk) and by adding
// (frmplusgelijk): the draw of the pair, ordering, choosing the operation,
// every kind of amount with the figures a child can count and the verdict,
// and a clean start after Nieuw, STOP and a return to the window.
#include <QGroupBox>
#include <array>
#include <QRadioButton>
#include <QtTest>

#include "common/activation.h"
#include "common/colours.h"
#include "common/pictures.h"
#include "common/random.h"
#include "common/registry.h"
#include "common/twips.h"
#include "testkit.h"

using namespace rekenbord;

namespace {

const char* const minW = "frmmingelijk";
const char* const plusW = "frmplusgelijk";
const QString crlf = QStringLiteral("\r\n");

bool isMin(const QString& w) { return w == QLatin1String(minW); }
Bgr labelkleur(const QString& w) { return isMin(w) ? 0x800000 : 0xFF8080; }

QWidget* win(const QString& w) { return testkit::window(qPrintable(w)); }
template <class T = QWidget>
T* ctl(const QString& w, const QString& name) { return testkit::control<T>(win(w), name); }
QString text(const QString& w, const char* label) { return ctl<QLabel>(w, QLatin1String(label))->text(); }
bool isShown(const QString& w, const QString& name) { return ctl(w, name)->isVisible(); }
QColor back(const QString& w, const char* label)
{
    return ctl<QLabel>(w, QLatin1String(label))->palette().color(QPalette::Window);
}
QString img(int i) { return QStringLiteral("imgwaarde(%1)").arg(i); }
QString knop(bool boven, int k) { return QStringLiteral("cmd%1%2").arg(k).arg(QLatin1String(boven ? "topplus" : "neermin")); }

// The places of ten pictures from `first` on: "#" shown, "." hidden.
QString places(const QString& w, int first)
{
    QString s;
    for (int i = first; i < first + 10; ++i)
        s += isShown(w, img(i)) ? u'#' : u'.';
    return s;
}
QString image(int n) { return QString(n, u'#') + QString(10 - n, u'.'); }

int count(const QString& w, int first) { return int(places(w, first).count(u'#')); }

bool rowShown(const QString& w, bool boven)
{
    for (int k = 0; k <= 9; ++k)
        if (!isShown(w, knop(boven, k)))
            return false;
    return true;
}
bool rowHidden(const QString& w, bool boven)
{
    for (int k = 0; k <= 9; ++k)
        if (isShown(w, knop(boven, k)))
            return false;
    return true;
}

// The values that make the generator draw v in 1..9, and v in 0..8.
double een(int v) { return (v - 0.5) / 9; }
double nul(int v) { return (v + 0.5) / 9; }

void enter(const QString& w)
{
    showWindow("frmkiesbasis");
    testkit::click(testkit::control<QPushButton>("frmkiesbasis", isMin(w) ? "cmdTEmeermin" : "cmdTEvergelijk"));
    QVERIFY(testkit::shown(qPrintable(w)));
}

void startPair(const QString& w, int boven, int onder)
{
    scriptRandom({een(boven), een(onder)});
    testkit::click(ctl<QPushButton>(w, "cmdstart"));
    scriptRandom({});
}

// The number that changes: the larger when taking away, the smaller when adding.
bool bovenVerandert(const QString& w, int boven, int onder) { return isMin(w) ? boven > onder : boven < onder; }

// START, both arrows and the operation button, up to the open amount row.
void openRow(const QString& w, int boven, int onder)
{
    startPair(w, boven, onder);
    testkit::click(ctl<QPushButton>(w, "cmdpijltop"));
    testkit::click(ctl<QPushButton>(w, "cmdpijlneer"));
    testkit::click(ctl<QRadioButton>(w, bovenVerandert(w, boven, onder) ? "optplustop" : "optplusneer"));
}

// The state every entry, Nieuw and return to the window leave.
void verifyStart(const QString& w)
{
    QVERIFY(isShown(w, "cmdstart"));
    QVERIFY(isShown(w, "cmdstop"));
    QVERIFY(!isShown(w, "cmdnieuw"));
    for (int i = 0; i < 40; ++i)
        QVERIFY2(!isShown(w, img(i)), qPrintable(img(i)));
    for (const char* c : {"cmdpijltop", "cmdpijlneer", "optplustop", "optplusneer"})
        QVERIFY2(!isShown(w, QLatin1String(c)), c);
    QVERIFY(rowHidden(w, true));
    QVERIFY(rowHidden(w, false));
    for (const char* l : {"lblinfo", "lblles1", "lblles2"}) {
        QVERIFY2(text(w, l).isEmpty(), l);
        QCOMPARE(back(w, l), colour(labelkleur(w)));
    }
    QVERIFY(!ctl<QRadioButton>(w, "optplustop")->isChecked());
    QVERIFY(!ctl<QRadioButton>(w, "optplusneer")->isChecked());
}

void verifyWrong(const QString& w)
{
    QCOMPARE(text(w, "lblinfo"), crlf + " Fout ");
    QCOMPARE(text(w, "lblles1"), QStringLiteral(" Fout"));
    QCOMPARE(text(w, "lblles2"), QStringLiteral("Fout"));
    for (const char* l : {"lblinfo", "lblles1", "lblles2"})
        QCOMPARE(back(w, l), colour(kleurfout));
}

void bothWindows()
{
    QTest::addColumn<QString>("w");
    QTest::newRow("min") << QString::fromLatin1(minW);
    QTest::newRow("plus") << QString::fromLatin1(plusW);
}

} // namespace

class EqualizingTest : public QObject {
    Q_OBJECT
private slots:
    void init() { testkit::startFresh(); }

    void firstOpening_data() { bothWindows(); }
    // The window opens centred, as designed, in its start state: no loose
    // figures, although the design shows them, only START and STOP.
    void firstOpening()
    {
        QFETCH(QString, w);
        enter(w);
        QWidget* window = win(w);
        QCOMPARE(window->windowTitle(), QStringLiteral("Getalbeelden "));
        QCOMPARE(window->size(), pxSize(11880, isMin(w) ? 8040 : 7935));
        QVERIFY(testkit::centred(window));
        verifyStart(w);
        for (const char* l : {"Label1", "Label2"}) {
            QCOMPARE(text(w, l), QStringLiteral("maak gelijk  ="));
            QCOMPARE(back(w, l), colour(labelkleur(w)));
        }
        QCOMPARE(ctl<QRadioButton>(w, "optplustop")->text(), QLatin1String(isMin(w) ? "-" : "+"));
        QCOMPARE(ctl<QGroupBox>(w, "Frame1")->title(), QStringLiteral("getalbeeld"));
        for (int i = 0; i < 20; ++i)
            QVERIFY(ctl(w, QStringLiteral("shpwaarde(%1)").arg(i))->isVisible());
        QCOMPARE(ctl(w, "cmdstart")->geometry(),
                 (Twips{isMin(w) ? 8160 : 8280, isMin(w) ? 3360 : 3240, 1575, 975}.pixels()));
        QCOMPARE(ctl(w, knop(true, 8))->x(), px(isMin(w) ? 5010 : 5040));
        // A quantity keeps its figures when it is ordered; the two halves
        // count through the ten heads in opposite directions.
        for (int j = 0; j < 10; ++j) {
            const QImage tienvak = ctl<QLabel>(w, img(j))->pixmap().toImage();
            QCOMPARE(ctl<QLabel>(w, img(20 + j))->pixmap().toImage(), tienvak);
            QCOMPARE(tienvak, picture(QStringLiteral("figuurtje %1").arg(10 - j)).toImage());
            QCOMPARE(ctl<QLabel>(w, img(30 + j))->pixmap().toImage(), ctl<QLabel>(w, img(10 + j))->pixmap().toImage());
            QCOMPARE(ctl<QLabel>(w, img(10 + j))->pixmap().toImage(), picture(QStringLiteral("figuurtje %1").arg(j + 1)).toImage());
        }
    }

    void keyboardOrder_data() { bothWindows(); }
    // The keyboard goes through the buttons from back to front, and the two
    // windows stack START and Nieuw differently.
    void keyboardOrder()
    {
        QFETCH(QString, w);
        QStringList order;
        if (!isMin(w))
            order << "cmdstart" << "cmdnieuw";
        order << "cmdpijltop" << "cmdpijlneer";
        for (bool boven : {true, false})
            for (int k = 9; k >= 1; --k)
                order << knop(boven, k);
        order << "optplustop" << "optplusneer" << knop(true, 0) << knop(false, 0) << "cmdstop";
        if (isMin(w))
            order << "cmdnieuw" << "cmdstart";
        // The next control that takes the keyboard, whatever lies between.
        auto next = [](QWidget* c) {
            do
                c = c->nextInFocusChain();
            while (!(c->focusPolicy() & Qt::TabFocus));
            return c->objectName();
        };
        for (qsizetype i = 0; i < order.size(); ++i)
            QCOMPARE(next(ctl(w, order[i])), order[(i + 1) % order.size()]);
    }

    void start_data() { bothWindows(); }
    // START scatters each number as that many figures at the first places of
    // its set, writes the instruction and offers only the two arrows.
    void start()
    {
        QFETCH(QString, w);
        enter(w);
        startPair(w, 6, 9);
        QCOMPARE(places(w, 20), image(6));
        QCOMPARE(places(w, 30), image(9));
        QCOMPARE(count(w, 0) + count(w, 10), 0);
        QCOMPARE(text(w, "lblinfo"), isMin(w) ? QStringLiteral("Gelijk maken\r\n door het grootste getal \r\n kleiner te maken ")
                                              : QStringLiteral("Gelijk maken\r\n door het kleinste getal \r\n groter te maken "));
        for (const char* c : {"cmdstart", "cmdstop", "cmdnieuw", "optplustop", "optplusneer"})
            QVERIFY2(!isShown(w, QLatin1String(c)), c);
        QVERIFY(isShown(w, "cmdpijltop"));
        QVERIFY(isShown(w, "cmdpijlneer"));
    }

    void tieIsDrawnAgain_data() { bothWindows(); }
    // A tie is drawn again, without the + 1 for the lower number, until the
    // upper one is the smaller.
    void tieIsDrawnAgain()
    {
        QFETCH(QString, w);
        enter(w);
        scriptRandom({een(5), een(5), een(7), nul(3), een(4), nul(4), een(2), nul(6)});
        testkit::click(ctl<QPushButton>(w, "cmdstart"));
        QCOMPARE(count(w, 20), 2);
        QCOMPARE(count(w, 30), 6);
    }

    // Over many draws: two different numbers 1 .. 9, every one of the 72
    // pairs comes, and a tie drawn again favours the upper number smaller,
    // so the upper number is the larger about 4 times in 9.
    void drawRule()
    {
        const QString w = QString::fromLatin1(plusW);
        enter(w);
        QMap<QPair<int, int>, int> pairs;
        const int draws = 4000;
        int bovenGroter = 0;
        auto press = [&](const char* name) {
            QPushButton* b = ctl<QPushButton>(w, QLatin1String(name));
            QVERIFY(b->isVisible());
            b->click();
        };
        for (int n = 0; n < draws; ++n) {
            press("cmdstart");
            const int boven = count(w, 20), onder = count(w, 30);
            QCOMPARE(places(w, 20), image(boven));
            QCOMPARE(places(w, 30), image(onder));
            QVERIFY(boven >= 1 && boven <= 9 && onder >= 1 && onder <= 9);
            QVERIFY(boven != onder);
            ++pairs[{boven, onder}];
            bovenGroter += boven > onder;
            // On to the next START: order, choose, any amount, Nieuw.
            press("cmdpijltop");
            press("cmdpijlneer");
            ctl<QRadioButton>(w, boven < onder ? "optplustop" : "optplusneer")->click();
            press(boven < onder ? "cmd1topplus" : "cmd1neermin");
            press("cmdnieuw");
        }
        QCOMPARE(pairs.size(), 72);
        const double share = double(bovenGroter) / draws;
        QVERIFY2(share > 4.0 / 9 - 0.03 && share < 4.0 / 9 + 0.03, qPrintable(QString::number(share)));
    }

    void ordering_data()
    {
        QTest::addColumn<QString>("w");
        QTest::addColumn<int>("boven");
        QTest::addColumn<int>("onder");
        QTest::addColumn<bool>("bovenEerst"); // the upper arrow first
        QTest::addColumn<QString>("les1");
        QTest::addColumn<QString>("les2");
        for (bool eerst : {true, false}) {
            const char* o = eerst ? "top first" : "bottom first";
            QTest::addRow("min 7 over 3, %s", o) << QString(minW) << 7 << 3 << eerst << "7 - . = 3" << "3 + . = 7";
            QTest::addRow("min 2 over 6, %s", o) << QString(minW) << 2 << 6 << eerst << "2 + . = 6" << "6 - . = 2";
            QTest::addRow("plus 7 over 3, %s", o) << QString(plusW) << 7 << 3 << eerst << "7 - . = 3" << "3 + . = 7";
            QTest::addRow("plus 2 over 6, %s", o) << QString(plusW) << 2 << 6 << eerst << "2 + . = 6" << "6 - . = 2";
        }
        QTest::addRow("min 9 over 1") << QString(minW) << 9 << 1 << true << "9 - . = 1" << "1 + . = 9";
        QTest::addRow("plus 1 over 9") << QString(plusW) << 1 << 9 << false << "1 + . = 9" << "9 - . = 1";
    }
    // Each arrow orders its figures into its frame; only the number to
    // change gets the operation button, which writes the open equations and
    // opens that number's amounts.
    void ordering()
    {
        QFETCH(QString, w);
        QFETCH(int, boven);
        QFETCH(int, onder);
        QFETCH(bool, bovenEerst);
        QFETCH(QString, les1);
        QFETCH(QString, les2);
        enter(w);
        startPair(w, boven, onder);
        const bool top = bovenVerandert(w, boven, onder);
        const char* mijnOptie = top ? "optplustop" : "optplusneer";
        const char* andereOptie = top ? "optplusneer" : "optplustop";
        for (const char* pijl : bovenEerst ? std::array{"cmdpijltop", "cmdpijlneer"} : std::array{"cmdpijlneer", "cmdpijltop"}) {
            testkit::click(ctl<QPushButton>(w, QLatin1String(pijl)));
            QVERIFY(!isShown(w, QLatin1String(pijl)));
        }
        QCOMPARE(places(w, 0), image(boven));
        QCOMPARE(places(w, 10), image(onder));
        QCOMPARE(count(w, 20) + count(w, 30), 0);
        QVERIFY(isShown(w, QLatin1String(mijnOptie)));
        QVERIFY(!ctl<QRadioButton>(w, QLatin1String(mijnOptie))->isChecked());
        QVERIFY(!isShown(w, QLatin1String(andereOptie)));
        QVERIFY(rowHidden(w, true) && rowHidden(w, false));

        testkit::click(ctl<QRadioButton>(w, QLatin1String(mijnOptie)));
        QVERIFY(!isShown(w, QLatin1String(mijnOptie)));
        QCOMPARE(text(w, "lblinfo"), crlf + (isMin(w) ? "hoeveel aftrekken?" : "hoeveel bij tellen?"));
        QCOMPARE(text(w, "lblles1"), les1);
        QCOMPARE(text(w, "lblles2"), les2);
        QVERIFY(rowShown(w, top));
        QVERIFY(rowHidden(w, !top));
        for (const char* c : {"cmdstart", "cmdstop", "cmdnieuw"})
            QVERIFY2(!isShown(w, QLatin1String(c)), c);
    }

    // The operation can be chosen before the other number is ordered; that
    // arrow still orders it later, without a second operation button.
    void choosingBeforeTheOtherIsOrdered()
    {
        const QString w = QString::fromLatin1(minW);
        enter(w);
        startPair(w, 7, 3);
        testkit::click(ctl<QPushButton>(w, "cmdpijltop"));
        testkit::click(ctl<QRadioButton>(w, "optplustop"));
        QVERIFY(rowShown(w, true));
        QCOMPARE(places(w, 30), image(3));
        testkit::click(ctl<QPushButton>(w, "cmdpijlneer"));
        QCOMPARE(places(w, 10), image(3));
        QVERIFY(!isShown(w, "optplusneer"));
        QVERIFY(rowShown(w, true));
    }

    void amounts_data()
    {
        QTest::addColumn<QString>("w");
        QTest::addColumn<int>("boven");
        QTest::addColumn<int>("onder");
        QTest::addColumn<QList<int>>("presses");
        QTest::addColumn<int>("figuren");   // in the frame of the number changed
        QTest::addColumn<QString>("les1");  // empty: the verdict is wrong
        QTest::addColumn<QString>("les2");
        const QString m = QString::fromLatin1(minW), p = QString::fromLatin1(plusW);
        // Right amounts, on either row.
        QTest::newRow("min 2 over 5, 3") << m << 2 << 5 << QList<int>{3} << 2 << "2 + 3 = 5" << "5 - 3 = 2";
        QTest::newRow("min 1 over 9, 8") << m << 1 << 9 << QList<int>{8} << 1 << "1 + 8 = 9" << "9 - 8 = 1";
        QTest::newRow("min 9 over 1, 8") << m << 9 << 1 << QList<int>{8} << 1 << "9 - 8 = 1" << "1 + 8 = 9";
        QTest::newRow("min 7 over 3, 4") << m << 7 << 3 << QList<int>{4} << 3 << "7 - 4 = 3" << "3 + 4 = 7";
        QTest::newRow("plus 3 over 7, 4") << p << 3 << 7 << QList<int>{4} << 7 << "3 + 4 = 7" << "7 - 4 = 3";
        QTest::newRow("plus 1 over 9, 8") << p << 1 << 9 << QList<int>{8} << 9 << "1 + 8 = 9" << "9 - 8 = 1";
        QTest::newRow("plus 7 over 3, 4") << p << 7 << 3 << QList<int>{4} << 7 << "7 - 4 = 3" << "3 + 4 = 7";
        QTest::newRow("plus 8 over 1, 7") << p << 8 << 1 << QList<int>{7} << 8 << "8 - 7 = 1" << "1 + 7 = 8";
        // Wrong amounts: what is left, nothing below zero, nothing over ten.
        QTest::newRow("min 2 over 7, 2") << m << 2 << 7 << QList<int>{2} << 5 << "" << "";
        QTest::newRow("min 4 over 6, 9") << m << 4 << 6 << QList<int>{9} << 0 << "" << "";
        QTest::newRow("min 7 over 1, 7") << m << 7 << 1 << QList<int>{7} << 0 << "" << "";
        QTest::newRow("min 5 over 3, 0") << m << 5 << 3 << QList<int>{0} << 5 << "" << "";
        QTest::newRow("plus 3 over 5, 0") << p << 3 << 5 << QList<int>{0} << 3 << "" << "";
        QTest::newRow("plus 1 over 9, 9") << p << 1 << 9 << QList<int>{9} << 10 << "" << "";
        QTest::newRow("plus 2 over 9, 8") << p << 2 << 9 << QList<int>{8} << 10 << "" << "";
        QTest::newRow("plus 6 over 9, 5 (11)") << p << 6 << 9 << QList<int>{5} << 6 << "" << "";
        QTest::newRow("plus 9 over 2, 9 (11)") << p << 9 << 2 << QList<int>{9} << 2 << "" << "";
        // Several presses: each starts again from the number, and the frame
        // shows what the last press makes of it.
        QTest::newRow("min 7 over 3, 2 then 3") << m << 7 << 3 << QList<int>{2, 3} << 4 << "" << "";
        QTest::newRow("min 3 over 7, 3 then 0") << m << 3 << 7 << QList<int>{3, 0} << 7 << "" << "";
        QTest::newRow("min 9 over 1, 2 then 8") << m << 9 << 1 << QList<int>{2, 8} << 1 << "9 - 8 = 1" << "1 + 8 = 9";
        QTest::newRow("min 9 over 1, 8 then 8") << m << 9 << 1 << QList<int>{8, 8} << 1 << "9 - 8 = 1" << "1 + 8 = 9";
        QTest::newRow("min 3 over 5, 2 then 9") << m << 3 << 5 << QList<int>{2, 9} << 0 << "" << "";
        QTest::newRow("plus 3 over 7, 2 then 4") << p << 3 << 7 << QList<int>{2, 4} << 7 << "3 + 4 = 7" << "7 - 4 = 3";
        QTest::newRow("plus 3 over 7, 6 then 4") << p << 3 << 7 << QList<int>{6, 4} << 7 << "3 + 4 = 7" << "7 - 4 = 3";
        QTest::newRow("plus 7 over 3, 6 then 4") << p << 7 << 3 << QList<int>{6, 4} << 7 << "7 - 4 = 3" << "3 + 4 = 7";
        QTest::newRow("plus 3 over 7, 4 then 0") << p << 3 << 7 << QList<int>{4, 0} << 3 << "" << "";
        QTest::newRow("plus 2 over 9, 5 then 9") << p << 2 << 9 << QList<int>{5, 9} << 2 << "" << "";
        QTest::newRow("plus 7 over 3, 4 then 4") << p << 7 << 3 << QList<int>{4, 4} << 7 << "7 - 4 = 3" << "3 + 4 = 7";
    }
    // After each press the frame of the number changed shows exactly what
    // the press makes of it, the other frame is untouched, the equations
    // stand on a right answer and " Fout" on red on a wrong one, and Nieuw
    // and STOP come back while the row stays for another try.
    void amounts()
    {
        QFETCH(QString, w);
        QFETCH(int, boven);
        QFETCH(int, onder);
        QFETCH(QList<int>, presses);
        QFETCH(int, figuren);
        QFETCH(QString, les1);
        QFETCH(QString, les2);
        enter(w);
        openRow(w, boven, onder);
        const bool top = bovenVerandert(w, boven, onder);
        for (int k : presses)
            testkit::click(ctl<QPushButton>(w, knop(top, k)));

        QCOMPARE(places(w, top ? 0 : 10), image(figuren));
        QCOMPARE(places(w, top ? 10 : 0), image(top ? onder : boven));
        if (les1.isEmpty()) {
            verifyWrong(w);
        } else {
            QCOMPARE(text(w, "lblinfo"), crlf + " PRIMA");
            QCOMPARE(text(w, "lblles1"), les1);
            QCOMPARE(text(w, "lblles2"), les2);
            for (const char* l : {"lblinfo", "lblles1", "lblles2"})
                QCOMPARE(back(w, l), colour(labelkleur(w)));
        }
        QVERIFY(isShown(w, "cmdnieuw"));
        QVERIFY(isShown(w, "cmdstop"));
        QVERIFY(!isShown(w, "cmdstart"));
        QVERIFY(rowShown(w, top));
        QVERIFY(rowHidden(w, !top));
    }

    void nieuwClearsTheExercise_data() { bothWindows(); }
    // After a wrong and a right try, Nieuw leaves the start state in the
    // window's own colour, and the next START works from there.
    void nieuwClearsTheExercise()
    {
        QFETCH(QString, w);
        enter(w);
        openRow(w, 2, 6);
        const bool top = bovenVerandert(w, 2, 6);
        testkit::click(ctl<QPushButton>(w, knop(top, 1)));
        testkit::click(ctl<QPushButton>(w, knop(top, 4)));
        testkit::click(ctl<QPushButton>(w, knop(top, 9)));
        testkit::click(ctl<QPushButton>(w, "cmdnieuw"));
        verifyStart(w);
        openRow(w, 8, 5);
        QVERIFY(rowShown(w, bovenVerandert(w, 8, 5)));
    }

    void stopAndComeBack_data() { bothWindows(); }
    // STOP leads back to the board; the next visit starts clean, in the
    // window's own colour even after a wrong answer, at the place the child
    // left the window.
    void stopAndComeBack()
    {
        QFETCH(QString, w);
        enter(w);
        testkit::click(ctl<QPushButton>(w, "cmdstop"));
        QVERIFY(testkit::shown("frmkiesbasis"));
        QVERIFY(!testkit::shown(qPrintable(w)));

        enter(w);
        openRow(w, 4, 1);
        testkit::click(ctl<QPushButton>(w, knop(bovenVerandert(w, 4, 1), 0)));
        verifyWrong(w);
        win(w)->move(win(w)->pos() + QPoint(40, 30));
        const QPoint moved = win(w)->pos();
        testkit::click(ctl<QPushButton>(w, "cmdstop"));
        QVERIFY(testkit::shown("frmkiesbasis"));

        enter(w);
        QCOMPARE(win(w)->pos(), moved);
        verifyStart(w);
        startPair(w, 3, 5);
        QCOMPARE(back(w, "lblinfo"), colour(labelkleur(w)));
    }

    void comingBackMidExercise_data() { bothWindows(); }
    // A return to the window from another of the program's windows ends the
    // exercise under way: nothing of it is left to click or to read, and
    // the child can start afresh or leave.
    void comingBackMidExercise()
    {
        QFETCH(QString, w);
        enter(w);
        openRow(w, 3, 8);
        testkit::click(ctl<QPushButton>(w, knop(bovenVerandert(w, 3, 8), 1)));
        noteActivated(testkit::window("frmkiesbasis"));
        noteActivated(win(w));
        verifyStart(w);

        // Also between an arrow and its operation button.
        startPair(w, 6, 2);
        testkit::click(ctl<QPushButton>(w, isMin(w) ? "cmdpijltop" : "cmdpijlneer"));
        noteActivated(testkit::window("frmkiesbasis"));
        noteActivated(win(w));
        verifyStart(w);
    }
};

QTEST_MAIN(EqualizingTest)
#include "test_equalizing.moc"
