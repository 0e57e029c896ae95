// Klik en splits: a number choice, the steps through its splittings in a
// fixed order, and a fresh start at every visit.
#include <QtTest>

#include "common/registry.h"
#include "common/twips.h"
#include "common/widgets.h"
#include "testkit.h"

using namespace rekenbord;

namespace {

const char* const win = "frmsplitsrijenA";

QPushButton* stepButton(int k) { return testkit::control<QPushButton>(win, QStringLiteral("cmdstart(%1)").arg(k)); }
QString text(const char* label) { return testkit::control<QLabel>(win, QString::fromLatin1(label))->text(); }
QString memo() { return text("lblmemo(0)"); }

void choose(int n) { testkit::click(win, QStringLiteral("cmdgetal(%1)").arg(n)); }
void step(int k) { testkit::click(stepButton(k)); }

// The step buttons as the child sees them: "-" hidden, "o" shown but not
// clickable, "X" the one to click.
QString stepButtons()
{
    QString s;
    for (int k = 0; k <= 10; ++k)
        s += stepButton(k)->isHidden() ? u'-' : stepButton(k)->isEnabled() ? u'X' : u'o';
    return s;
}

// The balls 1..10 as "g" green, "." gray.
QString balls()
{
    QString s;
    for (int j = 1; j <= 10; ++j) {
        const QColor c = *testkit::control<Shape>(win, QStringLiteral("shpbol(%1)").arg(j))->fillColour();
        s += c == QColor(0, 255, 0) ? u'g' : c == QColor(128, 128, 128) ? u'.' : u'?';
    }
    return s;
}

bool waiting()
{
    return stepButtons() == QString(11, u'-') && text("lblstartgetal").isEmpty() && text("lblsplits1").isEmpty() &&
           text("lblsplits2").isEmpty() && memo().isEmpty() && balls() == QString(10, u'.');
}

} // namespace

class SplitsrijenATest : public QObject {
    Q_OBJECT
private slots:
    // The way in is the board's button, as the child takes it.
    void init()
    {
        testkit::startFresh();
        testkit::click(testkit::control<QPushButton>("frmmecenaat1", "cmdkombinnen"));
        testkit::click(testkit::control<QPushButton>("frmkiesbasis", "cmdverdeel"));
        QVERIFY(testkit::shown(win));
        QVERIFY(!testkit::shown("frmkiesbasis"));
    }

    void opensWaiting()
    {
        QWidget* w = testkit::window(win);
        QCOMPARE(w->windowTitle(), QStringLiteral("splitsing memoriseren"));
        const QRect screen = w->screen()->geometry();
        QVERIFY(qAbs(w->frameGeometry().center().x() - screen.center().x()) <= 1);
        QVERIFY(qAbs(w->frameGeometry().center().y() - screen.center().y()) <= 1);
        QVERIFY(waiting());
        QCOMPARE(text("Label1"), QStringLiteral("klik en splits"));
        QCOMPARE(text("lblkies"), QStringLiteral("kies en klik"));
        for (int n = 0; n <= 10; ++n)
            QCOMPARE(testkit::control<QPushButton>(win, QStringLiteral("cmdgetal(%1)").arg(n))->text(), QString::number(n));
        // The empty middle cell of the bottom row.
        QCOMPARE(stepButton(9)->geometry().topLeft(), QPoint(296, 424));
        QCOMPARE(stepButton(10)->geometry().topLeft(), QPoint(456, 424));
    }

