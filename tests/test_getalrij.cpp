// The number row: the number between two others up to 10, the number just
// before two others up to 20, the sentences of a right answer and "fout".
#include <QtTest>

#include "common/colours.h"
#include "common/random.h"
#include "common/registry.h"
#include "common/twips.h"
#include "common/widgets.h"
#include "common/window.h"
#include "testkit.h"

using namespace rekenbord;

namespace {

const char* const venster = "frmgetalrij";
constexpr Bgr donkergroen = 0x006A00;

QWidget* win() { return testkit::window(venster); }
template <class T = QWidget>
T* ctl(const QString& name) { return testkit::control<T>(venster, name); }
QLabel* tel(int i) { return ctl<QLabel>(indexed("lbltel", i)); }
Label* memo(int k) { return ctl<Label>(indexed("lblmemo1", k)); }
QWidget* frame(int k) { return ctl(indexed("Frame1", k)); }
void klik(const QString& name) { testkit::click(ctl(name)); }
void knop(int i) { klik(indexed("cmdtel", i)); }

Bgr achter(QWidget* w) { return bgrOf(w->palette().color(QPalette::Window)); }
Bgr tekstkleur(QWidget* w) { return bgrOf(w->palette().color(QPalette::WindowText)); }
int punten(double p) { return designFont("MS Sans Serif", p).pixelSize(); }

void open()
{
    showWindow("frmkiesbasis");
    testkit::click("frmkiesbasis", "cmdgetalrij");
    QVERIFY(testkit::shown(venster));
}

// A start button whose draw of 1..9 gives k.
void start(const char* button, int k)
{
    scriptRandom({(k - 0.5) / 9});
    klik(button);
    scriptRandom({});
}

// The result box as a child reads it: empty (black on white, small),
// sentences (the same look) or "fout" (large white on red).
void verwachtLeeg(int k)
{
    QCOMPARE(memo(k)->text(), QString());
    QCOMPARE(achter(memo(k)), wit);
    QCOMPARE(tekstkleur(memo(k)), zwart);
    QCOMPARE(memo(k)->font().pixelSize(), punten(12));
}
void verwachtZinnen(int k, const QString& zinnen)
{
    QCOMPARE(memo(k)->text(), zinnen);
    QCOMPARE(achter(memo(k)), wit);
    QCOMPARE(tekstkleur(memo(k)), zwart);
    QCOMPARE(memo(k)->font().pixelSize(), punten(12));
    QCOMPARE(memo(k)->shownLines().size(), 7); // every line fits
}
void verwachtFout(int k)
{
    QCOMPARE(memo(k)->text(), QStringLiteral("\r\nfout"));
    QCOMPARE(achter(memo(k)), rood);
    QCOMPARE(tekstkleur(memo(k)), wit);
    QCOMPARE(memo(k)->font().pixelSize(), punten(24));
    QCOMPARE(memo(k)->shownLines(), (QStringList{QString(), "fout"}));
}
bool isFout(int k) { return memo(k)->text() == QStringLiteral("\r\nfout"); }

QString taak1(int v)
{
    const QString a = QString::number(v), b = QString::number(v + 1), c = QString::number(v + 2);
    return a + " ligt juist voor " + b + "\r\n" + b + " ligt juist voor " + c + "\r\n\r\n"
        + b + " ligt net na " + a + "\r\n" + c + " ligt net na " + b + "\r\n\r\n"
        + b + " ligt tussen " + a + " en " + c;
}
QString taak2(int m)
{
    const QString a = QString::number(m - 1), b = QString::number(m), c = QString::number(m + 1);
    return " juist voor " + b + " ligt " + a + "\r\n" + " juist voor " + c + " ligt " + b + "\r\n\r\n"
        + " juist na " + a + " ligt " + b + "\r\n" + " juist na " + b + " ligt " + c + "\r\n\r\n"
        + " tussen " + a + " en " + c + " ligt " + b;
}

} // namespace

