// Giving a number image its quantity: pick a number image, strike the gong
// once per unit, check with the blue car.
#include <QtTest>

#include "common/colours.h"
#include "common/registry.h"
#include "common/window.h"
#include "testkit.h"

using namespace rekenbord;

namespace {

const char* const frm = "frmlosse2";

QWidget* w() { return testkit::window(frm); }
QLabel* lbl(const QString& name) { return testkit::control<QLabel>(frm, name); }
QPushButton* btn(const QString& name) { return testkit::control<QPushButton>(frm, name); }

// The way the child comes in: through the board.
void open()
{
    showWindow("frmkiesbasis");
    testkit::click("frmkiesbasis", "cmdgelijkplus");
    QVERIFY(testkit::shown(frm));
}

void pick(int k) { testkit::click(btn(QStringLiteral("cmdbeeld%1").arg(k))); }

// Strikes the gong where it hangs: whichever gong picture is in view takes it.
void strike(int times)
{
    for (int i = 0; i < times; ++i) {
        QWidget* gong = w()->childAt(lbl("imggong1")->geometry().center());
        QVERIFY2(gong && gong->objectName().startsWith("imggong"), "no gong to strike");
        testkit::click(gong);
    }
}

int shownOf(const char* array)
{
    int n = 0;
    for (int i = 0; i < 10; ++i)
        n += lbl(indexed(array, i))->isVisible();
    return n;
}

bool anyGong()
{
    for (int k = 1; k <= 10; ++k)
        if (lbl(QStringLiteral("imggong%1").arg(k))->isVisible())
            return true;
    return false;
}

int answerButtonsShown()
{
    int n = 0;
    for (int k = 1; k <= 10; ++k)
        n += btn(QStringLiteral("cmdbeeld%1").arg(k))->isVisible();
    return n;
}

QColor numberColour() { return lbl("lblcijfer")->palette().color(QPalette::Window); }

// What the child sees on the spot of the picked picture.
QString pictureSeen()
{
    QWidget* seen = w()->childAt(lbl(indexed("imgcijfer", 0))->geometry().center());
    return seen ? seen->objectName() : QString();
}

// The stop spot: the button the child sees and clicks there.
QPushButton* stopSeen()
{
    QWidget* frame = testkit::control(frm, "Frame1");
    QWidget* seen = frame->childAt(btn("cmdstop1")->geometry().center());
    return qobject_cast<QPushButton*>(seen);
}

// The window as it is on every entry.
void verifyChoosing()
{
    QCOMPARE(answerButtonsShown(), 10);
    QVERIFY(!anyGong());
    QVERIFY(!lbl("lblklik")->isVisible());
    QCOMPARE(shownOf("imgwaarde"), 0);
    QCOMPARE(shownOf("imgblok"), 0);
    QCOMPARE(shownOf("imgcijfer"), 0);
    QCOMPARE(lbl("lblcijfer")->text(), QString());
    QCOMPARE(numberColour(), colour(0x0080FF));
    QVERIFY(btn("cmdnieuw")->isVisible());
    QVERIFY(!btn("cmdcontrole")->isVisible());
}

const QString lesson = QStringLiteral(
    "\r\n kies een \r\n getalkaart \r\n klik evenveel \r\n keer op de gong\r\n klik dan op de auto \r\n als controle. ");

} // namespace