    void stepsWriteTheList_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("steps"); // steps 0..steps-1 are clicked
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("left");
        QTest::addColumn<QString>("right");
        QTest::newRow("0 complete") << 0 << 1 << "0 = 0 + 0" << "0" << "0";
        QTest::newRow("7 after step 0") << 7 << 1 << "7 = 0 + 7" << "0" << "7";
        QTest::newRow("4 after step 2") << 4 << 3 << "4 = 0 + 4\r\n4 = 1 + 3\r\n4 = 2 + 2" << "2" << "2";
        QTest::newRow("10 complete") << 10 << 11
            << "10 = 0 + 10\r\n10 = 1 + 9\r\n10 = 2 + 8\r\n10 = 3 + 7\r\n10 = 4 + 6\r\n10 = 5 + 5\r\n"
               "10 = 6 + 4\r\n10 = 7 + 3\r\n10 = 8 + 2\r\n10 = 9 + 1\r\n10 = 10 + 0"
            << "10" << "0";
    }
    void stepsWriteTheList()
    {
        QFETCH(int, n);
        QFETCH(int, steps);
        QFETCH(QString, list);
        QFETCH(QString, left);
        QFETCH(QString, right);
        choose(n);
        QCOMPARE(text("lblstartgetal"), QString::number(n));
        for (int k = 0; k < steps; ++k)
            step(k);
        QCOMPARE(memo(), list);
        QCOMPARE(text("lblstartgetal"), QString::number(n));
        QCOMPARE(text("lblsplits1"), left);
        QCOMPARE(text("lblsplits2"), right);
    }

    void onlyTheNextStepCanBeClicked_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<QStringList>("states"); // after the choice, then after each step
        QTest::newRow("0") << 0 << QStringList{"X----------", "o----------"};
        QTest::newRow("4") << 4
                           << QStringList{"Xoooo------", "oXooo------", "ooXoo------", "oooXo------", "ooooX------",
                                          "ooooo------"};
        QTest::newRow("10") << 10
                            << QStringList{"Xoooooooooo", "oXooooooooo", "ooXoooooooo", "oooXooooooo",
                                           "ooooXoooooo", "oooooXooooo", "ooooooXoooo", "oooooooXooo",
                                           "ooooooooXoo", "oooooooooXo", "ooooooooooX", "ooooooooooo"};
    }
    void onlyTheNextStepCanBeClicked()
    {
        QFETCH(int, n);
        QFETCH(QStringList, states);
        choose(n);
        QCOMPARE(stepButtons(), states[0]);
        for (int k = 0; k <= n; ++k) {
            step(k);
            QCOMPARE(stepButtons(), states[k + 1]);
        }
        // A disabled step takes no click: the list stays complete.
        const QString complete = memo();
        QTest::mouseClick(stepButton(n), Qt::LeftButton);
        QCOMPARE(memo(), complete);
    }

    void theBallsShowTheChosenNumber_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("balls");
        QTest::newRow("0") << 0 << "..........";
        QTest::newRow("3") << 3 << "ggg.......";
        QTest::newRow("10") << 10 << "gggggggggg";
    }
    void theBallsShowTheChosenNumber()
    {
        QFETCH(int, n);
        QFETCH(QString, balls);
        choose(9);
        choose(n);
        QCOMPARE(::balls(), balls);
    }

    // Choosing again, also mid-way or the same number, starts its steps afresh.
    void aNewChoiceStartsAfresh()
    {
        choose(9);
        for (int k = 0; k <= 3; ++k)
            step(k);
        choose(6);
        QCOMPARE(stepButtons(), QStringLiteral("Xoooooo----"));
        QCOMPARE(balls(), QStringLiteral("gggggg...."));
        QVERIFY(text("lblsplits1").isEmpty() && text("lblsplits2").isEmpty() && memo().isEmpty());
        for (int k = 0; k <= 6; ++k)
            step(k);
        choose(6);
        QCOMPARE(stepButtons(), QStringLiteral("Xoooooo----"));
        QVERIFY(memo().isEmpty());
        step(0);
        QCOMPARE(memo(), QStringLiteral("6 = 0 + 6"));
    }

    // Every visit starts empty and in the middle of the screen: back from
    // the board, and when the child comes back from another program window.
    void everyVisitStartsEmpty()
    {
        QWidget* w = testkit::window(win);
        const QPoint middle = w->pos(); // where the first showing put it
        choose(5);
        step(0);
        step(1);
        testkit::click(win, "cmdstop");
        QVERIFY(testkit::shown("frmkiesbasis"));
        QVERIFY(!testkit::shown(win));
        QVERIFY(!testkit::enabled("MDIForm2"));
        w->move(0, 0);
        testkit::click(testkit::control<QPushButton>("frmkiesbasis", "cmdverdeel"));
        QVERIFY(testkit::shown(win));
        QVERIFY(waiting());
        QCOMPARE(w->pos(), middle);

        choose(8);
        step(0);
        w->move(0, 0);
        showWindow("frmkiesbasis"); // another program window becomes active
        testkit::settle();
        QVERIFY(!waiting());
        // The child clicks on the bare panel of this window.
        QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, QPoint(px(1800), px(4300)));
        testkit::settle();
        QVERIFY(waiting());
        QCOMPARE(w->pos(), middle);
    }
};

QTEST_MAIN(SplitsrijenATest)
#include "test_splitsrijenA.moc"
