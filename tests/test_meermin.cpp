// More or less with loose figures: the level draw, the claim and its sign,
// ordering into number images, counting with the digit buttons, the car's
// two sentences, the parrot, the stop, and what a new visit or activation
// leaves on screen.
#include <QtTest>

#include <QLineEdit>
#include <QRadioButton>
#include <cmath>
#include <set>

#include "common/colours.h"
#include "common/random.h"
#include "common/registry.h"
#include "common/twips.h"
#include "testkit.h"

using namespace rekenbord;

namespace {

const double justBelowOne = std::nextafter(1.0, 0.0);

QWidget* meermin() { return testkit::window("frmmeermin"); }
template <class T = QPushButton>
T* ctl(const QString& name) { return testkit::control<T>("frmmeermin", name); }
QPushButton* getalknop(int n) { return ctl(n == 10 ? QStringLiteral("cmdstart") : QStringLiteral("cmdstart%1").arg(n)); }
QPushButton* cijferBoven(int n) { return ctl(QStringLiteral("cmd%1top").arg(n)); }
QPushButton* cijferOnder(int n) { return ctl(QStringLiteral("cmd%1neer").arg(n)); }
QLabel* plaats(int i) { return ctl<QLabel>(QStringLiteral("imgwaarde(%1)").arg(i)); }
QLineEdit* txt(int i) { return ctl<QLineEdit>(QStringLiteral("txtmult%1").arg(i)); }
QLabel* les(int i) { return ctl<QLabel>(QStringLiteral("lblles%1").arg(i)); }
Bgr achtergrond(QLineEdit* t) { return bgrOf(t->palette().color(QPalette::Base)); }
Bgr achtergrond(QLabel* l) { return bgrOf(l->palette().color(QPalette::Window)); }

void openFromBoard()
{
    showWindow("frmkiesbasis");
    testkit::click("frmkiesbasis", "cmdtienvergelijk");
    QVERIFY(testkit::shown("frmmeermin"));
}

// The generator value that draws count k at level n.
double voor(int k, int n) { return (k - 0.5) / (n - 1); }

// A level clicked with the two counts the draw is to give.
void trek(int boven, int onder, int niveau = 10)
{
    scriptRandom({voor(boven, niveau), voor(onder, niveau)});
    testkit::click(getalknop(niveau));
}

QList<int> zichtbaar(const QString& pattern, int from, int to)
{
    QList<int> v;
    for (int i = from; i <= to; ++i)
        if (testkit::control<QWidget>("frmmeermin", pattern.arg(i))->isVisible())
            v << i;
    return v;
}
QList<int> plaatsen(int from, int to) { return zichtbaar("imgwaarde(%1)", from, to); }
QList<int> reeks(int from, int to)
{
    QList<int> v;
    for (int i = from; i <= to; ++i)
        v << i;
    return v;
}
QList<int> getalknoppen()
{
    QList<int> v;
    for (int n = 5; n <= 10; ++n)
        if (getalknop(n)->isVisible())
            v << n;
    return v;
}
bool zichtbaar(const char* name) { return ctl<QWidget>(name)->isVisible(); }

// The sign the child sees: whichever of the three lies in front on its spot.
QLabel* tekenInBeeld()
{
    const QPoint midden = Twips{2400, 3480, 1455, 780}.pixels().center();
    return qobject_cast<QLabel*>(meermin()->childAt(midden));
}

// The child clicks another window of the program, then this one again.
void heractiveer()
{
    showWindow("frmSplash");
    testkit::click(ctl<QLabel>("lblmeer"));
    testkit::settle();
}

// Level choice as every entry leaves it.
void verifyGetalkeuze()
{
    QCOMPARE(getalknoppen(), reeks(5, 10));
    QCOMPARE(les(1)->text(), QString());
    QCOMPARE(les(2)->text(), QStringLiteral("kies een knop"));
    QCOMPARE(plaatsen(0, 39), QList<int>{});
    for (const char* name : {"Option1", "Option2", "Option3", "lblgelijk", "lblgroter", "lblkleiner", "txtmult1",
                             "txtmult2", "cmdpijltop", "cmdpijlneer", "cmdcontrole", "cmdstop"})
        QVERIFY2(!zichtbaar(name), name);
    QCOMPARE(zichtbaar("cmd%1top", 1, 10), QList<int>{});
    QCOMPARE(zichtbaar("cmd%1neer", 1, 10), QList<int>{});
}

// A whole exercise up to the car, which brings back the level buttons.
void totControle(int boven, int onder, int niveau = 10)
{
    trek(boven, onder, niveau);
    testkit::click(ctl<QRadioButton>("Option3"));
    testkit::click(ctl("cmdpijltop"));
    testkit::click(cijferBoven(1));
    testkit::click(ctl("cmdcontrole"));
}

} // namespace