class Losse2Test : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        testkit::startFresh();
        open();
    }

    void countAndCheck_data()
    {
        QTest::addColumn<int>("picked");
        QTest::addColumn<int>("strokes");
        QTest::addColumn<bool>("right");
        QTest::newRow("one of one") << 1 << 1 << true;
        QTest::newRow("too many") << 4 << 6 << false;
        QTest::newRow("too few") << 7 << 3 << false;
        QTest::newRow("ten of ten") << 10 << 10 << true;
        QTest::newRow("ten, picked 9") << 9 << 10 << false;
    }
    void countAndCheck()
    {
        QFETCH(int, picked);
        QFETCH(int, strokes);
        QFETCH(bool, right);

        pick(picked);
        QCOMPARE(lbl("lblcijfer")->text(), QString::number(picked));
        QVERIFY(lbl("lblklik")->isVisible());
        strike(strokes);

        // While counting only the gong and the blue car answer; the number
        // asked has made way, its picture stays.
        QCOMPARE(answerButtonsShown(), 0);
        QVERIFY(!btn("cmdnieuw")->isVisible());
        QVERIFY(!btn("cmdstop1")->isVisible());
        QVERIFY(!btn("cmdstop2")->isVisible());
        QVERIFY(btn("cmdcontrole")->isVisible());
        QCOMPARE(lbl("lblcijfer")->text(), QString());
        QCOMPARE(pictureSeen(), indexed("imgcijfer", picked - 1));
        QCOMPARE(anyGong(), strokes < 10);
        for (int i = 0; i < 10; ++i) {
            QCOMPARE(lbl(indexed("imgwaarde", i))->isVisible(), i < strokes);
            QCOMPARE(lbl(indexed("imgblok", i))->isVisible(), i < strokes);
        }

        testkit::click(btn("cmdcontrole"));
        QCOMPARE(lbl("lblcijfer")->text(), right ? QString::number(strokes) : QStringLiteral("fout"));
        QCOMPARE(numberColour(), colour(right ? kleurjuist : kleurfout));
        QVERIFY(!anyGong());
        QVERIFY(!btn("cmdcontrole")->isVisible());
        QCOMPARE(answerButtonsShown(), 0);
        QCOMPARE(shownOf("imgwaarde"), strokes);
        QCOMPARE(shownOf("imgblok"), strokes);
        QCOMPARE(pictureSeen(), indexed("imgcijfer", picked - 1));
        QVERIFY(btn("cmdnieuw")->isVisible());
        QCOMPARE(stopSeen(), btn("cmdstop1"));
    }

    // A second pick before the gong replaces the first: number, picture
    // and the number the check asks for.
    void laterPickWins_data()
    {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second");
        QTest::newRow("larger, then smaller") << 8 << 3;
        QTest::newRow("smaller, then larger") << 2 << 6;
    }
    void laterPickWins()
    {
        QFETCH(int, first);
        QFETCH(int, second);
        pick(first);
        pick(second);
        QCOMPARE(lbl("lblcijfer")->text(), QString::number(second));
        QCOMPARE(pictureSeen(), indexed("imgcijfer", second - 1));
        QCOMPARE(shownOf("imgcijfer"), 1);
        strike(second);
        QCOMPARE(pictureSeen(), indexed("imgcijfer", second - 1));
        testkit::click(btn("cmdcontrole"));
        QCOMPARE(lbl("lblcijfer")->text(), QString::number(second));
        QCOMPARE(numberColour(), colour(kleurjuist));
    }

    void carsAndStops()
    {
        // First entry: no gong before a pick, one stop that leaves at once.
        verifyChoosing();
        QCOMPARE(lbl("lblles")->text(), lesson);
        QCOMPARE(stopSeen(), btn("cmdstop2"));

        // The green car before any pick only turns the stop into a two-step one.
        testkit::click(btn("cmdnieuw"));
        verifyChoosing();
        QCOMPARE(stopSeen(), btn("cmdstop1"));
        testkit::click(stopSeen());
        QVERIFY(testkit::shown(frm));
        QCOMPARE(stopSeen(), btn("cmdstop2"));

        // After a check the green car starts anew with "stop ?" in view...
        pick(3);
        strike(2);
        testkit::click(btn("cmdcontrole"));
        testkit::click(btn("cmdnieuw"));
        verifyChoosing();
        QCOMPARE(stopSeen(), btn("cmdstop1"));

        // ...and "stop ?" ends the exercise and uncovers "stop !", which leaves.
        pick(5);
        strike(5);
        testkit::click(btn("cmdcontrole"));
        testkit::click(stopSeen());
        verifyChoosing();
        QVERIFY(testkit::shown(frm));
        testkit::click(stopSeen());
        QVERIFY(!testkit::shown(frm));
        QVERIFY(testkit::shown("frmkiesbasis"));
    }

    void aVisitToTheBoard()
    {
        // Left while picked: back as at the first entry, one click leaves.
        pick(6);
        lbl("lblles")->setText(QString());
        testkit::click(stopSeen());
        QVERIFY(!testkit::shown(frm));
        open();
        verifyChoosing();
        QCOMPARE(lbl("lblles")->text(), lesson);
        QCOMPARE(stopSeen(), btn("cmdstop2"));

        // Left the two-step way after a finished exercise: the same.
        pick(2);
        strike(2);
        testkit::click(btn("cmdcontrole"));
        testkit::click(btn("cmdnieuw"));
        testkit::click(stopSeen());
        testkit::click(stopSeen());
        QVERIFY(!testkit::shown(frm));
        open();
        verifyChoosing();
        QCOMPARE(stopSeen(), btn("cmdstop2"));

        // The new exercise checks against its own pick.
        pick(4);
        strike(4);
        testkit::click(btn("cmdcontrole"));
        QCOMPARE(lbl("lblcijfer")->text(), QStringLiteral("4"));
    }

    // Clicking the board while the exercise stays on screen, then the
    // exercise again: the result and the figures vanish, the rest stays
    // and the check still works.
    void reactivatedWhileCounting()
    {
        pick(5);
        strike(3);
        showWindow("frmkiesbasis");
        noteActivatedByClick();
        QCOMPARE(shownOf("imgwaarde"), 0);
        QCOMPARE(shownOf("imgcijfer"), 0);
        QVERIFY(!anyGong());
        QCOMPARE(shownOf("imgblok"), 3);
        QVERIFY(lbl("lblklik")->isVisible());
        testkit::click(btn("cmdcontrole"));
        QCOMPARE(lbl("lblcijfer")->text(), QStringLiteral("fout"));
    }

private:
    // The child clicks the exercise window while the board was active.
    void noteActivatedByClick()
    {
        QTest::mouseClick(w(), Qt::LeftButton, Qt::NoModifier, QPoint(w()->width() - 3, w()->height() - 3));
        testkit::settle();
    }
};

QTEST_MAIN(Losse2Test)
#include "test_losse2.moc"
