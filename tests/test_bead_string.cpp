// The bead string, plus and minus: the draw (every pair the child can get,
// and how often), the three steps of a problem with the row, the split, the
// bird and the beads, and the way out and back in.
#include <QtTest>

#include "common/colours.h"
#include "common/random.h"
#include "common/registry.h"
#include "common/twips.h"
#include "common/widgets.h"
#include "testkit.h"

using namespace rekenbord;

namespace {

const char* const plus = "frmbrugdraad";
const char* const min = "frmbrugdraadmin";

bool isPlus(const char* w) { return qstrcmp(w, plus) == 0; }
QWidget* win(const char* w) { return testkit::window(w); }
QWidget* ctl(const char* w, const QString& name) { return testkit::control(w, name); }
QPushButton* btn(const char* w, const char* name) { return testkit::control<QPushButton>(w, QLatin1String(name)); }
QString text(const char* w, const char* name) { return testkit::control<QLabel>(w, QLatin1String(name))->text(); }
bool isShown(const char* w, const QString& name) { return ctl(w, name)->isVisible(); }
QString at(const char* name, int i) { return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(i); }
Shape* kraal(const char* w, int i) { return testkit::control<Shape>(w, at("Shpdraad", i)); }

void enter(const char* w)
{
    testkit::click("frmkiesbasis", QLatin1String(isPlus(w) ? "cmdbrugdraad" : "cmdbrugdraadmin"));
    QVERIFY(testkit::shown(w));
    QVERIFY(!testkit::shown("frmkiesbasis"));
}

// The next START draws a then b (each 1..9) before its rules change them.
void scriptDraw(int a, int b) { scriptRandom({(a - 0.5) / 9, (b - 0.5) / 9}); }

// The buttons the child can see, left to right as the window names them.
QStringList buttons(const char* w)
{
    QStringList l;
    for (const char* b : {"cmdstop2", "cmdstart", "cmdnaar10", "cmdverder"})
        if (isShown(w, QLatin1String(b)))
            l << QLatin1String(b);
    return l;
}

QList<int> birds(const char* w)
{
    QList<int> l;
    for (int i = 0; i <= 20; ++i)
        if (isShown(w, at("imghum", i)))
            l << i;
    return l;
}

QList<int> greenBeads(const char* w)
{
    QList<int> l;
    for (int i = 0; i <= 20; ++i) {
        const QColor c = *kraal(w, i)->fillColour();
        if (c == colour(groen))
            l << i;
        else if (c != colour(0xC0C0C0))
            qFatal("bead %d neither silver nor green", i);
    }
    return l;
}

// The equation row as the child reads it: a label that is hidden or blank
// shows nothing ("_").
QString row(const char* w)
{
    QStringList l;
    for (const char* name : {"lblmult1", "lblplus", "lblmult2", "lblgelijk", "lblgetal1b", "lblplus2", "lblgetal2b",
                             "lblplus3", "lblgetal2c", "lblgelijk2", "lbluitkomst"}) {
        const QString t = text(w, name);
        l << (isShown(w, QLatin1String(name)) && !t.isEmpty() ? t : QStringLiteral("_"));
    }
    return l.join(' ');
}

// The split diagram: "legs | left foot | right foot | dots", a foot "_" when
// it shows nothing.
QString split(const char* w)
{
    auto foot = [&](const char* name) {
        const QString t = text(w, name);
        return isShown(w, QLatin1String(name)) && !t.isEmpty() ? t : QStringLiteral("_");
    };
    const bool legs = isShown(w, "lnetot10");
    if (legs != isShown(w, "lneverder10"))
        return "one leg";
    int dots = 0;
    for (QObject* o : win(w)->children())
        if (o->objectName().startsWith("shpstip(") && static_cast<QWidget*>(o)->isVisible())
            ++dots;
    return QStringLiteral("%1 | %2 | %3 | %4")
        .arg(legs ? "legs" : "none", foot("lbltot10b"), foot("lblverder10b"))
        .arg(dots);
}

// The pair (getal1, getal2) the window shows: plus a + b, minus (a + b) - b.
QPair<int, int> drawn(const char* w)
{
    const int first = text(w, "lblmult1").toInt();
    const int b = text(w, "lblmult2").toInt();
    return {isPlus(w) ? first : first - b, b};
}

// One whole problem: START, the first hop, the second hop.
void problem(const char* w)
{
    testkit::click(btn(w, "cmdstart"));
    testkit::click(btn(w, "cmdnaar10"));
    testkit::click(btn(w, "cmdverder"));
}

// How many of the 81 equally likely first draws end as each pair (getal1,
// getal2); pairs not listed never come.
const QMap<QPair<int, int>, int>& drawTable()
{
    static const QMap<QPair<int, int>, int> t = [] {
        const int cells[8][6] = {
            // getal2: 4  5  6  7  8  9
            {0, 0, 0, 0, 0, 1}, // getal1 2
            {0, 0, 0, 0, 1, 1}, // 3
            {0, 0, 0, 1, 1, 1}, // 4
            {0, 0, 2, 2, 3, 9}, // 5
            {0, 0, 1, 2, 2, 4}, // 6
            {0, 0, 4, 4, 4, 6}, // 7
            {0, 2, 4, 4, 4, 3}, // 8
            {2, 2, 4, 3, 3, 1}, // 9
        };
        QMap<QPair<int, int>, int> m;
        for (int a = 2; a <= 9; ++a)
            for (int b = 4; b <= 9; ++b)
                if (cells[a - 2][b - 4])
                    m[{a, b}] = cells[a - 2][b - 4];
        return m;
    }();
    return t;
}

// Whether a lies in front of b among the controls of one window.
bool inFront(const char* w, const QString& a, const QString& b)
{
    const QObjectList& all = win(w)->children();
    const qsizetype ia = all.indexOf(ctl(w, a));
    const qsizetype ib = all.indexOf(ctl(w, b));
    return ia > ib; // painted later, so on top
}

int centreX(QWidget* c) { return c->geometry().center().x(); }

} // namespace