class MeerminTest : public QObject {
    Q_OBJECT
private slots:
    void init() { testkit::startFresh(); }

    // Load, then activation: the level buttons and "kies een knop" on the
    // two empty frames; none of the loose places that stand at design.
    void firstEntry()
    {
        openFromBoard();
        QCOMPARE(meermin()->windowTitle(), QStringLiteral("Getalbeelden maken:   van ongeordend naar geordend"));
        QVERIFY(testkit::centred(meermin()));
        QVERIFY(!testkit::shown("frmkiesbasis"));
        QVERIFY(!testkit::enabled("MDIForm2"));
        verifyGetalkeuze();
        QVERIFY(!zichtbaar("cmdnieuw"));
        for (int n = 5; n <= 10; ++n) {
            QCOMPARE(getalknop(n)->text(), QStringLiteral("tot %1").arg(n));
            QCOMPARE(getalknop(n)->toolTip(), QStringLiteral("START"));
        }
        QCOMPARE(zichtbaar("shpwaarde(%1)", 0, 19), reeks(0, 19));
        for (const char* name : {"Frame1", "Frame2", "Image1", "Image2", "Image3", "lblmeer", "Line1", "Line2"})
            QVERIFY2(zichtbaar(name), name);
        QCOMPARE(ctl("cmdcontrole")->toolTip(), QStringLiteral("CONTROLE"));
        QCOMPARE(ctl("cmdnieuw")->toolTip(), QStringLiteral("NIEUW"));
    }

    // A figure keeps its face when it is ordered, and the two groups start
    // from opposite ends of the heads.
    void figuresKeepTheirFaces()
    {
        openFromBoard();
        auto gezicht = [](int i) { return plaats(i)->pixmap().toImage(); };
        for (int j = 0; j < 10; ++j) {
            QVERIFY(!gezicht(j).isNull());
            QCOMPARE(gezicht(j), gezicht(20 + j));
            QCOMPARE(gezicht(10 + j), gezicht(30 + j));
            QCOMPARE(gezicht(10 + j), gezicht(9 - j));
        }
        QVERIFY(gezicht(0) != gezicht(1));
    }

