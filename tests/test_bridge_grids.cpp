// The bridge grids, adding and taking away: every cell's number and colour,
// the text the pointer brings over every cell, which controls rewrite the
// side panel and which leave it standing, and the way in and out.
#include <QRegularExpression>
#include <QtTest>

#include "common/colours.h"
#include "common/registry.h"
#include "common/twips.h"
#include "common/window.h"
#include "testkit.h"

using namespace rekenbord;

namespace {

struct Grid {
    const char* name;
    const char* boardButton;
    const char* caption;
    int heightTw;
    QChar sign;
    const char* headers[9];
    // The full grid as a child reads it, row by row: the nine numbers, and
    // the colours (R red, G green).
    const char* values[9];
    const char* colours[9];
    const char* uitleg;
};

const Grid plus{
    "frmbrugplus", "cmdbrugplusschema", "Brug : schema met plus ", 7905, u'+',
    {"1", "2", "3", "4", "5", "6", "7", "8", "9"},
    {"2 3 4 5 6 7 8 9 10",
     "3 4 5 6 7 8 9 10 11",
     "4 5 6 7 8 9 10 11 12",
     "5 6 7 8 9 10 11 12 13",
     "6 7 8 9 10 11 12 13 14",
     "7 8 9 10 11 12 13 14 15",
     "8 9 10 11 12 13 14 15 16",
     "9 10 11 12 13 14 15 16 17",
     "10 11 12 13 14 15 16 17 18"},
    {"GGGGGGGGG",
     "GGGGGGGGR",
     "GGGGGGGRR",
     "GGGGGGRRR",
     "GGGGGRRRR",
     "GGGGRRRRR",
     "GGGRRRRRR",
     "GGRRRRRRR",
     "GRRRRRRRR"},
    "Klik op de + knoppen en maak de som op het rooster\r\n"
    "glijd met de muis over de sommen en lees hoe de brug gemaakt wordt.",
};

const Grid min{
    "frmbrugminx", "cmdbrugminschema", "Brug :  schema met min", 7935, u'-',
    {"11", "12", "13", "14", "15", "16", "17", "18", "19"},
    {"10 11 12 13 14 15 16 17 18",
     "9 10 11 12 13 14 15 16 17",
     "8 9 10 11 12 13 14 15 16",
     "7 8 9 10 11 12 13 14 15",
     "6 7 8 9 10 11 12 13 14",
     "5 6 7 8 9 10 11 12 13",
     "4 5 6 7 8 9 10 11 12",
     "3 4 5 6 7 8 9 10 11",
     "2 3 4 5 6 7 8 9 10"},
    {"GGGGGGGGG",
     "RGGGGGGGG",
     "RRGGGGGGG",
     "RRRGGGGGG",
     "RRRRGGGGG",
     "RRRRRGGGG",
     "RRRRRRGGG",
     "RRRRRRRGG",
     "RRRRRRRRG"},
    "Klik op de - knoppen en maak de aftrekking op het rooster\r\n"
    "glijd met de muis over de uitkomsten en lees hoe de brug gemaakt wordt.",
};

const Grid& grid(const QString& tag) { return tag.startsWith(QLatin1String("frmbrugplus")) ? plus : min; }

const QString noBridge = QStringLiteral("\r\n\r\ngeen brug over\r\n10");

QWidget* win(const Grid& g) { return testkit::window(g.name); }
QWidget* ctl(const Grid& g, const QString& name) { return testkit::control(g.name, name); }
QLabel* lbl(const Grid& g, const QString& name) { return testkit::control<QLabel>(g.name, name); }
QLabel* cell(const Grid& g, int r, int k) { return lbl(g, indexed("lblgetal", 9 * (r - 1) + k)); }
QString panel(const Grid& g) { return lbl(g, "lblles")->text(); }
Bgr back(QLabel* l) { return bgrOf(l->palette().color(QPalette::Window)); }

void fill(const Grid& g, int r) { testkit::click(g.name, QStringLiteral("cmdplus%1").arg(r)); }

void open(const Grid& g)
{
    testkit::click("frmkiesbasis", QString::fromLatin1(g.boardButton));
    QVERIFY(testkit::shown(g.name));
    QVERIFY(!testkit::shown("frmkiesbasis"));
}

// The grid as shown: for each row its numbers (blank when empty) and its
// colours (R red, G green, - the button face, g the light grey of the first
// cell before the first clearing, anything else ?).
QString rowValues(const Grid& g, int r)
{
    QStringList v;
    for (int k = 1; k <= 9; ++k)
        v << cell(g, r, k)->text();
    return v.join(u' ');
}
QString rowColours(const Grid& g, int r)
{
    QString s;
    for (int k = 1; k <= 9; ++k) {
        const Bgr c = back(cell(g, r, k));
        s += c == rood ? u'R' : c == groen ? u'G' : c == bgrOf(buttonFace()) ? u'-' : c == 0xE0E0E0 ? u'g' : u'?';
    }
    return s;
}

void verifyEmptyRow(const Grid& g, int r, bool clearedBefore = true)
{
    QCOMPARE(rowValues(g, r), QStringLiteral("        "));
    QCOMPARE(rowColours(g, r), r == 1 && !clearedBefore ? QStringLiteral("g--------") : QStringLiteral("---------"));
}

void hoverCell(const Grid& g, int r, int k) { testkit::moveOver(cell(g, r, k)); }

// Moves the pointer to a point (in twips) where only the window's own
// surface or a shape lies.
void hoverSurface(const Grid& g, int xTw, int yTw)
{
    const QPoint p(px(xTw), px(yTw));
    QWidget* under = win(g)->childAt(p);
    QVERIFY2(!under, qPrintable(under ? under->objectName() : QString()));
    testkit::moveTo(win(g), p);
}

// The schema of a bridge cell, checked by its arithmetic: the second number
// splits into what brings the first to ten and the rest, and the result is
// the one the grid shows. Gives back the aanvuldeel, the restdeel and the
// result.
struct Schema {
    int aanvul = 0, rest = 0, uitkomst = 0;
};
Schema readSchema(const Grid& g, int r, int k, const QString& text)
{
    const QStringList lines = text.split(QStringLiteral("\r\n"));
    [&] { QCOMPARE(lines.size(), 12); }();
    if (lines.size() != 12)
        return {};
    const QString h = QString::fromLatin1(g.headers[k - 1]);
    const QString op = QStringLiteral(" %1 ").arg(g.sign);
    Schema s;
    const QRegularExpression split(QStringLiteral("^  (\\d+)  (\\d+)$"));
    const auto m = split.match(lines[2]);
    [&] { QVERIFY2(m.hasMatch(), qPrintable(lines[2])); }();
    s.aanvul = m.captured(1).toInt();
    s.rest = m.captured(2).toInt();
    s.uitkomst = lines[9].toInt();
    const QStringList expected{
        h + op + QString::number(r) + QStringLiteral(" = "),
        QStringLiteral("  /\\"),
        lines[2],
        QStringLiteral("_________"),
        QString(),
        h + op + m.captured(1) + op + m.captured(2),
        QString(),
        QStringLiteral(" = "),
        QString(),
        QString::fromLatin1(g.values[r - 1]).split(u' ')[k - 1],
        QStringLiteral("_________"),
        QStringLiteral(" brug over 10"),
    };
    [&] { QCOMPARE(lines, expected); }();
    const int first = h.toInt();
    [&] {
        QVERIFY(s.aanvul >= 1 && s.rest >= 1);
        QCOMPARE(s.aanvul + s.rest, r);
        QCOMPARE(g.sign == u'+' ? first + s.aanvul : first - s.aanvul, 10);
    }();
    return s;
}

} // namespace

