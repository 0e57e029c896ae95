// The problems of the nineteen drills: what each rule draws, every redraw
// path, and the exact text that falls.
#include <QtTest>

#include "common/random.h"
#include "exercises/drills/drill_table.h"

using namespace rekenbord;

namespace {

// Generator values that make a draw come out as k: in 1..n, and in 0..n-1.
double one(int k, int n) { return (k - 0.5) / n; }
// Both helpers land in the middle of a 1/n-wide step, half a step from either edge. one(k, n)
// equals zero(k - 1, n): one(5, 9) = zero(4, 9) = 0.5, the fifth step counted from 1 or from 0.
double zero(int k, int n) { return (k + 0.5) / n; }

// Searches drillDesigns() by name in a linear scan. An unknown name ends the whole run through
// qFatal, not just the data row.
ProblemGenerator generatorOf(const QString& drill)
{
    for (const DrillDesign& d : drillDesigns())
        if (drill == QLatin1String(d.name))
            return d.problem;
    qFatal("no drill %s", qPrintable(drill));
}

// Inclusive bounds: ranges() accepts low <= value <= high, so {20, 20} allows only 20.
struct Range {
    int low, high;
};

} // namespace

// Registers both types so they can serve as QTest data columns and be read back with QFETCH.
Q_DECLARE_METATYPE(std::vector<double>)
Q_DECLARE_METATYPE(Range)

class DrillProblemsTest : public QObject {
    Q_OBJECT
private slots:
    // An empty script before every test function and data row, so draws left over from one
    // drawAndText row cannot reach the next.
    void init() { scriptRandom({}); }

