// Memorising the vriendje: the given parts of each drawn number, the check of
// a typed partner with its colours, balls and fact family, and what a start
// and leaving put back.
#include <QLineEdit>
#include <QScreen>
#include <QtTest>

#include "common/colours.h"
#include "common/random.h"
#include "common/registry.h"
#include "common/widgets.h"
#include "common/window.h"
#include "testkit.h"

using namespace rekenbord;

namespace {

// The window's object name, which every lookup helper below passes to testkit.
constexpr const char* venster = "frmsplitsrij";

QWidget* win() { return testkit::window(venster); }
QLineEdit* vak(int i) { return testkit::control<QLineEdit>(venster, indexed("txtsplis", i)); }
QPushButton* controleknop(int i) { return testkit::control<QPushButton>(venster, indexed("cmdeen", i)); }
QLabel* gegeven(int i) { return testkit::control<QLabel>(venster, indexed("lblsplits", i)); }
QLabel* memo() { return testkit::control<QLabel>(venster, indexed("lblmemo", 0)); }
QLabel* lblgetal() { return testkit::control<QLabel>(venster, "lblgetal"); }
// Balls are looked up from 1 to 10, while boxes, check buttons and given parts run over rows 0 to
// 9.
Shape* bal(int k) { return testkit::control<Shape>(venster, indexed("shpbol", k)); }

// The box's colours are read from its palette's Base and Text roles as Bgr, so they compare
// directly with the hex literals in the tests.
Bgr achtergrond(QLineEdit* v) { return bgrOf(v->palette().color(QPalette::Base)); }
Bgr tekstkleur(QLineEdit* v) { return bgrOf(v->palette().color(QPalette::Text)); }

// Opens the window from the board, as the child does.
void openen()
{
    rekenbord::showWindow("frmkiesbasis");
    testkit::click("frmkiesbasis", "cmdsplitsrij");
    QVERIFY(testkit::shown(venster));
}

// A start that draws N.
void start(int n)
{
    // The scripted value sits midway in N's ninth of the unit range, 7 giving 6.5 / 9 ≈ 0.72
    // inside [6/9, 7/9); the label check then confirms that this start really drew N.
    scriptRandom({(n - 0.5) / 9.0});
    testkit::click(venster, "cmdstart");
    QCOMPARE(lblgetal()->text(), QString::number(n));
}

// The child clicks into box i and types.
void typ(int i, const QString& tekst)
{
    // A click into a box empties it and hides every check button, so each call starts its row
    // afresh; tests that must keep those set the focus instead.
    testkit::click(vak(i));
    QTest::keyClicks(vak(i), tekst);
}

// The balls as the child sees them: G green, . grey, - hidden, for balls 1..10.
QString ballen()
{
    // One character per ball 1..10; any fill other than the two known colours gives '?', so an
    // unexpected colour fails the string comparison instead of passing as grey.
    QString s;
    for (int k = 1; k <= 10; ++k) {
        if (!bal(k)->isVisible())
            s += '-';
        else if (bal(k)->fillColour() == colour(0x00FB00))
            s += 'G';
        else if (bal(k)->fillColour() == colour(0x808080))
            s += '.';
        else
            s += '?';
    }
    return s;
}

// Each visible button adds its bool as 1, so this is the number of rows waiting for a check.
int zichtbareControleknoppen()
{
    int n = 0;
    for (int i = 0; i < 10; ++i)
        n += controleknop(i)->isVisible();
    return n;
}

// The start state: nothing of a task left on screen.
void beginstand()
{
    // Everything a task can leave behind is checked across all ten rows, not only the rows of the
    // last N.
    QCOMPARE(lblgetal()->text(), QString());
    QCOMPARE(memo()->text(), QString());
    for (int i = 0; i < 10; ++i) {
        QVERIFY(!gegeven(i)->isVisible());
        QCOMPARE(gegeven(i)->text(), QString());
        QVERIFY(!vak(i)->isVisible());
        QCOMPARE(vak(i)->text(), QString());
        QCOMPARE(achtergrond(vak(i)), Bgr(0xFFFFFF));
        QVERIFY(!controleknop(i)->isVisible());
    }
    QCOMPARE(ballen(), QString("----------"));
    for (int l = 1; l <= 6; ++l)
        QVERIFY(!testkit::control(venster, QStringLiteral("Line%1").arg(l))->isVisible());
    QVERIFY(testkit::control(venster, "cmdstart")->isVisible());
    QVERIFY(testkit::control(venster, "cmdstop")->isVisible());
}

} // namespace