class BridgeGridsTest : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        testkit::startFresh();
        testkit::click("frmmecenaat1", "cmdkombinnen");
    }

    void firstShowing_data()
    {
        QTest::addColumn<QString>("w");
        QTest::newRow("frmbrugplus") << "frmbrugplus";
        QTest::newRow("frmbrugminx") << "frmbrugminx";
    }
    void firstShowing()
    {
        QFETCH(QString, w);
        const Grid& g = grid(w);
        open(g);
        QWidget* x = win(g);
        QCOMPARE(x->windowTitle(), QString::fromLatin1(g.caption));
        QCOMPARE(x->size(), pxSize(11985, g.heightTw));
        QVERIFY(testkit::centred(x));
        QVERIFY(!testkit::enabled("MDIForm2"));
        QCOMPARE(lbl(g, "lbluitleg")->text(), QString::fromLatin1(g.uitleg));
        QCOMPARE(panel(g), QString());
        QCOMPARE(x->focusWidget(), ctl(g, "cmdplus1"));
        for (int k = 1; k <= 9; ++k)
            QCOMPARE(lbl(g, QStringLiteral("lbl%1").arg(k))->text(), QString::fromLatin1(g.headers[k - 1]));
        for (int r = 1; r <= 9; ++r) {
            auto* b = testkit::control<QPushButton>(g.name, QStringLiteral("cmdplus%1").arg(r));
            QCOMPARE(b->text(), QStringLiteral("%1 %2").arg(g.sign).arg(r));
            for (int k = 1; k <= 9; ++k) {
                // Each cell under its column's header, level with its row's button.
                const QRect c = cell(g, r, k)->geometry();
                const QRect head = ctl(g, QStringLiteral("lbl%1").arg(k))->geometry();
                QCOMPARE(c.left(), head.left());
                QCOMPARE(c.width(), head.width());
                QCOMPARE(c.top(), b->geometry().top());
                QCOMPARE(c.height(), b->geometry().height());
            }
            verifyEmptyRow(g, r, false);
        }
        // The panel stands in front of its frame, the logo and the reset button
        // in front of the yellow block.
        for (const char* front : {"lblles", "Image1", "cmdreset"})
            QCOMPARE(x->childAt(ctl(g, front)->geometry().center()), ctl(g, front));
    }

    // Rows filled in any order, some twice: each click writes its own row
    // and nothing else, and the full grid is the table.
    void fillingRows_data() { firstShowing_data(); }
    void fillingRows()
    {
        QFETCH(QString, w);
        const Grid& g = grid(w);
        open(g);
        bool filled[10] = {};
        for (int r : {9, 1, 5, 5, 2, 9, 8, 3, 7, 4, 6, 1}) {
            fill(g, r);
            filled[r] = true;
            for (int q = 1; q <= 9; ++q) {
                if (!filled[q]) {
                    verifyEmptyRow(g, q, false);
                    continue;
                }
                QCOMPARE(rowValues(g, q), QString::fromLatin1(g.values[q - 1]));
                QCOMPARE(rowColours(g, q), QString::fromLatin1(g.colours[q - 1]));
            }
            QCOMPARE(panel(g), QString());
        }
        int red = 0;
        for (int r = 1; r <= 9; ++r)
            red += rowColours(g, r).count(u'R');
        QCOMPARE(red, 36);
    }

    // The pointer over every cell, over an empty grid and over a full one:
    // the same texts, the schema exactly on the cells that cross ten.
    void textOverEveryCell_data() { firstShowing_data(); }
    void textOverEveryCell()
    {
        QFETCH(QString, w);
        const Grid& g = grid(w);
        open(g);
        QStringList overEmpty;
        for (int r = 1; r <= 9; ++r)
            for (int k = 1; k <= 9; ++k) {
                hoverCell(g, r, k);
                const QString text = panel(g);
                overEmpty << text;
                if (g.colours[r - 1][k - 1] == 'R')
                    readSchema(g, r, k, text);
                else
                    QCOMPARE(text, noBridge);
                if (QTest::currentTestFailed())
                    QFAIL(qPrintable(QStringLiteral("cell row %1 column %2").arg(r).arg(k)));
            }
        for (int r = 1; r <= 9; ++r)
            fill(g, r);
        QStringList overFull;
        for (int r = 1; r <= 9; ++r)
            for (int k = 1; k <= 9; ++k) {
                hoverCell(g, r, k);
                overFull << panel(g);
            }
        QCOMPARE(overFull, overEmpty);
    }

    // The schemas a teacher would check first, digit for digit.
    void schemaExamples_data()
    {
        QTest::addColumn<QString>("w");
        QTest::addColumn<int>("r");
        QTest::addColumn<int>("k");
        QTest::addColumn<int>("aanvul");
        QTest::addColumn<int>("rest");
        QTest::addColumn<int>("uitkomst");
        QTest::newRow("frmbrugplus 9 + 2") << "frmbrugplus" << 2 << 9 << 1 << 1 << 11;
        QTest::newRow("frmbrugplus 2 + 9") << "frmbrugplus" << 9 << 2 << 8 << 1 << 11;
        QTest::newRow("frmbrugplus 9 + 9") << "frmbrugplus" << 9 << 9 << 1 << 8 << 18;
        QTest::newRow("frmbrugplus 8 + 5") << "frmbrugplus" << 5 << 8 << 2 << 3 << 13;
        QTest::newRow("frmbrugminx 11 - 2") << "frmbrugminx" << 2 << 1 << 1 << 1 << 9;
        QTest::newRow("frmbrugminx 11 - 9") << "frmbrugminx" << 9 << 1 << 1 << 8 << 2;
        QTest::newRow("frmbrugminx 18 - 9") << "frmbrugminx" << 9 << 8 << 8 << 1 << 9;
        QTest::newRow("frmbrugminx 13 - 5") << "frmbrugminx" << 5 << 3 << 3 << 2 << 8;
    }
    void schemaExamples()
    {
        QFETCH(QString, w);
        QFETCH(int, r);
        QFETCH(int, k);
        QFETCH(int, aanvul);
        QFETCH(int, rest);
        QFETCH(int, uitkomst);
        const Grid& g = grid(w);
        open(g);
        hoverCell(g, r, k);
        const Schema s = readSchema(g, r, k, panel(g));
        QCOMPARE(s.aanvul, aanvul);
        QCOMPARE(s.rest, rest);
        QCOMPARE(s.uitkomst, uitkomst);
    }

    void schemaWordForWord()
    {
        open(plus);
        hoverCell(plus, 5, 8);
        QCOMPARE(panel(plus), QStringLiteral("8 + 5 = \r\n  /\\\r\n  2  3\r\n_________\r\n\r\n8 + 2 + 3\r\n\r\n = \r\n\r\n13"
                                             "\r\n_________\r\n brug over 10"));
        rekenbord::showWindow("frmkiesbasis");
        open(min);
        hoverCell(min, 5, 3);
        QCOMPARE(panel(min), QStringLiteral("13 - 5 = \r\n  /\\\r\n  3  2\r\n_________\r\n\r\n13 - 3 - 2\r\n\r\n = \r\n\r\n8"
                                            "\r\n_________\r\n brug over 10"));
    }

    // With a schema in the panel, the pointer moves elsewhere: what each
    // place leaves in the panel.
    void panelRouting_data() { firstShowing_data(); }
    void panelRouting()
    {
        QFETCH(QString, w);
        const Grid& g = grid(w);
        open(g);
        const int r = 9, k = g.sign == u'+' ? 9 : 1;
        hoverCell(g, r, k);
        const QString schema = panel(g);
        QVERIFY(schema.endsWith(QLatin1String(" brug over 10")));

        const QString standing = QStringLiteral("(standing)");
        struct Place {
            const char* control; // nullptr: the point below, on the surface or a shape
            int xTw, yTw;
            QString leaves;
        };
        const Place places[] = {
            {"lblles", 0, 0, standing},
            {"lbl1", 0, 0, standing},
            {"lbl9", 0, 0, standing},
            {"lbluitleg", 0, 0, standing},
            {"cmdstop", 0, 0, standing},
            {"Image1", 0, 0, standing},
            {nullptr, 1030, 1700, QString()},   // between two cells
            {nullptr, 5000, 1390, QString()},   // between the header row and the grid
            {nullptr, 10000, 4000, QString()},  // the panel's frame
            {nullptr, 10900, 7750, QString()},  // the bar under the stop button
            {nullptr, 10200, 200, QString()},   // the block behind the logo
            {"cmdplus3", 0, 0, QString()},
            {"cmdreset", 0, 0, QStringLiteral(" klik alle cijfers weg")},
            {"lblgetal(1)", 0, 0, noBridge},
        };
        for (const Place& p : places) {
            hoverCell(g, r, k);
            QCOMPARE(panel(g), schema);
            if (p.control)
                testkit::moveOver(ctl(g, QString::fromLatin1(p.control)));
            else
                hoverSurface(g, p.xTw, p.yTw);
            QVERIFY2(panel(g) == (p.leaves == standing ? schema : p.leaves),
                     qPrintable(QStringLiteral("%1 at %2, %3 leaves %4")
                                    .arg(QLatin1String(p.control ? p.control : "surface"))
                                    .arg(p.xTw).arg(p.yTw).arg(panel(g))));
        }
    }

    // Reset and stop empty the grid and the panel; the stop button then
    // brings the board back, and the next visit finds the window where the
    // child left it, with an empty grid.
    void resetAndStop_data() { firstShowing_data(); }
    void resetAndStop()
    {
        QFETCH(QString, w);
        const Grid& g = grid(w);
        open(g);
        QWidget* x = win(g);

        testkit::click(g.name, "cmdreset");
        for (int r = 1; r <= 9; ++r)
            verifyEmptyRow(g, r);
        for (int r : {1, 4})
            fill(g, r);
        testkit::moveOver(ctl(g, "cmdreset"));
        QCOMPARE(panel(g), QStringLiteral(" klik alle cijfers weg"));
        testkit::click(g.name, "cmdreset");
        QCOMPARE(panel(g), QString());
        for (int r = 1; r <= 9; ++r)
            verifyEmptyRow(g, r);
        QCOMPARE(lbl(g, "lbl9")->text(), QString::fromLatin1(g.headers[8]));
        QCOMPARE(lbl(g, "lbluitleg")->text(), QString::fromLatin1(g.uitleg));

        for (int r : {2, 9})
            fill(g, r);
        hoverCell(g, 9, 5);
        testkit::moveOver(ctl(g, "lblles"));
        QVERIFY(!panel(g).isEmpty());
        x->move(12, 34);
        const QPoint left = x->pos();
        testkit::WindowLog log({g.name, "frmkiesbasis", "MDIForm2"});
        testkit::click(g.name, "cmdstop");
        QCOMPARE(log.entries, (QStringList{QStringLiteral("show frmkiesbasis"), QStringLiteral("hide ") + g.name}));
        QCOMPARE(panel(g), QString());
        for (int r = 1; r <= 9; ++r)
            verifyEmptyRow(g, r);

        log.entries.clear();
        open(g);
        QCOMPARE(log.entries, (QStringList{QStringLiteral("show ") + g.name, QStringLiteral("hide frmkiesbasis")}));
        QVERIFY(!testkit::enabled("MDIForm2"));
        QCOMPARE(x->pos(), left);
        QCOMPARE(lbl(g, "lbluitleg")->text(), QString::fromLatin1(g.uitleg));
        for (int r = 1; r <= 9; ++r)
            verifyEmptyRow(g, r);
        fill(g, 3);
        QCOMPARE(rowValues(g, 3), QString::fromLatin1(g.values[2]));
    }
};

QTEST_MAIN(BridgeGridsTest)
#include "test_bridge_grids.moc"
