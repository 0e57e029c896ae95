// The shared helpers every window relies on.
#include <QtTest>

#include "common/getalbeeld.h"
#include "common/numbers.h"
#include "common/random.h"
#include "common/twips.h"
#include "common/colours.h"
#include "testkit.h"

using namespace rekenbord;

// Tests the shared helpers directly, with no window shown: reading typed numbers, random draws,
// twip and colour conversion, and the layout of number images.
class KitTest : public QObject {
    Q_OBJECT
private slots:
    // The value and tooLarge columns only count for rows that parse. A number past the limit keeps
    // qint64's maximum with tooLarge set: "2147483648", one past the largest 32-bit int, already
    // counts.
    void typedNumbers_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("isNumber");
        QTest::addColumn<qint64>("value");
        QTest::addColumn<bool>("tooLarge");
        QTest::newRow("digit") << "7" << true << qint64(7) << false;
        QTest::newRow("two digits") << "17" << true << qint64(17) << false;
        QTest::newRow("leading zeros") << "007" << true << qint64(7) << false;
        QTest::newRow("blanks around") << " 12 " << true << qint64(12) << false;
        QTest::newRow("minus") << "-3" << true << qint64(-3) << false;
        QTest::newRow("empty") << "" << false << qint64(0) << false;
        QTest::newRow("blank") << "  " << false << qint64(0) << false;
        QTest::newRow("sign alone") << "-" << false << qint64(0) << false;
        QTest::newRow("letters") << "abc" << false << qint64(0) << false;
        QTest::newRow("digits and letter") << "12a" << false << qint64(0) << false;
        QTest::newRow("inner blank") << "1 2" << false << qint64(0) << false;
        QTest::newRow("decimal") << "1.5" << false << qint64(0) << false;
        // A digit from another script is not a number here, though Unicode counts it as a digit.
        QTest::newRow("arabic-indic digit") << QString::fromUtf8("\u0663") << false << qint64(0) << false;
        QTest::newRow("16-bit wrap") << "65543" << true << qint64(65543) << false;
        QTest::newRow("30 digits") << QString(30, u'9') << true << std::numeric_limits<qint64>::max() << true;
        QTest::newRow("just past 32 bits") << "2147483648" << true << std::numeric_limits<qint64>::max() << true;
    }
    void typedNumbers()
    {
        QFETCH(QString, typed);
        QFETCH(bool, isNumber);
        QFETCH(qint64, value);
        QFETCH(bool, tooLarge);
        auto n = leesGetal(typed);
        QCOMPARE(n.has_value(), isNumber);
        // Rows that fail to parse carry 0 and false only to fill their columns; nothing checks
        // them.
        if (n) {
            QCOMPARE(n->value, value);
            QCOMPARE(n->tooLarge, tooLarge);
        }
    }

    void aTooLargeNumberIsNeverTheAnswer()
    {
        // 65543 wraps to 7 in 16 bits; 4294967303 wraps to 7 in 32 bits.
        QVERIFY(!(*leesGetal(u"65543") == 7));
        // Equality with an int must not hold for a value that matches 7 only after being cut to
        // fewer bits.
        QVERIFY(!(*leesGetal(u"4294967303") == 7));
        QVERIFY(*leesGetal(u"7") == 7);
    }

    void drawBounds()
    {
        const double justBelowOne = std::nextafter(1.0, 0.0);
        for (int n = 1; n <= 20; ++n) {
            // The script feeds the next four draws in order. 0.0 gives each range's low end and
            // the largest double below one its high end, so trekgetal covers 1..n and trekgetal0
            // covers 0..n-1.
            scriptRandom({0.0, justBelowOne, 0.0, justBelowOne});
            QCOMPARE(trekgetal(n), 1);
            QCOMPARE(trekgetal(n), n);
            QCOMPARE(trekgetal0(n), 0);
            QCOMPARE(trekgetal0(n), n - 1);
        }
        // Starts at 2 because totaan(n) draws from 1..n-1, which holds nothing for n = 1.
        for (int n = 2; n <= 10; ++n) {
            scriptRandom({0.0, justBelowOne});
            QCOMPARE(totaan(n), 1);
            QCOMPARE(totaan(n), n - 1); // n itself never comes
        }
        // An empty script goes back to the real generator, whose 1000 draws of trekgetal(6) must
        // stay in 1..6.
        scriptRandom({});
        for (int i = 0; i < 1000; ++i) {
            int v = trekgetal(6);
            QVERIFY(v >= 1 && v <= 6);
        }
    }

    void twipsAndColours()
    {
        // px divides by 15 and rounds to the nearest pixel: 7/15 is about 0.47, giving 0, and 8/15
        // about 0.53, giving 1. Negative twips give the mirrored result.
        QCOMPARE(px(15), 1);
        QCOMPARE(px(240), 16);
        QCOMPARE(px(-240), -16);
        QCOMPARE(px(7), 0);
        QCOMPARE(px(8), 1);
        // Each field is divided by 15: 4080 gives 272, 975 gives 65, 645 gives 43.
        QCOMPARE((Twips{4080, 4080, 975, 645}.pixels()), QRect(272, 272, 65, 43));
        // colour reads its number with red in the low byte. So 0x0000FF is pure red, and 0x8AE2EA
        // becomes (0xEA, 0xE2, 0x8A) = (234, 226, 138); bgrOf turns that back.
        QCOMPARE(colour(0x0000FF), QColor(255, 0, 0));
        QCOMPARE(colour(0xFF0000), QColor(0, 0, 255));
        QCOMPARE(colour(0x8AE2EA), QColor(234, 226, 138));
        QCOMPARE(bgrOf(QColor(234, 226, 138)), Bgr(0x8AE2EA));
    }

    void numberImageLayout()
    {
        // Column by column from the left, top cell before bottom cell.
        QCOMPARE(getalbeeld::place(0, 0), 0);
        QCOMPARE(getalbeeld::place(0, 1), 1);
        // place(column, row) is 2 * column + row: column 4, row 1 gives 9, and place 7 splits back
        // into column 3, row 1.
        QCOMPARE(getalbeeld::place(4, 1), 9);
        QCOMPARE(getalbeeld::column(7), 3);
        QCOMPARE(getalbeeld::row(7), 1);
        int top = 0, bottom = 0;
        for (int i = 0; i < getalbeeld::places; ++i)
            if (getalbeeld::filled(7, i))
                (getalbeeld::row(i) == 0 ? top : bottom)++;
        QCOMPARE(top, 4); // the top row holds the larger half
        QCOMPARE(bottom, 3);

        // Place i takes its left from column i / 2 and its top from row i % 2. Place 5 is column 2
        // (left 2640), row 1 (top 1680); place 9 is column 4 (left 5160).
        constexpr getalbeeld::Tienvak vak{{240, 1440, 2640, 3960, 5160}, {720, 1680}, 480, 480};
        QCOMPARE(vak.at(0).left, 240);
        QCOMPARE(vak.at(0).top, 720);
        QCOMPARE(vak.at(5).left, 1440 + 1200);
        QCOMPARE(vak.at(5).top, 1680);
        QCOMPARE(vak.at(9).left, 5160);
    }
};

QTEST_MAIN(KitTest)
#include "test_kit.moc"
