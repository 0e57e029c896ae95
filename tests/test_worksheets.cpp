// The five worksheets of tens and units: their layout, the draw rule of each
// kind over many sheets, the check of a sum with its hint and reward, the
// count, and the ways in and out, also on a sheet without sums.
#include <QLineEdit>
#include <QSet>
#include <QtTest>

#include "common/colours.h"
#include "common/pictures.h"
#include "common/random.h"
#include "common/registry.h"
#include "common/twips.h"
#include "common/window.h"
#include "testkit.h"

using namespace rekenbord;

namespace {

struct Kind {
    const char* name;
    const char* boardButton;
    const char* caption;
    const char* sign;
    bool tovenaar;
    QList<int> rewardsAtRowTop;
    bool stopHidesCar;      // STOP also takes the car away
    bool countsFromActivation;
};

const Kind kinds[] = {
    {"frmtelop", "cmdtelop", "TE - T = E  (17 - 10 = 7 )", "-", true, {4, 13}, false, false},
    {"frmtelafE", "cmdtelafE1", "E - E = E ( 8 - 3 = 5 )", "-", false, {3}, true, false},
    {"frmtrekafTE", "cmdTEE", "TE - E = TE   (16 - 4 = 12 )", "-", false, {2, 3, 4, 13, 14}, false, false},
    {"frmtelopEgemengd", "cmdtelopEgemend", "tel eenheden bij", "+", true, {3}, true, false},
    {"frmtelopTE", "cmdtelopTE", "tel bij", "+", true, {2, 3, 4, 13, 14}, false, true},
};

const Kind& kind(const QString& name)
{
    for (const Kind& k : kinds)
        if (name == QLatin1String(k.name))
            return k;
    qFatal("no worksheet %s", qPrintable(name));
}

void addKinds()
{
    QTest::addColumn<QString>("name");
    for (const Kind& k : kinds)
        QTest::newRow(k.name) << QString::fromLatin1(k.name);
}

QWidget* win(const QString& w) { return testkit::window(qPrintable(w)); }
QLineEdit* box(const QString& w, const char* array, int i) { return testkit::control<QLineEdit>(win(w), indexed(array, i)); }
QLineEdit* answerBox(const QString& w, int i) { return box(w, "txtantwoord", i); }
QPushButton* check(const QString& w, int i) { return testkit::control<QPushButton>(win(w), QStringLiteral("cmdvraag%1").arg(i)); }
QLabel* verdict(const QString& w, int i) { return testkit::control<QLabel>(win(w), indexed("lbloordeel", i - 1)); }
QLabel* reward(const QString& w, int i) { return testkit::control<QLabel>(win(w), indexed("imggroen", i - 1)); }
QPushButton* btn(const QString& w, const char* name) { return testkit::control<QPushButton>(win(w), QString::fromLatin1(name)); }
QString counter(const QString& w) { return testkit::control<QLabel>(win(w), "lblteller")->text(); }
bool shown(const QString& w, const char* name) { return testkit::control(win(w), QString::fromLatin1(name))->isVisible(); }
QColor background(QLabel* l) { return l->palette().color(QPalette::Window); }

void enter(const QString& w)
{
    testkit::click("frmkiesbasis", QString::fromLatin1(kind(w).boardButton));
    QVERIFY(win(w)->isVisible());
    QVERIFY(!testkit::shown("frmkiesbasis"));
}

// Typing, as the child does: the click empties the box, then the keys.
void type(const QString& w, int i, const QString& text)
{
    testkit::click(answerBox(w, i));
    QTest::keyClicks(answerBox(w, i), text);
}

// The numbers of sum i as they stand on the sheet.
int first(const QString& w, int i) { return box(w, "txtgetal1", i - 1)->text().toInt(); }
int second(const QString& w, int i) { return box(w, "txtgetal2", i - 1)->text().toInt(); }
int answerOf(const QString& w, int i)
{
    return kind(w).sign == QLatin1String("+") ? first(w, i) + second(w, i) : first(w, i) - second(w, i);
}

// The next draws from 1 to 9 are these digits; the last one comes again and
// again for the rest of the sheet.
void scriptDigits(const QList<int>& digits)
{
    std::vector<double> values;
    for (int d : digits)
        values.push_back((d - 0.5) / 9.0);
    scriptRandom(values);
}

// The car, brought back by a change in box 10 if need be, shows every check.
void bringChecks(const QString& w)
{
    if (!testkit::control(win(w), "cmdcontrole")->isVisible()) {
        // A change in box 10 that leaves its answer as it was.
        QLineEdit* ten = answerBox(w, 10);
        const QString answer = ten->text();
        ten->setText(answer + QStringLiteral("?"));
        ten->setText(answer);
    }
    testkit::click(testkit::control(win(w), "cmdcontrole"));
}

void checkAll(const QString& w)
{
    for (int i = 1; i <= 20; ++i)
        testkit::click(check(w, i));
}

QString rightCount(const QString& w)
{
    int n = 0;
    for (int i = 1; i <= 20; ++i)
        n += verdict(w, i)->text() == QLatin1String(" prima ");
    return QString::number(n);
}

// The blank sheet every return after STOP shows.
void verifyBlank(const QString& w)
{
    for (int i = 1; i <= 20; ++i) {
        QVERIFY(box(w, "txtgetal1", i - 1)->text().isEmpty());
        QVERIFY(box(w, "txtgetal2", i - 1)->text().isEmpty());
        QVERIFY(answerBox(w, i)->text().isEmpty());
        QVERIFY(verdict(w, i)->text().isEmpty());
        QCOMPARE(background(verdict(w, i)), colour(0x808000));
        QVERIFY(!reward(w, i)->isVisible());
        QVERIFY(!check(w, i)->isVisible());
    }
    QCOMPARE(counter(w), QStringLiteral("0"));
}

} // namespace