    void drawBounds_data()
    {
        QTest::addColumn<int>("niveau");
        for (int n = 5; n <= 10; ++n)
            QTest::addRow("tot %d", n) << n;
    }
    // The upper count is drawn first; r = 0 gives 1 and r just below 1 gives
    // one less than the level. Each count shows the first places of its group.
    void drawBounds()
    {
        QFETCH(int, niveau);
        openFromBoard();
        scriptRandom({0.0, justBelowOne});
        testkit::click(getalknop(niveau));
        QCOMPARE(plaatsen(20, 29), QList<int>{20});
        QCOMPARE(plaatsen(30, 39), reeks(30, 28 + niveau));
        QCOMPARE(plaatsen(0, 19), QList<int>{});

        QCOMPARE(getalknoppen(), QList<int>{});
        QCOMPARE(les(2)->text(), QStringLiteral(" "));
        for (const char* name : {"Option1", "Option2", "Option3"}) {
            QVERIFY2(zichtbaar(name), name);
            QVERIFY2(!ctl<QRadioButton>(name)->isChecked(), name);
        }
        QVERIFY(!zichtbaar("cmdstop"));

        scriptRandom({justBelowOne, 0.0});
        testkit::click(ctl<QRadioButton>("Option1"));
        testkit::click(ctl("cmdpijltop"));
        testkit::click(cijferBoven(1));
        testkit::click(ctl("cmdcontrole"));
        testkit::click(getalknop(niveau));
        QCOMPARE(plaatsen(20, 29), reeks(20, 18 + niveau));
        QCOMPARE(plaatsen(30, 39), QList<int>{30});
        // The last figure shown stands where the design puts it.
        const QPoint laatste[] = {{9600, 240}, {10440, 960}, {8880, 1560}, {8040, 1320}, {7680, 480}, {10800, 1680}};
        const QPoint at = laatste[niveau - 5];
        QCOMPARE(plaats(18 + niveau)->geometry(), (Twips{at.x(), at.y(), 480, 480}.pixels()));
    }

    // Over many draws from the real generator: both counts stay in 1..N-1,
    // every one of them comes, they are drawn apart (equal and unequal pairs
    // both come), and exactly that many figures show.
    void drawRuleOverManyDraws()
    {
        openFromBoard();
        scriptRandom({});
        for (int niveau = 5; niveau <= 10; ++niveau) {
            std::set<int> boven, onder;
            int gelijk = 0;
            const int draws = 60 * (niveau - 1);
            for (int i = 0; i < draws; ++i) {
                testkit::click(getalknop(niveau));
                const int a = int(plaatsen(20, 29).size());
                const int b = int(plaatsen(30, 39).size());
                QCOMPARE(plaatsen(20, 29), reeks(20, 19 + a));
                QCOMPARE(plaatsen(30, 39), reeks(30, 29 + b));
                QVERIFY2(a >= 1 && a <= niveau - 1, qPrintable(QStringLiteral("tot %1: %2").arg(niveau).arg(a)));
                QVERIFY2(b >= 1 && b <= niveau - 1, qPrintable(QStringLiteral("tot %1: %2").arg(niveau).arg(b)));
                boven.insert(a);
                onder.insert(b);
                gelijk += a == b;
                // On to the car, which brings the level buttons back.
                testkit::click(ctl<QRadioButton>("Option3"));
                testkit::click(ctl("cmdpijlneer"));
                testkit::click(cijferOnder(b));
                testkit::click(ctl("cmdcontrole"));
            }
            QCOMPARE(int(boven.size()), niveau - 1);
            QCOMPARE(int(onder.size()), niveau - 1);
            QVERIFY(gelijk > 0);
            QVERIFY(gelijk < draws);
        }
    }