    void drawAndText_data()
    {
        QTest::addColumn<QString>("drill");
        QTest::addColumn<std::vector<double>>("draws");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("eerstegetal");
        QTest::addColumn<int>("oplossing");
        // Each row holds the drill, the draws the rule must take in order, the text it must
        // produce, eerstegetal and oplossing.
        auto row = [](const char* tag, const char* drill, std::vector<double> draws, const char* text, int eerste,
                      int oplossing) {
            QTest::newRow(tag) << QString::fromLatin1(drill) << draws << QString::fromLatin1(text) << eerste
                               << oplossing;
        };
        // Addition
        row("frmde lowest", "frmde", {one(1, 9)}, "11 + . = 20", 11, 9);
        row("frmde highest", "frmde", {one(9, 9)}, "19 + . = 20", 19, 1);
        row("frmhe nothing to add", "frmhe", {zero(0, 9)}, "10 + . = 10", 10, 0);
        row("frmhe highest", "frmhe", {zero(8, 9)}, "10 + . = 18", 10, 8);
        row("frmtene", "frmtene", {one(4, 9)}, "10 + 4 = ?", 10, 14);
        row("teleen first pair, second 0", "teleen", {one(9, 9), zero(0, 9)}, "9 + 0 = .", 9, 9);
        // The pair 5 and 5 is drawn again; the second pair, 3 and 5, gives 3 + 5 with answer 8.
        row("teleen redraw", "teleen", {one(5, 9), zero(5, 9), one(3, 9), zero(5, 9)}, "3 + 5 = .", 3, 8);
        // 9 and 1 would give 11 + 9 = 20, above teltien's range in ranges_data, so the pair is
        // drawn again: 3 and 4 give 14 + 3 = 17.
        row("teltien redraw", "teltien", {one(9, 9), one(1, 9), one(3, 9), one(4, 9)}, "14 + 3 = .", 14, 17);
        // The first draw is the second addend and the second draw the units of the first: 1 then 8
        // give 18 + 1.
        row("teltien highest", "teltien", {one(1, 9), one(8, 9)}, "18 + 1 = .", 18, 19);
        row("frmsom10", "frmsom10", {one(3, 9)}, "3 + . = 10", 3, 7);
        row("train20 first pair", "train20", {one(12, 19), zero(5, 19)}, "12 + 5 = .", 12, 17);
        row("train20 second addend 0", "train20", {one(19, 19), zero(0, 19)}, "19 + 0 = .", 19, 19);
        // 19 + 18 passes 20 and is drawn again, the new second number counted from 1: 1 + 19 = 20,
        // train20's highest answer.
        row("train20 redraw to 19", "train20", {one(19, 19), zero(18, 19), one(1, 19), one(19, 19)}, "1 + 19 = .",
            1, 20);
        // 15 + 10 and then 10 + 15 both pass 20 and are drawn again; 5 + 6 stands, six draws in
        // all.
        row("train20 two redraws", "train20",
            {one(15, 19), zero(10, 19), one(10, 19), one(15, 19), one(5, 19), one(6, 19)}, "5 + 6 = .", 5, 11);
        // The second draw is the units of a number in the teens, so 3 gives 13; the text puts the
        // answer first.
        row("train40", "train40", {one(4, 9), one(3, 9)}, ".  = 4 + 13", 4, 17);
        // 9 + 11 = 20 lies above train40's answers and is drawn again; 1 and 8 give 1 + 18.
        row("train40 redraw", "train40", {one(9, 9), one(1, 9), one(1, 9), one(8, 9)}, ".  = 1 + 18", 1, 19);
        // 5 + 5 = 10 is below train100's lowest answer, 11, and is drawn again.
        row("train100 redraw", "train100", {one(5, 9), one(5, 9), one(7, 9), one(5, 9)}, "7 + 5 = ?", 7, 12);
        row("train100 highest", "train100", {one(9, 9), one(9, 9)}, "9 + 9 = ?", 9, 18);
        // Subtraction
        row("frmmindt", "frmmindt", {one(7, 10), one(5, 9)}, "17 - 5 = ?", 17, 12);
        // With 11 first, a drawn 5 becomes 0; below, 12 turns a drawn 7 into 1, while 11 keeps a
        // drawn 1 and 20 keeps its 9.
        row("frmmindt corrected to 0", "frmmindt", {one(1, 10), one(5, 9)}, "11 - 0 = ?", 11, 11);
        row("frmmindt equal stays", "frmmindt", {one(1, 10), one(1, 9)}, "11 - 1 = ?", 11, 10);
        row("frmmindt corrected", "frmmindt", {one(2, 10), one(7, 9)}, "12 - 1 = ?", 12, 11);
        row("frmmindt from 20", "frmmindt", {one(10, 10), one(9, 9)}, "20 - 9 = ?", 20, 11);
        // zero(0, 10) gives 0, so the text shows 10 - 10 with answer 0.
        row("frmsom100 answer 0", "frmsom100", {zero(0, 10)}, ". = 10 - 10", 10, 0);
        row("frmsom100", "frmsom100", {zero(3, 10)}, ". = 13 - 10", 13, 3);
        row("frmminsom10", "frmminsom10", {one(3, 9)}, "3 = 10 - .", 3, 7);
        row("frmminde equal first pair", "frmminde", {one(5, 9), one(5, 9)}, "5 - . = 5", 5, 0);
        row("frmminde 9 first pair", "frmminde", {one(9, 9), one(9, 9)}, "9 - . = 9", 9, 0);
        // 3 and 7 would take the larger number from the smaller and are drawn again; 5 and 0 give
        // the answer 5.
        row("frmminde redraw to 0", "frmminde", {one(3, 9), one(7, 9), one(5, 9), zero(0, 9)}, "5 - . = 0", 5, 5);
        // The first pair is drawn again as above. In the redraw, the equal pair 4 and 4 is drawn
        // again too, unlike the equal first pairs kept just above.
        row("frmminde equal redraw fails", "frmminde",
            {one(3, 9), one(7, 9), one(4, 9), zero(4, 9), one(7, 9), zero(3, 9)}, "7 - . = 3", 7, 4);
        row("mintrain20", "mintrain20", {one(15, 19), zero(8, 19)}, "15 - 8 = ?", 15, 7);
        // 3 - 10 would go below 0 and is drawn again; 19 - 0 stands.
        row("mintrain20 redraw", "mintrain20", {one(3, 19), zero(10, 19), one(19, 19), zero(0, 19)}, "19 - 0 = ?",
            19, 19);
        row("mintrain20 answer 0", "mintrain20", {one(8, 19), zero(8, 19)}, "8 - 8 = ?", 8, 0);
        row("mintrain30 equal first pair", "mintrain30", {one(6, 9), zero(6, 9)}, "6 - 6 = .", 6, 0);
        // 2 - 5 and then the equal redraw 3 - 3 are both drawn again; 7 - 3 stands, six draws in
        // all.
        row("mintrain30 redraw", "mintrain30", {one(2, 9), zero(5, 9), one(3, 9), zero(3, 9), one(7, 9), zero(3, 9)},
            "7 - 3 = .", 7, 4);
        row("mintrain40", "mintrain40", {one(3, 9), one(5, 9)}, "13 - 5 = ?", 13, 8);
        row("mintrain40 highest", "mintrain40", {one(8, 9), one(9, 9)}, "18 - 9 = ?", 18, 9);
        // 15 - 5 = 10 and then 12 - 0 both fall outside mintrain40's ranges and are drawn again;
        // 11 - 2 stands.
        row("mintrain40 redraw", "mintrain40", {one(5, 9), one(5, 9), one(2, 9), zero(0, 9), one(1, 9), zero(2, 9)},
            "11 - 2 = ?", 11, 9);
        row("mintrain50", "mintrain50", {one(7, 9), zero(2, 9)}, "17 - 12 = ?", 17, 5);
        // 12 - 15 is drawn again; the second pair gives 15 - 15 = 0, which stays.
        row("mintrain50 redraw to 0", "mintrain50", {one(2, 9), zero(5, 9), one(5, 9), zero(5, 9)}, "15 - 15 = ?", 15,
            0);
        // One draw only: 20 minus the drawn number, here 7, or in mintrain70 minus 10 plus the
        // draw.
        row("mintrain60", "mintrain60", {one(7, 9)}, "20 - 7 = ?", 20, 13);
        row("mintrain70", "mintrain70", {one(3, 9)}, "20 - 13 = ?", 20, 7);
    }
    void drawAndText()
    {
        QFETCH(QString, drill);
        QFETCH(std::vector<double>, draws);
        QFETCH(QString, text);
        QFETCH(int, eerstegetal);
        QFETCH(int, oplossing);
        // The value after the script tells whether the rule took one draw too many.
        const double marker = 0.999;
        draws.push_back(marker);
        scriptRandom(draws);
        // generatorOf returns the drill's ProblemGenerator, and the trailing () calls it once for
        // a single problem.
        const Problem p = generatorOf(drill)();
        QCOMPARE(p.tekst, text);
        QCOMPARE(int(p.eerstegetal), eerstegetal);
        QCOMPARE(int(p.oplossing), oplossing);
        QCOMPARE(nextRandom(), marker);
    }