class WorksheetsTest : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        testkit::startFresh();
        testkit::click("frmmecenaat1", "cmdkombinnen");
    }

    void layout_data() { addKinds(); }
    void layout()
    {
        QFETCH(QString, name);
        const Kind& k = kind(name);
        enter(name);
        QWidget* w = win(name);
        QCOMPARE(w->windowTitle(), QString::fromLatin1(k.caption));
        QCOMPARE(w->size(), pxSize(12000, 7680));
        QVERIFY(testkit::centred(w));
        const QImage wizard = picture("tovenaar").toImage();
        QCOMPARE(w->windowIcon().pixmap(32, 32).toImage().convertToFormat(wizard.format()) == wizard, k.tovenaar);

        // As first opened: START alone, the panel at 0 over 20.
        QVERIFY(shown(name, "cmdstart") && !shown(name, "cmdcontrole") && !shown(name, "cmdstop"));
        verifyBlank(name);
        QCOMPARE(testkit::control<QLabel>(w, "lblmemo")->text(), QStringLiteral(" je  maakt "));
        QCOMPARE(testkit::control<QLabel>(w, "lbltotaal")->text(), QStringLiteral("20"));
        QCOMPARE(testkit::control<QLabel>(w, "lblmemo2")->text(), QStringLiteral("juist"));
        QCOMPARE(btn(name, "cmdstart")->toolTip(), QStringLiteral("START"));
        QCOMPARE(btn(name, "cmdcontrole")->toolTip(), QStringLiteral("CONTROLE"));

        for (int i = 1; i <= 20; ++i) {
            const int r = i <= 10 ? i : i - 10, x = i <= 10 ? 0 : 5400, top = 720 * (r - 1);
            const int sign = i <= 10 ? r - 1 : r + 19, equals = i <= 10 ? r + 9 : r + 29;
            QCOMPARE(box(name, "txtgetal1", i - 1)->geometry(), (Twips{x, top, 495, 675}.pixels()));
            QCOMPARE(box(name, "txtteken", sign)->text(), QString::fromLatin1(k.sign));
            QCOMPARE(box(name, "txtteken", sign)->geometry(), (Twips{x + 480, top, 495, 675}.pixels()));
            QCOMPARE(box(name, "txtgetal2", i - 1)->geometry(), (Twips{x + 960, top, 495, 675}.pixels()));
            QCOMPARE(box(name, "txtteken", equals)->text(), QStringLiteral("="));
            QCOMPARE(answerBox(name, i)->geometry(), (Twips{x + 1920, top, 855, 675}.pixels()));
            QCOMPARE(check(name, i)->geometry(), (Twips{x + 2880, top, 975, 675}.pixels()));
            QCOMPARE(verdict(name, i)->geometry(), check(name, i)->geometry());
            // Only the answer boxes take typing.
            QVERIFY(!box(name, "txtgetal1", i - 1)->isEnabled());
            for (QLineEdit* fixed : {box(name, "txtteken", sign), box(name, "txtgetal2", i - 1), box(name, "txtteken", equals)})
                QVERIFY(fixed->isReadOnly() && fixed->isEnabled());
            QVERIFY(!answerBox(name, i)->isReadOnly());
            // The rewards: the same head on both sides of a row, at the top of
            // the row or 120 twips lower.
            const int rewardTop = k.rewardsAtRowTop.contains(i - 1) ? top : top + 120;
            QCOMPARE(reward(name, i)->geometry(), (Twips{i <= 10 ? 4200 : 9480, rewardTop, 480, 480}.pixels()));
            QCOMPARE(reward(name, i)->pixmap().toImage(), reward(name, r)->pixmap().toImage());
        }
        for (int r1 = 1; r1 <= 10; ++r1)
            for (int r2 = r1 + 1; r2 <= 10; ++r2)
                QVERIFY(reward(name, r1)->pixmap().toImage() != reward(name, r2)->pixmap().toImage());
        QCOMPARE(reward(name, 2)->pixmap().toImage(), picture("stripkop 2").toImage());
        QCOMPARE(reward(name, 4)->pixmap().toImage(), picture("stripkop 4").toImage());
        QCOMPARE(reward(name, 1)->pixmap().toImage(), picture("figuurtje 1").toImage());

        // The answer boxes come first in the keyboard order, box 1 to box 20.
        for (int i = 1; i < 20; ++i)
            QCOMPARE(answerBox(name, i)->nextInFocusChain(), answerBox(name, i + 1));
        // The check buttons lie in front of their verdicts.
        check(name, 1)->show();
        QCOMPARE(w->childAt(check(name, 1)->geometry().center()), check(name, 1));
        check(name, 1)->hide();
    }

    // Each kind's rule over many sheets: every sum within its bounds, and
    // every sum the rule allows turns up.
    void drawRule_data() { addKinds(); }
    void drawRule()
    {
        QFETCH(QString, name);
        enter(name);
        const bool telop = name == QLatin1String("frmtelop");
        QSet<QPair<int, int>> seen;
        QSet<int> sum12, sum19;
        for (int sheet = 0; sheet < 200; ++sheet) {
            btn(name, "cmdstart")->click(); // sheet after sheet, without checking
            for (int i = 1; i <= 20; ++i) {
                const int f = first(name, i), s = second(name, i);
                if (telop && i == 12)
                    sum12.insert(f);
                else if (telop && i == 19)
                    sum19.insert(f);
                else
                    seen.insert({f, s});
            }
        }
        QSet<QPair<int, int>> allowed;
        if (telop) {
            for (int e = 1; e <= 9; ++e)
                allowed.insert({10 + e, 10});
            QCOMPARE(sum12, (QSet<int>{11, 12, 13, 14, 15, 16, 17}));
            QCOMPARE(sum19, (QSet<int>{12, 13, 14, 15, 16, 17, 18}));
        } else {
            const bool tens = name == QLatin1String("frmtrekafTE") || name == QLatin1String("frmtelopTE");
            const bool subtract = kind(name).sign == QLatin1String("-");
            for (int a = 1; a <= 9; ++a)
                for (int b = 1; b <= 9; ++b)
                    if (a + b <= 9 && (!subtract || b <= a))
                        allowed.insert({(tens ? 10 : 0) + a, b});
        }
        QCOMPARE(seen, allowed);
    }

    // The redraw: the first pair of a sum passes one test, every redrawn pair
    // (drawn b first) the stricter one.
    void redraw_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QList<int>>("digits"); // trekgetal(9) in turn
        QTest::addColumn<QString>("sum1");
        QTest::addColumn<QString>("sum2");
        // A first pair a = b stands: 3 - 3.
        QTest::newRow("telafE first 3 - 3") << "frmtelafE" << QList<int>{3, 3, 2} << "3 - 3" << "2 - 2";
        // 6 - 4 reaches ten: drawn again, b first: b = 3, a = 3 is equal, so
        // again: b = 2, a = 5.
        QTest::newRow("telafE redraw") << "frmtelafE" << QList<int>{6, 4, 3, 3, 2, 5, 1} << "5 - 2" << "1 - 1";
        QTest::newRow("trekafTE first 13 - 3") << "frmtrekafTE" << QList<int>{3, 3, 1} << "13 - 3" << "11 - 1";
        QTest::newRow("trekafTE redraw") << "frmtrekafTE" << QList<int>{6, 4, 3, 3, 2, 5, 1} << "15 - 2" << "11 - 1";
        // 2 - 5: b above a, drawn again.
        QTest::newRow("trekafTE b above a") << "frmtrekafTE" << QList<int>{2, 5, 1, 4, 1} << "14 - 1" << "11 - 1";
        QTest::newRow("gemengd redraw") << "frmtelopEgemengd" << QList<int>{5, 5, 3, 6, 2} << "6 + 3" << "2 + 2";
        QTest::newRow("telopTE redraw") << "frmtelopTE" << QList<int>{9, 1, 8, 1, 1} << "11 + 8" << "11 + 1";
        QTest::newRow("telop") << "frmtelop" << QList<int>{7, 9} << "17 - 10" << "19 - 10";
    }
    void redraw()
    {
        QFETCH(QString, name);
        QFETCH(QList<int>, digits);
        QFETCH(QString, sum1);
        QFETCH(QString, sum2);
        enter(name);
        scriptDigits(digits);
        testkit::click(btn(name, "cmdstart"));
        const QString sign = QString::fromLatin1(kind(name).sign);
        auto sum = [&](int i) { return QStringLiteral("%1 %2 %3").arg(first(name, i)).arg(sign).arg(second(name, i)); };
        QCOMPARE(sum(1), sum1);
        QCOMPARE(sum(2), sum2);
    }

    // The check of a sum: the right answer gets " prima " and the row's
    // head; a wrong one, too low or too high, the same hint on red.
    void hint_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QList<int>>("digits");
        QTest::addColumn<int>("right");
        QTest::addColumn<QString>("hint");
        QTest::newRow("17 - 10") << "frmtelop" << QList<int>{7} << 7 << "7 - 0 = ";
        QTest::newRow("5 - 3") << "frmtelafE" << QList<int>{5, 3} << 2 << "5 - 3 = ";
        QTest::newRow("15 - 3") << "frmtrekafTE" << QList<int>{5, 3} << 12 << "5 - 3 = ";
        QTest::newRow("4 + 3") << "frmtelopEgemengd" << QList<int>{4, 3} << 7 << "4 + 3 = ";
        QTest::newRow("13 + 4") << "frmtelopTE" << QList<int>{3, 4} << 17 << "3 + 4 = ";
    }
    void hint()
    {
        QFETCH(QString, name);
        QFETCH(QList<int>, digits);
        QFETCH(int, right);
        QFETCH(QString, hint);
        enter(name);
        scriptDigits(digits);
        testkit::click(btn(name, "cmdstart"));
        QCOMPARE(answerOf(name, 1), right);
        QCOMPARE(win(name)->focusWidget(), answerBox(name, 1));

        for (int typed : {right - 1, right + 1}) {
            type(name, 1, QString::number(typed));
            bringChecks(name);
            testkit::click(check(name, 1));
            QCOMPARE(verdict(name, 1)->text(), hint);
            QCOMPARE(background(verdict(name, 1)), colour(0x0000FF));
            QVERIFY(!reward(name, 1)->isVisible());
        }
        QCOMPARE(counter(name), QStringLiteral("0"));
        type(name, 1, QString::number(right));
        bringChecks(name);
        testkit::click(check(name, 1));
        QCOMPARE(verdict(name, 1)->text(), QStringLiteral(" prima "));
        QCOMPARE(background(verdict(name, 1)), colour(0x808000));
        QVERIFY(reward(name, 1)->isVisible());
        QVERIFY(!check(name, 1)->isVisible());
        QCOMPARE(counter(name), QStringLiteral("1"));
    }

    // A whole sheet: the car comes with the last sum of a column, the checks
    // count the right sums over 20, and sum 10 or 20 brings back START and STOP.
    void wholeSheet_data() { addKinds(); }
    void wholeSheet()
    {
        QFETCH(QString, name);
        enter(name);
        testkit::click(btn(name, "cmdstart"));
        QVERIFY(!shown(name, "cmdstart") && !shown(name, "cmdcontrole") && !shown(name, "cmdstop"));
        for (int i = 1; i <= 9; ++i)
            if (i != 7)
                type(name, i, QString::number(answerOf(name, i)));
        QVERIFY(!shown(name, "cmdcontrole"));
        type(name, 10, QString::number(answerOf(name, 10)));
        QVERIFY(shown(name, "cmdcontrole"));
        // An answer in box 1 takes the car away again until a column ends.
        answerBox(name, 1)->clear();
        type(name, 1, QString::number(answerOf(name, 1)));
        QVERIFY(!shown(name, "cmdcontrole"));
        for (int i = 11; i <= 20; ++i)
            type(name, i, QString::number(answerOf(name, i)));
        QVERIFY(shown(name, "cmdcontrole"));
        bringChecks(name);
        QVERIFY(!shown(name, "cmdcontrole"));
        QCOMPARE(answerBox(name, 7)->text(), QStringLiteral("0")); // the car fills what was left empty
        for (int i = 1; i <= 20; ++i)
            QVERIFY(check(name, i)->isVisible());
        // Only E - E = E can ask for the 0 that an empty box becomes.
        const int nought = answerOf(name, 7) == 0 ? 1 : 0;
        for (int i = 1; i <= 9; ++i)
            testkit::click(check(name, i));
        QCOMPARE(counter(name), QString::number(8 + nought));
        QVERIFY(!shown(name, "cmdstart") && !shown(name, "cmdstop"));
        testkit::click(check(name, 10));
        QCOMPARE(counter(name), QString::number(9 + nought));
        QVERIFY(shown(name, "cmdstart") && shown(name, "cmdstop"));
        for (int i = 11; i <= 20; ++i)
            testkit::click(check(name, i));
        QCOMPARE(counter(name), QString::number(19 + nought));
        QCOMPARE(counter(name), rightCount(name));
        QCOMPARE(reward(name, 7)->isVisible(), nought == 1);
        QVERIFY(reward(name, 8)->isVisible());

        // A new START clears the sheet and draws the next one.
        testkit::click(btn(name, "cmdstart"));
        for (int i = 1; i <= 20; ++i) {
            QVERIFY(answerBox(name, i)->text().isEmpty());
            QVERIFY(verdict(name, i)->text().isEmpty());
            QVERIFY(!reward(name, i)->isVisible());
            QVERIFY(!box(name, "txtgetal1", i - 1)->text().isEmpty());
        }
        QCOMPARE(counter(name), QStringLiteral("0"));
    }

    // Checking again: a sum counts once while it stands right, a wrong check
    // takes its head and its point away, and a right one after a wrong one
    // is no longer on red.
    void checkingAgain()
    {
        const QString name = "frmtelopEgemengd";
        enter(name);
        testkit::click(btn(name, "cmdstart"));
        for (int i = 1; i <= 20; ++i)
            type(name, i, QString::number(answerOf(name, i)));
        bringChecks(name);
        checkAll(name);
        QCOMPARE(counter(name), QStringLiteral("20"));

        // The car comes back with a change in box 10 and brings every check.
        type(name, 10, QString::number(answerOf(name, 10)));
        QVERIFY(shown(name, "cmdcontrole"));
        bringChecks(name);
        checkAll(name);
        QCOMPARE(counter(name), QStringLiteral("20"));

        type(name, 5, QString::number(answerOf(name, 5) + 1));
        type(name, 10, QString::number(answerOf(name, 10)));
        bringChecks(name);
        testkit::click(check(name, 5));
        QCOMPARE(background(verdict(name, 5)), colour(0x0000FF));
        QVERIFY(!reward(name, 5)->isVisible());
        QCOMPARE(counter(name), QStringLiteral("19"));
        // A box clicked empty and checked again is judged 0.
        testkit::click(answerBox(name, 6));
        testkit::click(check(name, 6));
        QCOMPARE(answerBox(name, 6)->text(), QStringLiteral("0"));
        QCOMPARE(counter(name), QStringLiteral("18"));

        type(name, 5, QString::number(answerOf(name, 5)));
        type(name, 10, QString::number(answerOf(name, 10)));
        bringChecks(name);
        testkit::click(check(name, 5));
        QCOMPARE(verdict(name, 5)->text(), QStringLiteral(" prima "));
        QCOMPARE(background(verdict(name, 5)), colour(0x808000));
        QVERIFY(reward(name, 5)->isVisible());
        QCOMPARE(counter(name), QStringLiteral("19"));
        QCOMPARE(counter(name), rightCount(name));
    }

    // What the child types is read as a number by value; what is no number
    // becomes "0". Nothing wraps round to the right answer 7.
    void typedAnswers_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("inBox");
        QTest::addColumn<bool>("right");
        QTest::newRow("7") << "7" << "7" << true;
        QTest::newRow("007") << "007" << "007" << true;
        QTest::newRow("empty") << "" << "0" << false;
        QTest::newRow("letters") << "zeven" << "0" << false;
        QTest::newRow("7a") << "7a" << "0" << false;
        QTest::newRow("65543") << "65543" << "65543" << false;
        QTest::newRow("40000") << "40000" << "40000" << false;
        QTest::newRow("-65529") << "-65529" << "-65529" << false;
        QTest::newRow("4294967303") << "4294967303" << "4294967303" << false;
        QTest::newRow("long number") << "123456789012345678901234567897" << "123456789012345678901234567897" << false;
    }
    void typedAnswers()
    {
        QFETCH(QString, typed);
        QFETCH(QString, inBox);
        QFETCH(bool, right);
        const QString name = "frmtelop";
        enter(name);
        scriptDigits({7});
        testkit::click(btn(name, "cmdstart"));
        QCOMPARE(answerOf(name, 4), 7);
        bringChecks(name);
        answerBox(name, 4)->setText(typed);
        testkit::click(check(name, 4));
        QCOMPARE(answerBox(name, 4)->text(), inBox);
        QCOMPARE(verdict(name, 4)->text(), right ? QStringLiteral(" prima ") : QStringLiteral("7 - 0 = "));
        QCOMPARE(counter(name), right ? QStringLiteral("1") : QStringLiteral("0"));
    }

    // 3 - 3 asks for 0: a box left empty gets the "0" it is judged by, and
    // that 0 is right.
    void emptyBoxOnNoughtAnswer()
    {
        const QString name = "frmtelafE";
        enter(name);
        scriptDigits({3});
        testkit::click(btn(name, "cmdstart"));
        QCOMPARE(answerOf(name, 2), 0);
        bringChecks(name);
        testkit::click(check(name, 2));
        QCOMPARE(answerBox(name, 2)->text(), QStringLiteral("0"));
        QCOMPARE(verdict(name, 2)->text(), QStringLiteral(" prima "));
    }

    // Without drawn sums (before the first START, and back after STOP) the
    // car and the checks judge nothing; the check of sum 10 or 20 still
    // brings START and STOP.
    void blankSheetJudgesNothing_data() { addKinds(); }
    void blankSheetJudgesNothing()
    {
        QFETCH(QString, name);
        const Kind& k = kind(name);
        enter(name);
        type(name, 10, "0");
        QVERIFY(shown(name, "cmdcontrole"));
        bringChecks(name);
        checkAll(name);
        for (int i = 1; i <= 20; ++i) {
            QVERIFY(verdict(name, i)->text().isEmpty());
            QVERIFY(!reward(name, i)->isVisible());
        }
        QCOMPARE(counter(name), QStringLiteral("0"));
        QVERIFY(shown(name, "cmdstart") && shown(name, "cmdstop"));

        // A drawn sheet, left with answers in boxes 10 and 20.
        testkit::click(btn(name, "cmdstart"));
        for (int i = 1; i <= 20; ++i)
            type(name, i, QString::number(answerOf(name, i)));
        bringChecks(name);
        testkit::click(check(name, 20));
        QCOMPARE(counter(name), QStringLiteral("1"));
        win(name)->move(0, 0);
        testkit::click(btn(name, "cmdstop"));
        QVERIFY(!win(name)->isVisible());
        QVERIFY(testkit::shown("frmkiesbasis"));
        QVERIFY(!testkit::enabled("MDIForm2"));

        enter(name);
        verifyBlank(name);
        QCOMPARE(testkit::centred(win(name)), k.countsFromActivation);
        QVERIFY(shown(name, "cmdstart"));
        QCOMPARE(shown(name, "cmdcontrole"), !k.stopHidesCar);
        QVERIFY(!shown(name, "cmdstop"));
        type(name, 20, "0");
        bringChecks(name);
        checkAll(name);
        for (int i = 1; i <= 20; ++i)
            QVERIFY(verdict(name, i)->text().isEmpty());
        QCOMPARE(counter(name), QStringLiteral("0"));
        QVERIFY(shown(name, "cmdstop"));
    }

    // STOP leaves a blank sheet, so it leaves START too, also where START was
    // hidden: sum 10 checked with box 1 empty keeps STOP up through the next
    // START, and the child stops at once.
    void stopRightAfterStart_data() { addKinds(); }
    void stopRightAfterStart()
    {
        QFETCH(QString, name);
        enter(name);
        testkit::click(btn(name, "cmdstart"));
        type(name, 10, "1");
        bringChecks(name);
        testkit::click(answerBox(name, 1));
        testkit::click(check(name, 10));
        testkit::click(btn(name, "cmdstart"));
        QVERIFY(!shown(name, "cmdstart") && shown(name, "cmdstop"));
        testkit::click(btn(name, "cmdstop"));

        enter(name);
        verifyBlank(name);
        QVERIFY(shown(name, "cmdstart") && shown(name, "cmdstop") && !shown(name, "cmdcontrole"));
        testkit::click(btn(name, "cmdstart"));
        QVERIFY(!shown(name, "cmdstart"));
        QCOMPARE(win(name)->focusWidget(), answerBox(name, 1));
        for (int i = 1; i <= 20; ++i)
            QVERIFY(!box(name, "txtgetal1", i - 1)->text().isEmpty());
    }

    // The answer boxes: box 10 and box 20 bring the car, a change in box 1
    // takes the way out away until the next check of sum 10 or 20, and a
    // click empties a box.
    void answerBoxes()
    {
        const QString name = "frmtrekafTE";
        enter(name);
        testkit::click(btn(name, "cmdstart"));
        type(name, 10, "12");
        type(name, 20, "13");
        bringChecks(name);
        QVERIFY(!shown(name, "cmdcontrole"));
        testkit::click(check(name, 10));
        QVERIFY(shown(name, "cmdstop") && shown(name, "cmdstart"));
        type(name, 1, "5");
        QVERIFY(!shown(name, "cmdstop"));
        QVERIFY(shown(name, "cmdstart"));
        QVERIFY(!shown(name, "cmdcontrole"));
        type(name, 20, "3");
        QVERIFY(shown(name, "cmdcontrole"));
        testkit::click(answerBox(name, 20));
        QVERIFY(answerBox(name, 20)->text().isEmpty());
        // Typing in box 1 takes the car away until a column ends again.
        type(name, 1, "4");
        QVERIFY(!shown(name, "cmdcontrole"));
        type(name, 20, "3");
        QVERIFY(shown(name, "cmdcontrole"));
        bringChecks(name);
        testkit::click(check(name, 20));
        QVERIFY(shown(name, "cmdstop"));
    }

    // The signs and second numbers are printed: a click on one takes the
    // focus there, and the digits typed next change neither it nor any answer.
    void printedSumTakesNoTyping_data() { addKinds(); }
    void printedSumTakesNoTyping()
    {
        QFETCH(QString, name);
        enter(name);
        testkit::click(btn(name, "cmdstart"));
        type(name, 1, "5");
        for (int row = 1; row <= 2; ++row) {
            for (QLineEdit* printed : {box(name, "txtteken", row - 1), box(name, "txtgetal2", row - 1),
                                       box(name, "txtteken", row + 9)}) {
                const QString before = printed->text();
                testkit::click(printed);
                QCOMPARE(win(name)->focusWidget(), printed);
                testkit::pressKey(printed, Qt::Key_7, Qt::NoModifier, QStringLiteral("7"));
                testkit::settle();
                QCOMPARE(printed->text(), before);
                QCOMPARE(answerBox(name, 1)->text(), QStringLiteral("5"));
                QVERIFY(answerBox(name, 2)->text().isEmpty());
            }
        }
        // Tab still goes from answer to answer.
        testkit::click(answerBox(name, 1));
        testkit::pressKey(answerBox(name, 1), Qt::Key_Tab);
        QCOMPARE(win(name)->focusWidget(), answerBox(name, 2));
    }

    // Every kind starts its count at 0 when it loads; tel bij also at every
    // activation, and then counts on from 0 while the sheet stays.
    void activation_data() { addKinds(); }
    void activation()
    {
        QFETCH(QString, name);
        const Kind& k = kind(name);
        enter(name);
        testkit::click(btn(name, "cmdstart"));
        for (int i = 1; i <= 6; ++i)
            type(name, i, QString::number(answerOf(name, i)));
        bringChecks(name);
        for (int i = 1; i <= 5; ++i)
            testkit::click(check(name, i));
        QCOMPARE(counter(name), QStringLiteral("5"));

        win(name)->move(0, 0);
        showWindow("frmkiesbasis");
        testkit::settle();
        QTest::mouseClick(win(name), Qt::LeftButton, Qt::NoModifier, QPoint(px(10750), px(7000)));
        testkit::settle();
        QCOMPARE(counter(name), k.countsFromActivation ? QStringLiteral("0") : QStringLiteral("5"));
        QCOMPARE(testkit::centred(win(name)), k.countsFromActivation);
        QCOMPARE(rightCount(name), QStringLiteral("5"));
        QVERIFY(reward(name, 5)->isVisible());
        testkit::click(check(name, 6));
        QCOMPARE(counter(name), k.countsFromActivation ? QStringLiteral("1") : QStringLiteral("6"));
        // A sum still standing right counts again only once the count began anew.
        type(name, 10, QString::number(answerOf(name, 10)));
        bringChecks(name);
        testkit::click(check(name, 5));
        QCOMPARE(counter(name), k.countsFromActivation ? QStringLiteral("2") : QStringLiteral("6"));
    }
};

QTEST_MAIN(WorksheetsTest)
#include "test_worksheets.moc"