    void claims_data()
    {
        QTest::addColumn<int>("boven");
        QTest::addColumn<int>("onder");
        QTest::addColumn<QString>("optie");
        QTest::addColumn<QString>("teken");
        QTest::addColumn<bool>("fout");
        QTest::newRow("upper more, claimed upper") << 5 << 3 << "Option1" << ">" << false;
        QTest::newRow("upper more, claimed lower") << 5 << 3 << "Option2" << ">" << true;
        QTest::newRow("upper more, claimed equal") << 7 << 2 << "Option3" << "=" << true;
        QTest::newRow("lower more, claimed upper") << 3 << 8 << "Option1" << "<" << true;
        QTest::newRow("lower more, claimed lower") << 3 << 8 << "Option2" << "<" << false;
        QTest::newRow("lower more, claimed equal") << 3 << 8 << "Option3" << "=" << true;
        QTest::newRow("equal, claimed upper") << 4 << 4 << "Option1" << "=" << true;
        QTest::newRow("equal, claimed lower") << 4 << 4 << "Option2" << "=" << true;
        QTest::newRow("equal, claimed equal") << 4 << 4 << "Option3" << "=" << false;
    }
    // The sign in view is the true relation after a claim of more, "=" after
    // a claim of as many; red where the claim was wrong. Both arrows come.
    void claims()
    {
        QFETCH(int, boven);
        QFETCH(int, onder);
        QFETCH(QString, optie);
        QFETCH(QString, teken);
        QFETCH(bool, fout);
        openFromBoard();
        trek(boven, onder);
        testkit::click(ctl<QRadioButton>(optie));
        QLabel* inBeeld = tekenInBeeld();
        QVERIFY(inBeeld);
        QCOMPARE(inBeeld->text(), teken);
        QCOMPARE(achtergrond(inBeeld), fout ? kleurfout : Bgr(0xC0FFFF));
        QVERIFY(zichtbaar("cmdpijltop") && zichtbaar("cmdpijlneer"));
        QVERIFY(ctl<QRadioButton>(optie)->isChecked());
        if (optie == "Option3" && boven != onder)
            QVERIFY(zichtbaar("lblgroter") && zichtbaar("lblkleiner"));

        // The chosen option again changes nothing.
        testkit::click(ctl<QRadioButton>(optie));
        QCOMPARE(tekenInBeeld(), inBeeld);
        QCOMPARE(achtergrond(inBeeld), fout ? kleurfout : Bgr(0xC0FFFF));
    }

    // A claim cannot be taken back: a right second claim leaves the red.
    void secondClaimKeepsTheRed()
    {
        openFromBoard();
        trek(5, 3);
        testkit::click(ctl<QRadioButton>("Option2"));
        testkit::click(ctl<QRadioButton>("Option1"));
        QCOMPARE(tekenInBeeld()->text(), QStringLiteral(">"));
        QCOMPARE(achtergrond(tekenInBeeld()), kleurfout);

        testkit::click(ctl("cmdpijltop"));
        testkit::click(cijferBoven(5));
        testkit::click(ctl("cmdcontrole"));
        trek(4, 4);
        QCOMPARE(achtergrond(ctl<QLabel>("lblgelijk")), Bgr(0xC0FFFF)); // a new draw starts light yellow
        testkit::click(ctl<QRadioButton>("Option1"));
        testkit::click(ctl<QRadioButton>("Option3"));
        QCOMPARE(tekenInBeeld()->text(), QStringLiteral("="));
        QCOMPARE(achtergrond(tekenInBeeld()), kleurfout);
    }

    // Upper 7, lower 4, from ordering to the car.
    void orderCountAndCheck()
    {
        openFromBoard();
        trek(7, 4);
        testkit::click(ctl<QRadioButton>("Option1"));
        testkit::click(ctl("cmdpijltop"));
        QCOMPARE(plaatsen(0, 9), reeks(0, 6));
        QCOMPARE(plaatsen(20, 29), QList<int>{});
        QCOMPARE(plaatsen(30, 39), reeks(30, 33)); // the other group waits
        QCOMPARE(zichtbaar("cmd%1top", 1, 10), reeks(1, 10));
        QCOMPARE(zichtbaar("cmd%1neer", 1, 10), QList<int>{});
        for (const char* name : {"Option1", "Option2", "Option3", "cmdpijltop", "cmdcontrole"})
            QVERIFY2(!zichtbaar(name), name);
        QVERIFY(zichtbaar("cmdpijlneer"));
        QCOMPARE(tekenInBeeld()->text(), QStringLiteral(">"));
        // The places of an ordered 7: three full columns and the top of the fourth.
        QCOMPARE(plaats(6)->geometry(), (Twips{3960, 720, 480, 480}.pixels()));
        QCOMPARE(plaats(5)->geometry(), (Twips{2640, 1680, 480, 480}.pixels()));

        testkit::click(cijferBoven(7));
        QVERIFY(zichtbaar("cmdcontrole"));
        QVERIFY(txt(1)->isVisible());
        QCOMPARE(txt(1)->text(), QStringLiteral("7"));
        QCOMPARE(achtergrond(txt(1)), wit);

        testkit::click(ctl("cmdpijlneer"));
        QCOMPARE(plaatsen(10, 19), reeks(10, 13));
        QCOMPARE(plaatsen(30, 39), QList<int>{});
        testkit::click(cijferOnder(5));
        QCOMPARE(txt(2)->text(), QStringLiteral("4"));
        QCOMPARE(achtergrond(txt(2)), kleurfout);

        testkit::click(ctl("cmdcontrole"));
        QCOMPARE(les(1)->text(), QStringLiteral("7 is 3 meer als 4"));
        QCOMPARE(les(2)->text(), QStringLiteral("4 is 3 minder als 7"));
        QVERIFY(!zichtbaar("cmdcontrole"));
        QCOMPARE(getalknoppen(), reeks(5, 10));
        QVERIFY(zichtbaar("cmdstop") && zichtbaar("cmdnieuw"));
        // What the child made stays to be looked at.
        QCOMPARE(plaatsen(0, 19), reeks(0, 6) + reeks(10, 13));
        QVERIFY(txt(1)->isVisible() && txt(2)->isVisible());
        // The car hid itself; the keyboard did not land in a count box and mark its number.
        QVERIFY(!txt(1)->hasSelectedText() && !txt(2)->hasSelectedText());
        QCOMPARE(zichtbaar("cmd%1top", 1, 10), reeks(1, 10));
        QCOMPARE(tekenInBeeld()->text(), QStringLiteral(">"));
    }