    void ranges_data()
    {
        QTest::addColumn<QString>("drill");
        QTest::addColumn<Range>("eerste");
        QTest::addColumn<Range>("tweede");
        QTest::addColumn<Range>("oplossing");
        auto row = [](const char* drill, Range e, Range t, Range o) {
            QTest::newRow(drill) << QString::fromLatin1(drill) << e << t << o;
        };
        row("frmde", {11, 19}, {20, 20}, {1, 9});
        row("frmhe", {10, 10}, {10, 18}, {0, 8});
        row("frmtene", {10, 10}, {1, 9}, {11, 19});
        row("teleen", {1, 9}, {0, 8}, {1, 9});
        row("teltien", {11, 18}, {1, 8}, {12, 19});
        row("frmsom10", {1, 9}, {10, 10}, {1, 9});
        row("train20", {1, 19}, {0, 19}, {1, 20});
        row("train40", {1, 8}, {11, 18}, {12, 19});
        row("train100", {2, 9}, {2, 9}, {11, 18});
        row("frmmindt", {11, 20}, {0, 9}, {10, 19});
        row("frmsom100", {10, 19}, {10, 10}, {0, 9});
        row("frmminsom10", {1, 9}, {10, 10}, {1, 9});
        row("frmminde", {1, 9}, {0, 9}, {0, 9});
        row("mintrain20", {1, 19}, {0, 18}, {0, 19});
        row("mintrain30", {1, 9}, {0, 8}, {0, 9});
        row("mintrain40", {11, 18}, {2, 9}, {2, 9});
        row("mintrain50", {11, 19}, {10, 18}, {0, 9});
        row("mintrain60", {20, 20}, {1, 9}, {11, 19});
        row("mintrain70", {20, 20}, {11, 19}, {1, 9});
    }
    // With the real generator every problem stays within its drill's ranges
    // and its text carries the numbers it was drawn with.
    void ranges()
    {
        QFETCH(QString, drill);
        QFETCH(Range, eerste);
        QFETCH(Range, tweede);
        QFETCH(Range, oplossing);
        const ProblemGenerator draw = generatorOf(drill);
        // Draws 3000 unscripted problems per drill and checks each against all three ranges; where
        // names the drill and the text, so a failure shows the problem.
        for (int i = 0; i < 3000; ++i) {
            const Problem p = draw();
            const QString where = drill + ": " + p.tekst;
            QVERIFY2(p.eerstegetal >= eerste.low && p.eerstegetal <= eerste.high, qPrintable(where));
            QVERIFY2(p.tweedegetal >= tweede.low && p.tweedegetal <= tweede.high, qPrintable(where));
            QVERIFY2(p.oplossing >= oplossing.low && p.oplossing <= oplossing.high, qPrintable(where));
            // Both numbers must appear in the text as decimal digits.
            QVERIFY2(p.tekst.contains(QString::number(p.eerstegetal)), qPrintable(where));
            QVERIFY2(p.tekst.contains(QString::number(p.tweedegetal)), qPrintable(where));
        }
    }
};

// QTEST_MAIN creates the application and runs every private slot; the moc include serves the
// Q_OBJECT class declared here.
QTEST_MAIN(DrillProblemsTest)
#include "test_drill_problems.moc"