class GetalrijTest : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        testkit::startFresh();
        open();
    }

    void firstShowing()
    {
        QCOMPARE(win()->windowTitle(), QStringLiteral("juist voor, net na , tussen"));
        QCOMPARE(win()->size(), pxSize(11880, 7935));
        QVERIFY(testkit::centred(win()));
        QVERIFY(!frame(0)->isVisible());
        QVERIFY(!frame(1)->isVisible());
        for (const char* b : {"cmdstart", "cmdstop", "cmdstart2"})
            QVERIFY2(ctl(b)->isVisible(), b);
        QCOMPARE(ctl("cmdstop")->toolTip(), QStringLiteral("STOP"));
        for (int j = 0; j <= 10; ++j) {
            QCOMPARE(ctl<QPushButton>(indexed("cmdtel", j))->text(), QString::number(j));
            QCOMPARE(ctl<QPushButton>(indexed("cmdtel", 11 + j))->text(), QString::number(10 + j));
            QCOMPARE(ctl(indexed("cmdtel", j))->parentWidget(), frame(0));
            QCOMPARE(ctl(indexed("cmdtel", 11 + j))->parentWidget(), frame(1));
        }
    }

    // Over many draws with the real generator: task 1 asks the middle of
    // v, ?, v + 2 for every v of 1..9 and nothing else; task 2 the number
    // before ?, m, m + 1 for every m of 11..19.
    void drawRule()
    {
        QSet<int> voor, midden;
        for (int draw = 0; draw < 400; ++draw) {
            klik("cmdstart");
            QVERIFY(frame(0)->isVisible() && !frame(1)->isVisible());
            const int v = tel(0)->text().toInt();
            QVERIFY(v >= 1 && v <= 9);
            QCOMPARE(tel(2)->text(), QString::number(v + 2));
            QCOMPARE(tel(1)->text(), QStringLiteral("?"));
            voor << v;

            klik("cmdstart2");
            QVERIFY(!frame(0)->isVisible() && frame(1)->isVisible());
            const int m = tel(4)->text().toInt();
            QVERIFY(m >= 11 && m <= 19);
            QCOMPARE(tel(5)->text(), QString::number(m + 1));
            QCOMPARE(tel(3)->text(), QStringLiteral("?"));
            midden << m;
        }
        QCOMPARE(voor.size(), 9);
        QCOMPARE(midden.size(), 9);
    }

    // Exactly one number button is right; the clicked number stands in the
    // "?" place, which keeps its dark green.
    void task1_data()
    {
        QTest::addColumn<int>("voor");
        for (int v : {1, 4, 9})
            QTest::addRow("%d ? %d", v, v + 2) << v;
    }
    void task1()
    {
        QFETCH(int, voor);
        start("cmdstart", voor);
        QCOMPARE(tel(0)->text(), QString::number(voor));
        QCOMPARE(tel(2)->text(), QString::number(voor + 2));
        verwachtLeeg(0);
        for (int i = 0; i <= 10; ++i) {
            knop(i);
            QCOMPARE(tel(1)->text(), QString::number(i));
            QCOMPARE(achter(tel(1)), donkergroen);
            if (i == voor + 1)
                verwachtZinnen(0, taak1(voor));
            else
                verwachtFout(0);
        }
    }

    void task2_data()
    {
        QTest::addColumn<int>("midden");
        for (int m : {11, 14, 19})
            QTest::addRow("? %d %d", m, m + 1) << m;
    }
    void task2()
    {
        QFETCH(int, midden);
        start("cmdstart2", midden - 10);
        QCOMPARE(tel(4)->text(), QString::number(midden));
        QCOMPARE(tel(5)->text(), QString::number(midden + 1));
        verwachtLeeg(1);
        for (int j = 0; j <= 10; ++j) {
            knop(11 + j);
            QCOMPARE(tel(3)->text(), QString::number(10 + j));
            QCOMPARE(achter(tel(3)), donkergroen);
            if (10 + j == midden - 1)
                verwachtZinnen(1, taak2(midden));
            else
                verwachtFout(1);
        }
    }

    // The sentences as the child reads them, line by line.
    void sentenceLines()
    {
        start("cmdstart", 4);
        knop(5);
        QCOMPARE(memo(0)->shownLines(),
                 (QStringList{"4 ligt juist voor 5", "5 ligt juist voor 6", "", "5 ligt net na 4", "6 ligt net na 5", "",
                              "5 ligt tussen 4 en 6"}));
        start("cmdstart2", 4);
        knop(11 + 3);
        QCOMPARE(memo(1)->shownLines(),
                 (QStringList{" juist voor 14 ligt 13", " juist voor 15 ligt 14", "", " juist na 13 ligt 14",
                              " juist na 14 ligt 15", "", " tussen 13 en 15 ligt 14"}));
    }

    // Every click is judged anew: right, wrong, right again.
    void judgedAgain()
    {
        start("cmdstart", 6);
        knop(7);
        verwachtZinnen(0, taak1(6));
        knop(8);
        verwachtFout(0);
        knop(7);
        verwachtZinnen(0, taak1(6));
        knop(7);
        verwachtZinnen(0, taak1(6));
    }

    // A start button during a task draws anew, puts "?" back and empties the
    // result box, whatever the clicks of the other task wrote into it.
    void startsRewriteTheirFrame()
    {
        start("cmdstart2", 5);
        knop(11 + 5);
        verwachtFout(1);
        start("cmdstart", 3);
        knop(0); // writes -1 into the hidden row of task 2
        QVERIFY(isFout(0));
        start("cmdstart2", 2);
        QCOMPARE(tel(3)->text(), QStringLiteral("?"));
        QCOMPARE(achter(tel(3)), donkergroen);
        QCOMPARE(tel(4)->text(), QStringLiteral("12"));
        verwachtLeeg(1);
        knop(11 + 1);
        verwachtZinnen(1, taak2(12));
        start("cmdstart2", 9);
        QCOMPARE(tel(3)->text(), QStringLiteral("?"));
        verwachtLeeg(1);
        start("cmdstart", 3);
        QCOMPARE(tel(1)->text(), QStringLiteral("?"));
        verwachtLeeg(0);
    }

    // The stop shows the board, then hides the window; coming back shows no
    // task, in the middle of the screen again.
    void stopAndComingBack()
    {
        start("cmdstart", 2);
        knop(3);
        testkit::WindowLog log({venster, "frmkiesbasis", "MDIForm2"});
        klik("cmdstop");
        QCOMPARE(log.entries, (QStringList{"show frmkiesbasis", "hide frmgetalrij"}));
        QVERIFY(!testkit::enabled("MDIForm2"));
        win()->move(0, 0);
        testkit::click("frmkiesbasis", "cmdgetalrij");
        testkit::settle();
        QVERIFY(testkit::centred(win()));
        QVERIFY(!frame(0)->isVisible());
        QVERIFY(!frame(1)->isVisible());
        // The task is drawn anew before it shows again.
        start("cmdstart", 7);
        QCOMPARE(tel(1)->text(), QStringLiteral("?"));
        verwachtLeeg(0);
    }

    // Each number lies in front of the doll to its left, except the third
    // of task 1, behind its doll.
    void numbersAndDolls()
    {
        const QPoint overlap = Twips{5850, 600, 1, 1}.pixels().topLeft();
        QCOMPARE(frame(0)->childAt(overlap), ctl(indexed("Image2", 0)));
        QCOMPARE(frame(1)->childAt(overlap), ctl(indexed("lbltel", 5)));
        const QPoint overlapLinks = Twips{1600, 600, 1, 1}.pixels().topLeft();
        QCOMPARE(frame(0)->childAt(overlapLinks), ctl(indexed("lbltel", 0)));
        QCOMPARE(ctl<QLabel>(indexed("imgpop1", 0))->pixmap().size(), QSize(79, 86));
        QCOMPARE(ctl<QLabel>(indexed("Image1", 1))->pixmap().size(), QSize(82, 88));
        QCOMPARE(ctl<QLabel>(indexed("Image2", 1))->pixmap().size(), QSize(76, 85));
    }
};

QTEST_MAIN(GetalrijTest)
#include "test_getalrij.moc"