    void sentences_data()
    {
        QTest::addColumn<int>("boven");
        QTest::addColumn<int>("onder");
        QTest::addColumn<QString>("boventekst");
        QTest::addColumn<QString>("ondertekst");
        QTest::newRow("7 and 4") << 7 << 4 << "7 is 3 meer als 4" << "4 is 3 minder als 7";
        QTest::newRow("3 and 8") << 3 << 8 << "3 is 5 minder als 8" << "8 is 5 meer als 3";
        QTest::newRow("9 and 1") << 9 << 1 << "9 is 8 meer als 1" << "1 is 8 minder als 9";
        QTest::newRow("1 and 2") << 1 << 2 << "1 is 1 minder als 2" << "2 is 1 meer als 1";
        QTest::newRow("5 and 5") << 5 << 5 << "5 is gelijk aan 5" << "5  is gelijk aan 5";
    }
    // Each sentence begins with the count of its own half, from the drawn
    // counts, whatever digits were clicked.
    void sentences()
    {
        QFETCH(int, boven);
        QFETCH(int, onder);
        QFETCH(QString, boventekst);
        QFETCH(QString, ondertekst);
        openFromBoard();
        totControle(boven, onder);
        QCOMPARE(les(1)->text(), boventekst);
        QCOMPARE(les(2)->text(), ondertekst);
        // Everything written fits its band.
        for (int i : {1, 2})
            QVERIFY(les(i)->fontMetrics().horizontalAdvance(les(i)->text()) <= les(i)->width());
    }

    void counting_data()
    {
        QTest::addColumn<int>("aantal");
        QTest::addColumn<QList<int>>("cijfers");
        QTest::addColumn<Bgr>("kleur");
        QTest::newRow("right") << 6 << QList<int>{6} << wit;
        QTest::newRow("wrong") << 6 << QList<int>{5} << kleurfout;
        QTest::newRow("ten is never right") << 9 << QList<int>{10} << kleurfout;
        // The colour is the verdict on the last digit: a right count never
        // stands on red.
        QTest::newRow("wrong, then right") << 6 << QList<int>{2, 6} << wit;
        QTest::newRow("right, then wrong") << 6 << QList<int>{6, 7} << kleurfout;
        QTest::newRow("ten, then right") << 9 << QList<int>{10, 9} << wit;
        QTest::newRow("right, then right again") << 1 << QList<int>{1, 1} << wit;
    }
    // The box always shows the true count; the digit decides only the colour.
    void counting()
    {
        QFETCH(int, aantal);
        QFETCH(QList<int>, cijfers);
        QFETCH(Bgr, kleur);
        openFromBoard();
        trek(2, aantal);
        testkit::click(ctl<QRadioButton>("Option2"));
        testkit::click(ctl("cmdpijlneer"));
        for (int c : cijfers) {
            testkit::click(cijferOnder(c));
            QCOMPARE(txt(2)->text(), QString::number(aantal));
        }
        QCOMPARE(achtergrond(txt(2)), kleur);
        QVERIFY(!txt(1)->isVisible());
    }