class BeadStringTest : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        testkit::startFresh();
        testkit::click("frmmecenaat1", "cmdkombinnen");
    }

    void firstView_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("sign");
        QTest::addColumn<QStringList>("leftToRight"); // the four buttons
        QTest::newRow("plus") << plus << "Over het tiental met plus" << "+"
                              << QStringList{"cmdstop2", "cmdstart", "cmdnaar10", "cmdverder"};
        QTest::newRow("min") << min << "Over het tiental met min" << "-"
                             << QStringList{"cmdstop2", "cmdstart", "cmdverder", "cmdnaar10"};
    }
    // The window as first opened: only START, no bird, no number, every bead
    // silver; each bird and each number stands over its own bead; the birds
    // sit behind the posts and the string.
    void firstView()
    {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QString, sign);
        QFETCH(QStringList, leftToRight);
        const QByteArray n = name.toLatin1();
        const char* w = n.constData();
        enter(w);
        QWidget* window = win(w);
        QCOMPARE(window->windowTitle(), caption);
        QCOMPARE(window->size(), pxSize(11880, 7935));
        QVERIFY(testkit::centred(window));
        QVERIFY(!testkit::enabled("MDIForm2"));

        QCOMPARE(buttons(w), QStringList{"cmdstart"});
        QVERIFY(birds(w).isEmpty());
        QVERIFY(greenBeads(w).isEmpty());
        QCOMPARE(row(w), QStringLiteral("_ _ _ _ _ _ _ _ _ _ _"));
        QCOMPARE(split(w), QStringLiteral("none | _ | _ | 0"));
        for (const char* s : {"lblplus", "lblplus2", "lblplus3"})
            QCOMPARE(text(w, s), sign);
        QCOMPARE(text(w, "lblgelijk"), QStringLiteral("="));
        QCOMPARE(btn(w, "cmdstop2")->toolTip(), QStringLiteral("stop !"));

        for (int i = 1; i < leftToRight.size(); ++i)
            QVERIFY(ctl(w, leftToRight[i])->x() > ctl(w, leftToRight[i - 1])->x());

        // Every bird over its bead, every number under it.
        const QStringList numberLabels{"Label1",  "Label4",  "Label5",  "Label6",  "Label7",  "Label8",  "Label9",
                                       "Label10", "Label11", "Label12", "Label2",  "Label13", "Label14", "Label15",
                                       "Label16", "Label17", "Label18", "Label19", "Label20", "Label21", "Label3"};
        for (int i = 0; i <= 20; ++i) {
            const int bead = centreX(kraal(w, i));
            QWidget* bird = ctl(w, at("imghum", i));
            auto* number = testkit::control<QLabel>(w, numberLabels[i]);
            QCOMPARE(number->text(), QString::number(i));
            QVERIFY2(qAbs(centreX(bird) - bead) <= 8, qPrintable(at("imghum", i)));
            QVERIFY2(qAbs(centreX(number) - bead) <= 5, qPrintable(numberLabels[i]));
            QVERIFY(number->geometry().top() > kraal(w, i)->geometry().bottom());
            QVERIFY(inFront(w, at("Shpdraad", i), at("imghum", i)));
            QVERIFY(inFront(w, "Line1", at("imghum", i)));
        }
        for (const char* post : {"Shape1", "Shape2", "Shape3"}) {
            for (int i : {0, 10, 20})
                QVERIFY(inFront(w, QLatin1String(post), at("imghum", i)));
            QVERIFY(inFront(w, "Shape4", QLatin1String(post)));
        }
        // The dots on the labels they hold a place in, the legs on the second number.
        const QString dotOnFoot = at("shpstip", isPlus(w) ? 0 : 2);
        QVERIFY(ctl(w, "lblverder10b")->geometry().intersects(ctl(w, dotOnFoot)->geometry()));
        QVERIFY(inFront(w, dotOnFoot, "lblverder10b"));
        QVERIFY(ctl(w, "lblgetal2c")->geometry().intersects(ctl(w, at("shpstip", 1))->geometry()));
        QVERIFY(inFront(w, at("shpstip", 1), "lblgetal2c"));
        QVERIFY(inFront(w, "lnetot10", "lblmult2"));
        QVERIFY(inFront(w, "Image2", "Shape4"));
        QVERIFY(window->findChildren<QTimer*>().isEmpty());
    }

    void worked_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("a"); // drawn as it ends
        QTest::addColumn<int>("b");
        QTest::addColumn<QStringList>("rows");   // after START, the first hop, the second hop
        QTest::addColumn<QStringList>("splits"); // the same
        QTest::addColumn<QList<int>>("stops");   // the bird: start, 10, result
        QTest::newRow("plus 8 + 5") << plus << 8 << 5
                                    << QStringList{"8 + 5 = 8 + _ + _ = _", "8 + 5 = 8 + 2 + _ = _",
                                                   "8 + 5 = 8 + 2 + 3 = 13"}
                                    << QStringList{"none | _ | _ | 0", "legs | 2 | _ | 2", "legs | 2 | 3 | 0"}
                                    << QList<int>{8, 10, 13};
        QTest::newRow("min 13 - 5") << min << 8 << 5
                                    << QStringList{"13 - 5 = 13 - _ - _ = _", "13 - 5 = 13 - 3 - _ = _",
                                                   "13 - 5 = 13 - 3 - 2 = 8"}
                                    << QStringList{"none | _ | _ | 0", "legs | 3 | _ | 2", "legs | 3 | 2 | 0"}
                                    << QList<int>{13, 10, 8};
        // The extremes: the smallest first number and the largest sum.
        QTest::newRow("plus 2 + 9") << plus << 2 << 9
                                    << QStringList{"2 + 9 = 2 + _ + _ = _", "2 + 9 = 2 + 8 + _ = _",
                                                   "2 + 9 = 2 + 8 + 1 = 11"}
                                    << QStringList{"none | _ | _ | 0", "legs | 8 | _ | 2", "legs | 8 | 1 | 0"}
                                    << QList<int>{2, 10, 11};
        QTest::newRow("min 11 - 9") << min << 2 << 9
                                    << QStringList{"11 - 9 = 11 - _ - _ = _", "11 - 9 = 11 - 1 - _ = _",
                                                   "11 - 9 = 11 - 1 - 8 = 2"}
                                    << QStringList{"none | _ | _ | 0", "legs | 1 | _ | 2", "legs | 1 | 8 | 0"}
                                    << QList<int>{11, 10, 2};
        QTest::newRow("plus 9 + 9") << plus << 9 << 9
                                    << QStringList{"9 + 9 = 9 + _ + _ = _", "9 + 9 = 9 + 1 + _ = _",
                                                   "9 + 9 = 9 + 1 + 8 = 18"}
                                    << QStringList{"none | _ | _ | 0", "legs | 1 | _ | 2", "legs | 1 | 8 | 0"}
                                    << QList<int>{9, 10, 18};
        QTest::newRow("min 18 - 9") << min << 9 << 9
                                    << QStringList{"18 - 9 = 18 - _ - _ = _", "18 - 9 = 18 - 8 - _ = _",
                                                   "18 - 9 = 18 - 8 - 1 = 9"}
                                    << QStringList{"none | _ | _ | 0", "legs | 8 | _ | 2", "legs | 8 | 1 | 0"}
                                    << QList<int>{18, 10, 9};
    }
    // A problem runs START, the hop to ten, the hop on; each step shows only
    // the next button and writes one more part of the row and the split. The
    // stop shows only once the problem is done.
    void worked()
    {
        QFETCH(QString, name);
        QFETCH(int, a);
        QFETCH(int, b);
        QFETCH(QStringList, rows);
        QFETCH(QStringList, splits);
        QFETCH(QList<int>, stops);
        const QByteArray n = name.toLatin1();
        const char* w = n.constData();
        enter(w);

        scriptDraw(a, b);
        testkit::click(btn(w, "cmdstart"));
        QCOMPARE(row(w), rows[0]);
        QCOMPARE(split(w), splits[0]);
        QCOMPARE(birds(w), QList<int>{stops[0]});
        QCOMPARE(greenBeads(w), QList<int>{stops[0]});
        QCOMPARE(buttons(w), QStringList{"cmdnaar10"});
        QCOMPARE(win(w)->focusWidget(), ctl(w, "cmdnaar10"));

        testkit::click(btn(w, "cmdnaar10"));
        QCOMPARE(row(w), rows[1]);
        QCOMPARE(split(w), splits[1]);
        QCOMPARE(birds(w), QList<int>{10});
        QList<int> green{stops[0], 10};
        std::sort(green.begin(), green.end());
        QCOMPARE(greenBeads(w), green);
        QCOMPARE(buttons(w), QStringList{"cmdverder"});
        QCOMPARE(win(w)->focusWidget(), ctl(w, "cmdverder"));

        testkit::click(btn(w, "cmdverder"));
        QCOMPARE(row(w), rows[2]);
        QCOMPARE(split(w), splits[2]);
        QCOMPARE(birds(w), QList<int>{stops[2]});
        green = stops;
        std::sort(green.begin(), green.end());
        QCOMPARE(greenBeads(w), green);
        QCOMPARE(buttons(w), (QStringList{"cmdstop2", "cmdstart"}));
        QCOMPARE(win(w)->focusWidget(), ctl(w, "cmdstart"));
        QVERIFY(!testkit::enabled("MDIForm2"));
    }

    void draw_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("plus") << plus;
        QTest::newRow("min") << min;
    }
    // Each of the 81 first draws, in turn: the pairs that come and how often
    // are exactly those of the table, and every one crosses ten.
    void draw()
    {
        QFETCH(QString, name);
        const QByteArray n = name.toLatin1();
        const char* w = n.constData();
        enter(w);
        QMap<QPair<int, int>, int> got;
        for (int a = 1; a <= 9; ++a)
            for (int b = 1; b <= 9; ++b) {
                scriptDraw(a, b);
                problem(w);
                ++got[drawn(w)];
            }
        QCOMPARE(got, drawTable());
        // Draws that change getal2 twice end where they began.
        for (auto [a, b] : {std::pair{5, 6}, {5, 7}, {2, 9}}) {
            scriptDraw(a, b);
            problem(w);
            QCOMPARE(drawn(w), qMakePair(a, b));
        }
        // A first number 1 always becomes 7.
        for (int b = 1; b <= 9; ++b) {
            scriptDraw(1, b);
            problem(w);
            QCOMPARE(drawn(w).first, 7);
        }
    }

    // Drawn by the program's own generator, many times over, in both
    // windows: only the table's problems come, all of them, and each crosses
    // ten with both parts 1..8.
    void manyDraws()
    {
        for (const char* w : {plus, min}) {
            enter(w);
            QSet<QPair<int, int>> seen;
            for (int k = 0; k < 1500; ++k) {
                problem(w);
                const auto [a, b] = drawn(w);
                QVERIFY2(drawTable().contains({a, b}), qPrintable(QStringLiteral("%1 and %2").arg(a).arg(b)));
                const int aanvuldeel = text(w, "lblgetal2b").toInt();
                const int restdeel = text(w, "lblgetal2c").toInt();
                QVERIFY(aanvuldeel >= 1 && aanvuldeel <= 8 && restdeel >= 1 && restdeel <= 8);
                QCOMPARE(aanvuldeel + restdeel, b);
                QCOMPARE(text(w, "lbluitkomst").toInt(), isPlus(w) ? a + b : a);
                seen.insert({a, b});
            }
            QCOMPARE(seen.size(), drawTable().size());
            testkit::click(btn(w, "cmdstop2"));
        }
    }

    void wayOutAndBack_data() { draw_data(); }
    // No way out until the first problem is done; the stop then leads to the
    // board, leaves the main window locked and clears the window, which the
    // next visit finds where it was, with START and the stop.
    void wayOutAndBack()
    {
        QFETCH(QString, name);
        const QByteArray n = name.toLatin1();
        const char* w = n.constData();
        enter(w);
        testkit::click(btn(w, "cmdstart"));
        QVERIFY(!buttons(w).contains("cmdstop2"));
        testkit::click(btn(w, "cmdnaar10"));
        QVERIFY(!buttons(w).contains("cmdstop2"));
        testkit::click(btn(w, "cmdverder"));

        // START after a finished problem clears the last one first.
        scriptDraw(8, 5);
        testkit::click(btn(w, "cmdstart"));
        QCOMPARE(split(w), QStringLiteral("none | _ | _ | 0"));
        QCOMPARE(birds(w).size(), 1);
        QCOMPARE(greenBeads(w).size(), 1);
        testkit::click(btn(w, "cmdnaar10"));
        testkit::click(btn(w, "cmdverder"));

        win(w)->move(0, 0);
        const QPoint place = win(w)->pos();
        testkit::WindowLog log({name, "frmkiesbasis", "MDIForm2"});
        testkit::click(btn(w, "cmdstop2"));
        QCOMPARE(log.entries, (QStringList{"show frmkiesbasis", "hide " + name}));
        QVERIFY(!testkit::enabled("MDIForm2"));

        enter(w);
        QCOMPARE(win(w)->pos(), place);
        QCOMPARE(buttons(w), (QStringList{"cmdstop2", "cmdstart"}));
        QVERIFY(birds(w).isEmpty());
        QVERIFY(greenBeads(w).isEmpty());
        QCOMPARE(row(w), QStringLiteral("_ _ _ _ _ _ _ _ _ _ _"));
        QCOMPARE(split(w), QStringLiteral("none | _ | _ | 0"));

        // Left straight away on a later visit, and back again.
        testkit::click(btn(w, "cmdstop2"));
        QVERIFY(testkit::shown("frmkiesbasis"));
        enter(w);
        QCOMPARE(buttons(w), (QStringList{"cmdstop2", "cmdstart"}));
    }
};

QTEST_MAIN(BeadStringTest)
#include "test_bead_string.moc"