// init runs before every test function and calls startFresh and openen, so each test begins with
// the window just opened from the board.
class SplitsrijTest : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        testkit::startFresh();
        openen();
    }

    void startState()
    {
        beginstand();
        // The frame's centre may be off the screen's centre by at most 20 px across and 40 px
        // down.
        const QRect scherm = win()->screen()->geometry();
        const QPoint af = win()->frameGeometry().center() - scherm.center();
        QVERIFY(qAbs(af.x()) <= 20 && qAbs(af.y()) <= 40);
        // The start button holds the focus before any number is drawn.
        QCOMPARE(win()->focusWidget(), testkit::control(venster, "cmdstart"));
    }

    void givenParts_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("delen");
        // N + 1 rows; parts above N come down to N - 1.
        QTest::newRow("1") << 1 << "0 1";
        // The rows follow 2 1 4 3 6 5 7 8 9 with parts above N made N - 1: for 5 the 6 becomes 4,
        // giving 2 1 4 3 4 5, and for 1 the 2 becomes 0.
        QTest::newRow("2") << 2 << "2 1 1";
        QTest::newRow("3") << 3 << "2 1 2 3";
        QTest::newRow("4") << 4 << "2 1 4 3 3";
        QTest::newRow("5") << 5 << "2 1 4 3 4 5";
        QTest::newRow("6") << 6 << "2 1 4 3 6 5 5";
        QTest::newRow("7") << 7 << "2 1 4 3 6 5 7 6";
        QTest::newRow("8") << 8 << "2 1 4 3 6 5 7 8 7";
        QTest::newRow("9") << 9 << "2 1 4 3 6 5 7 8 9 8";
    }

    void givenParts()
    {
        QFETCH(int, n);
        QFETCH(QString, delen);
        start(n);
        QStringList shown;
        for (int i = 0; i < 10; ++i) {
            // Rows 0..N are shown, N + 1 of them, and every other row stays hidden.
            QCOMPARE(vak(i)->isVisible(), i <= n);
            QCOMPARE(gegeven(i)->isVisible(), i <= n);
            QVERIFY(!controleknop(i)->isVisible());
            if (i <= n) {
                shown << gegeven(i)->text();
                QCOMPARE(vak(i)->text(), QString());
            }
        }
        QCOMPARE(shown.join(' '), delen);
        for (int l = 1; l <= 6; ++l)
            QVERIFY(testkit::control(venster, QStringLiteral("Line%1").arg(l))->isVisible());
        QCOMPARE(win()->focusWidget(), vak(0));
        QCOMPARE(ballen(), QString("----------"));
    }

    void check_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("rij");
        QTest::addColumn<QString>("getypt");  // "<leeg>": typed and deleted again
        QTest::addColumn<QString>("vakNa");
        QTest::addColumn<bool>("goed");
        QTest::addColumn<QString>("balbeeld");

        const QString groot = "123456789012345678901234567890";
        // The balls show the checked row's given part in green and the rest of N in grey, right or
        // wrong: row 0 of 7 has given part 2, so two green, five grey and three hidden.
        QTest::newRow("7, part 2, right") << 7 << 0 << "5" << "5" << true << "GG.....---";
        QTest::newRow("7, part 2, wrong") << 7 << 0 << "4" << "4" << false << "GG.....---";
        QTest::newRow("leading zero") << 7 << 2 << "03" << "03" << true << "GGGG...---";
        // What is not a number reads as 0, which is also what the box shows after the check.
        QTest::newRow("letters") << 7 << 0 << "abc" << "0" << false << "GG.....---";
        QTest::newRow("letters where 0 is right") << 7 << 6 << "abc" << "0" << true << "GGGGGGG---";
        QTest::newRow("empty") << 4 << 1 << "<leeg>" << "0" << false << "G...------";
        QTest::newRow("30 digits") << 9 << 0 << groot << groot << false << "GG.......-";
        // 65543 is 65536 + 7 and 7 is the right partner of 2 in 9, so the whole number must be
        // compared, not its low 16 bits.
        QTest::newRow("wraps to 7 in 16 bits") << 9 << 0 << "65543" << "65543" << false << "GG.......-";
        QTest::newRow("9, part 2, right") << 9 << 0 << "7" << "7" << true << "GG.......-";
        QTest::newRow("1, part 0") << 1 << 0 << "1" << "1" << true << ".---------";
        QTest::newRow("1, part 1") << 1 << 1 << "0" << "0" << true << "G---------";
        QTest::newRow("9, last row") << 9 << 9 << "1" << "1" << true << "GGGGGGGG.-";
    }

    void check()
    {
        QFETCH(int, n);
        QFETCH(int, rij);
        QFETCH(QString, getypt);
        QFETCH(QString, vakNa);
        QFETCH(bool, goed);
        QFETCH(QString, balbeeld);
        start(n);

        // An earlier right answer fills the facts; every check empties them
        // first. 0 is right in the row whose given part is N.
        int rijVanN = 0;
        // The loop ends because each row list holds N exactly once, as every row of
        // givenParts_data shows.
        while (gegeven(rijVanN)->text() != QString::number(n))
            ++rijVanN;
        // Typing 0 beside N is a right answer, so the facts are filled before the row under test
        // is checked; a wrong check must then empty them.
        typ(rijVanN, "0");
        testkit::click(controleknop(rijVanN));
        QVERIFY(!memo()->text().isEmpty());

        if (getypt == "<leeg>") {
            typ(rij, "5");
            QTest::keyClick(vak(rij), Qt::Key_Backspace);
            QCOMPARE(vak(rij)->text(), QString());
        } else {
            typ(rij, getypt);
        }
        QVERIFY(controleknop(rij)->isVisible());
        // Before the check the typed text is black and no ball shows; the check turns the text
        // white and colours the box by the verdict.
        QCOMPARE(tekstkleur(vak(rij)), Bgr(0x000000));
        QCOMPARE(ballen(), QString("----------"));

        testkit::click(controleknop(rij));
        QCOMPARE(vak(rij)->text(), vakNa);
        QCOMPARE(tekstkleur(vak(rij)), Bgr(0xFFFFFF));
        QCOMPARE(achtergrond(vak(rij)), goed ? Bgr(0x626200) : Bgr(0x0000FF));
        // The facts are written exactly when the answer is right.
        QCOMPARE(memo()->text().isEmpty(), !goed);
        QVERIFY(!controleknop(rij)->isVisible());
        QCOMPARE(ballen(), balbeeld);
    }

    void facts_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("rij");
        QTest::addColumn<QString>("antwoord");
        QTest::addColumn<QString>("feiten");
        // Given part a and typed b give a + b, b + a, then N = b + a, N = a + b, then a = N - b
        // and b = N - a, blocks separated by an empty line.
        QTest::newRow("7 = 2 + 5") << 7 << 0 << "5"
                                   << "2 + 5 = 7\r\n5 + 2 = 7\r\n\r\n7 = 5 + 2\r\n7 = 2 + 5\r\n\r\n2 = 7 - 5\r\n5 = 7 - 2";
        QTest::newRow("1 = 0 + 1") << 1 << 0 << "1"
                                   << "0 + 1 = 1\r\n1 + 0 = 1\r\n\r\n1 = 1 + 0\r\n1 = 0 + 1\r\n\r\n0 = 1 - 1\r\n1 = 1 - 0";
        // The facts use the typed number's value, so 03 appears as 3.
        QTest::newRow("typed 03") << 7 << 2 << "03"
                                  << "4 + 3 = 7\r\n3 + 4 = 7\r\n\r\n7 = 3 + 4\r\n7 = 4 + 3\r\n\r\n4 = 7 - 3\r\n3 = 7 - 4";
        QTest::newRow("9 = 9 + 0") << 9 << 8 << "0"
                                   << "9 + 0 = 9\r\n0 + 9 = 9\r\n\r\n9 = 0 + 9\r\n9 = 9 + 0\r\n\r\n9 = 9 - 0\r\n0 = 9 - 9";
    }

    void facts()
    {
        QFETCH(int, n);
        QFETCH(int, rij);
        QFETCH(QString, antwoord);
        QFETCH(QString, feiten);
        start(n);
        typ(rij, antwoord);
        testkit::click(controleknop(rij));
        QCOMPARE(memo()->text(), feiten);
    }

    // Typing again after a check, two rows typed at once, and a click into a
    // box, each leave exactly what the child should see.
    void rowsBetweenChecks()
    {
        start(7);
        typ(0, "4");
        testkit::click(controleknop(0));
        QCOMPARE(achtergrond(vak(0)), Bgr(0x0000FF));

        // Edited from the keyboard: the colour stays until the next check.
        vak(0)->setFocus();
        QTest::keyClick(vak(0), Qt::Key_Backspace);
        QTest::keyClicks(vak(0), "5");
        // A red-coloured verdict stays while the box is edited; only the text goes back to black
        // and the check button returns.
        QCOMPARE(achtergrond(vak(0)), Bgr(0x0000FF));
        QCOMPARE(tekstkleur(vak(0)), Bgr(0x000000));
        QVERIFY(controleknop(0)->isVisible());
        QCOMPARE(ballen(), QString("----------"));

        // A second row typed with the focus moved by the keyboard.
        vak(3)->setFocus();
        QTest::keyClicks(vak(3), "4");
        // Two rows can wait for a check at once, each with its own button.
        QCOMPARE(zichtbareControleknoppen(), 2);
        testkit::click(controleknop(3));
        // Row 3 has given part 3, so 4 is right and shows three green of seven; checking row 0
        // next replaces the balls with its own picture.
        QCOMPARE(ballen(), QString("GGG....---"));
        testkit::click(controleknop(0));
        QCOMPARE(ballen(), QString("GG.....---"));
        QCOMPARE(achtergrond(vak(0)), Bgr(0x626200));
        QVERIFY(!memo()->text().isEmpty());

        // A click into a box empties it and takes away every check button,
        // the facts and the balls; the other rows keep their answers.
        QTest::keyClicks(vak(5), "2");
        QTest::keyClicks(vak(6), "0");
        QCOMPARE(zichtbareControleknoppen(), 2);
        // The click of typ clears the buttons of rows 5 and 6, so only row 2's button is left
        // before the next click.
        typ(2, "3");
        testkit::click(vak(1));
        QCOMPARE(vak(1)->text(), QString());
        QCOMPARE(achtergrond(vak(1)), Bgr(0xFFFFFF));
        QCOMPARE(zichtbareControleknoppen(), 0);
        QCOMPARE(memo()->text(), QString());
        QCOMPARE(ballen(), QString("----------"));
        // The click empties only the clicked box; row 0 keeps its text and its right-answer
        // colour.
        QCOMPARE(vak(0)->text(), QString("5"));
        QCOMPARE(achtergrond(vak(0)), Bgr(0x626200));
        QCOMPARE(vak(2)->text(), QString("3"));
    }

    // A start in the middle of a task, and leaving, put everything back.
    void startAndLeaveReset()
    {
        start(9);
        typ(0, "4");
        testkit::click(controleknop(0));
        typ(9, "1");
        testkit::click(controleknop(9));
        QVERIFY(!memo()->text().isEmpty());
        // Row 9 of 9 has given part 8, and its right answer 1 leaves the picture of that last
        // check.
        QCOMPARE(ballen(), QString("GGGGGGGG.-"));

        start(2);
        QCOMPARE(memo()->text(), QString());
        QCOMPARE(ballen(), QString("----------"));
        QCOMPARE(zichtbareControleknoppen(), 0);
        for (int i = 0; i < 10; ++i) {
            QCOMPARE(vak(i)->text(), QString());
            QCOMPARE(achtergrond(vak(i)), Bgr(0xFFFFFF));
            QCOMPARE(vak(i)->isVisible(), i <= 2);
        }

        // The same number may come again.
        typ(1, "1");
        testkit::click(controleknop(1));
        QVERIFY(!memo()->text().isEmpty());
        // A start that draws the same N still clears the task.
        start(2);
        QCOMPARE(memo()->text(), QString());
        QCOMPARE(vak(1)->text(), QString());

        typ(0, "0");
        testkit::click(controleknop(0));
        testkit::click(venster, "cmdstop");
        QVERIFY(testkit::shown("frmkiesbasis"));
        QVERIFY(!testkit::shown(venster));
        QVERIFY(!testkit::enabled("MDIForm2"));

        // Centred once, at the first showing: it comes back where it was.
        win()->move(0, 0);
        testkit::click("frmkiesbasis", "cmdsplitsrij");
        QVERIFY(testkit::shown(venster));
        QCOMPARE(win()->pos(), QPoint(0, 0));
        beginstand();
    }
};

QTEST_MAIN(SplitsrijTest)
#include "test_splitsrij.moc"