    // Nothing typed is read: the boxes only show what the digit buttons wrote.
    void countBoxesAreOnlyWrittenByTheWindow()
    {
        openFromBoard();
        trek(3, 6);
        testkit::click(ctl<QRadioButton>("Option2"));
        testkit::click(ctl("cmdpijltop"));
        testkit::click(cijferBoven(3));
        QVERIFY(txt(1)->isReadOnly() && txt(2)->isReadOnly());
        for (const QString& typed : {QStringLiteral("x"), QString(), QStringLiteral("40000"), QString(30, '9')}) {
            txt(1)->setText(typed);
            testkit::click(ctl("cmdcontrole"));
            QCOMPARE(les(1)->text(), QStringLiteral("3 is 3 minder als 6"));
            testkit::click(cijferBoven(4));
            QCOMPARE(txt(1)->text(), QStringLiteral("3"));
        }
    }

    // The car comes with the first digit of either group and writes both
    // sentences; the group not yet ordered can still be ordered and counted.
    void checkAfterOneGroupOnly()
    {
        openFromBoard();
        trek(2, 6);
        testkit::click(ctl<QRadioButton>("Option2"));
        testkit::click(ctl("cmdpijltop"));
        testkit::click(cijferBoven(2));
        testkit::click(ctl("cmdcontrole"));
        QCOMPARE(les(1)->text(), QStringLiteral("2 is 4 minder als 6"));
        QCOMPARE(les(2)->text(), QStringLiteral("6 is 4 meer als 2"));
        QCOMPARE(plaatsen(30, 39), reeks(30, 35));
        testkit::click(ctl("cmdpijlneer"));
        QCOMPARE(plaatsen(10, 19), reeks(10, 15));
        testkit::click(cijferOnder(6));
        QVERIFY(zichtbaar("cmdcontrole"));
        testkit::click(ctl("cmdcontrole"));
        QCOMPARE(les(2)->text(), QStringLiteral("6 is 4 meer als 2"));
    }

    // The parrot after the car: back to the level choice on empty frames.
    void parrotAfterCheck()
    {
        openFromBoard();
        totControle(8, 3);
        testkit::click(ctl("cmdnieuw"));
        verifyGetalkeuze();
        QVERIFY(!zichtbaar("cmdnieuw"));
        QCOMPARE(zichtbaar("shpwaarde(%1)", 0, 19), reeks(0, 19));
    }

    // A level after the car starts the next exercise at once; the parrot
    // stays, the stop waits for the next car.
    void levelAfterCheck()
    {
        openFromBoard();
        totControle(8, 3);
        trek(2, 5, 6);
        QCOMPARE(plaatsen(0, 19), QList<int>{});
        QCOMPARE(plaatsen(20, 29), reeks(20, 21));
        QCOMPARE(plaatsen(30, 39), reeks(30, 34));
        QCOMPARE(les(1)->text(), QString());
        QCOMPARE(les(2)->text(), QStringLiteral(" "));
        QVERIFY(!txt(1)->isVisible() && !tekenInBeeld());
        QCOMPARE(zichtbaar("cmd%1top", 1, 10), QList<int>{});
        QVERIFY(zichtbaar("cmdnieuw"));
        QVERIFY(!zichtbaar("cmdstop"));
    }

    // The parrot in the middle of the next exercise clears it, and the claim
    // goes with the groups it would judge. Only "tot 5" and "tot 10" return.
    void parrotDuringTheNextExercise()
    {
        openFromBoard();
        totControle(8, 3);
        trek(2, 5);
        testkit::click(ctl("cmdnieuw"));
        QCOMPARE(plaatsen(0, 39), QList<int>{});
        for (const char* name : {"Option1", "Option2", "Option3", "cmdpijltop", "cmdpijlneer", "cmdnieuw", "cmdstop"})
            QVERIFY2(!zichtbaar(name), name);
        QCOMPARE(getalknoppen(), (QList<int>{5, 10}));
        QCOMPARE(les(2)->text(), QStringLiteral("kies een knop"));
        trek(4, 1, 5);
        QCOMPARE(plaatsen(20, 29), reeks(20, 23));
    }

    // A digit after the car brings the car back for this exercise only: a
    // new draw, the parrot or a new visit clear it with the exercise, so it
    // never writes the answer of groups not yet counted, nor sentences over
    // an empty window.
    void checkDoesNotOutliveItsExercise()
    {
        openFromBoard();
        totControle(8, 3);
        testkit::click(cijferBoven(8));
        QVERIFY(zichtbaar("cmdcontrole"));
        testkit::click(ctl("cmdcontrole")); // the same sentences again
        QCOMPARE(les(1)->text(), QStringLiteral("8 is 5 meer als 3"));

        testkit::click(cijferBoven(8));
        trek(2, 5);
        QVERIFY(!zichtbaar("cmdcontrole"));
        QVERIFY(!zichtbaar("cmdstop"));

        testkit::click(ctl<QRadioButton>("Option2"));
        testkit::click(ctl("cmdpijltop"));
        testkit::click(cijferBoven(2));
        testkit::click(ctl("cmdcontrole"));
        testkit::click(cijferBoven(2));
        testkit::click(ctl("cmdnieuw"));
        QVERIFY(!zichtbaar("cmdcontrole"));

        totControle(6, 6);
        testkit::click(cijferBoven(6));
        testkit::click(ctl("cmdstop"));
        openFromBoard();
        verifyGetalkeuze();
        QCOMPARE(les(1)->text(), QString());
    }

    // The stop: the board back, the window hidden, the parrot gone; the next
    // visit opens on the level choice with no way out before a check.
    void stopAndNextVisit()
    {
        openFromBoard();
        totControle(5, 2);
        testkit::WindowLog log({"frmmeermin", "frmkiesbasis", "MDIForm2"});
        testkit::click(ctl("cmdstop"));
        QCOMPARE(log.entries, (QStringList{"show frmkiesbasis", "hide frmmeermin"}));
        QVERIFY(!testkit::enabled("MDIForm2"));
        QVERIFY(!zichtbaar("cmdnieuw"));

        openFromBoard();
        verifyGetalkeuze();
        QVERIFY(!zichtbaar("cmdnieuw"));
        QVERIFY(testkit::centred(meermin()));
    }

    // Coming back to the window mid-exercise clears it to the level choice
    // with every level button, so the child is never left without a way on.
    void reactivatedMidExercise_data()
    {
        QTest::addColumn<int>("stap");
        QTest::newRow("after the draw") << 0;
        QTest::newRow("after the claim") << 1;
        QTest::newRow("after ordering") << 2;
        QTest::newRow("after a digit") << 3;
    }
    void reactivatedMidExercise()
    {
        QFETCH(int, stap);
        openFromBoard();
        trek(4, 7);
        if (stap >= 1)
            testkit::click(ctl<QRadioButton>("Option2"));
        if (stap >= 2)
            testkit::click(ctl("cmdpijlneer"));
        if (stap >= 3)
            testkit::click(cijferOnder(7));
        heractiveer();
        QVERIFY(testkit::shown("frmmeermin"));
        verifyGetalkeuze();

        trek(3, 3, 7);
        QCOMPARE(plaatsen(20, 29), reeks(20, 22));
    }
};

QTEST_MAIN(MeerminTest)
#include "test_meermin.moc"
