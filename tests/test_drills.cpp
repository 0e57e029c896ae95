// The one-minute drills: the window as it opens, the start, the fall, the
// answer check, the clock and the rating, the way back to the menu and the
// hundred field.
#include <QGroupBox>
#include <QLineEdit>
#include <QtTest>
#include <memory>

#include "common/activation.h"
#include "common/colours.h"
#include "common/random.h"
#include "common/registry.h"
#include "common/seams.h"
#include "common/twips.h"
#include "exercises/drills/drill_table.h"
#include "testkit.h"

using namespace rekenbord;

namespace {

// The same helpers as the drill problem tests: one(3, 9) = 2.5/9 comes out as 3 counted from 1,
// and zero(0, 9) = 0.5/9 as 0 counted from 0.
double one(int k, int n) { return (k - 0.5) / n; }
double zero(int k, int n) { return (k + 0.5) / n; }

// Returns the drill's entry from drillDesigns() by name. An unknown name ends the whole run
// through qFatal.
const DrillDesign& designOf(const QString& drill)
{
    for (const DrillDesign& d : drillDesigns())
        if (drill == QLatin1String(d.name))
            return d;
    qFatal("no drill %s", qPrintable(drill));
}

// Every problem of the script is the same: the draws, then the place (left edge).
std::vector<double> again(std::vector<double> draws, int problems = 40)
{
    // again({a}) gives a, 0.0, a, 0.0 and so on: 80 values for the default 40 problems, each
    // problem at the left edge.
    std::vector<double> s;
    for (int i = 0; i < problems; ++i) {
        s.insert(s.end(), draws.begin(), draws.end());
        s.push_back(0.0);
    }
    return s;
}

// A drill opened as its menu opens it.
struct Drill {
    // Shows the drill by name, lets the show settle, then looks the window up; w stays null until
    // that lookup.
    explicit Drill(const QString& drillName) : name(drillName)
    {
        showWindow(name);
        testkit::settle();
        w = testkit::window(qPrintable(name));
    }

    QString name;
    QWidget* w = nullptr;

    template <class T = QWidget>
    T* c(const QString& control) const { return testkit::control<T>(w, control); }
    QLabel* label(const QString& control) const { return c<QLabel>(control); }
    QLineEdit* box() const { return c<QLineEdit>("txtAntwoord"); }
    QTimer* timer(const QString& t) const { return c<QTimer>(t); }
    // isVisibleTo(w) asks whether the control would show if w were shown, so it also answers while
    // the drill window itself is hidden.
    bool seen(const QString& control) const { return c(control)->isVisibleTo(w); }
    QString text(const QString& control) const { return label(control)->text(); }
    QString problem() const { return text("lblvalprobleem"); }
    // The falling label's y in pixels: 0 at the top, growing as tmrval ticks.
    int problemTopPx() const { return label("lblvalprobleem")->y(); }

    void click(const QString& control) const { testkit::click(c(control)); }
    void start() const { click("cmdStart"); }
    // Fires tmrval, the fall, by hand; seconds() below does the same for Tmrchrono, the minute's
    // clock.
    void fall(int ticks = 1) const
    {
        for (int i = 0; i < ticks; ++i)
            testkit::tick(w, "tmrval");
    }
    void seconds(int ticks) const
    {
        for (int i = 0; i < ticks; ++i)
            testkit::tick(w, "Tmrchrono");
    }
    // 60 ticks count the clock from 60 down to 0, and the 61st ends the minute.
    void wholeMinute() const { seconds(61); }
    // keyClicks sends one key event per character, so the box's change handling runs after each
    // character.
    void type(const QString& keys) const { QTest::keyClicks(box(), keys); }
};

// The message boxes the drill asked for.
struct Boxes {
    Boxes()
    {
        // Replaces the message box with a recorder for as long as this object is the one
        // installed. Each call logs "title | text" and the parent, then runs whileOpen if set, so
        // a test can act while the box would be open.
        scriptMessageBox([this](QWidget* parent, const QString& title, const QString& text) {
            shown << title + " | " + text;
            parents << parent;
            if (whileOpen)
                whileOpen();
        });
    }
    QStringList shown;
    QList<QWidget*> parents;
    std::function<void()> whileOpen;
};

// All nineteen drills, one data row each in the tests that run over every drill.
const QString allDrills[] = {"train20", "frmde", "teleen", "frmtene", "frmhe", "frmsom10", "teltien",
                             "train40", "train100", "mintrain20", "mintrain30", "frmminsom10", "frmsom100",
                             "frmmindt", "mintrain40", "mintrain60", "mintrain70", "mintrain50", "frmminde"};

// Whether a lies in front of b (the later sibling is drawn over the earlier).
bool inFront(QWidget* a, QWidget* b)
{
    const QObjectList& siblings = a->parent()->children();
    // Position in the parent's children list is the stacking order; raise() moves a widget to its
    // end. Widgets with different parents never count as in front.
    return a->parent() == b->parent() && siblings.indexOf(a) > siblings.indexOf(b);
}

Twips placeOf(QWidget* w)
{
    const QRect g = w->geometry();
    // Pixels times 15 back to twips: x = 82 px gives 1230 twips.
    return {g.x() * 15, g.y() * 15, g.width() * 15, g.height() * 15};
}

bool near(Twips a, Twips b) // within a pixel of rounding
{
    // One pixel is 15 twips, the most that rounding twips to whole pixels can move an edge.
    return qAbs(a.left - b.left) <= 15 && qAbs(a.top - b.top) <= 15 && qAbs(a.width - b.width) <= 15 &&
           qAbs(a.height - b.height) <= 15;
}

} // namespace

// Registers the draw list so it can serve as a QTest data column.
Q_DECLARE_METATYPE(std::vector<double>)

class DrillsTest : public QObject {
    Q_OBJECT
private slots:
    void init() { testkit::startFresh(); }
    // dateAndTime and theDateFitsItsLabel change the default locale; this puts it back after every
    // test.
    void cleanup() { QLocale::setDefault(QLocale::system()); }

    void allDrills_data()
    {
        QTest::addColumn<QString>("drill");
        // One row per drill, named by the drill, reused by the _data functions of several tests.
        for (const QString& d : allDrills)
            QTest::newRow(qPrintable(d)) << d;
    }

    // As the menu first shows it: covered, waiting for the start, no way out
    // yet; every drill in its own colours and layout.
    void firstShowing_data() { allDrills_data(); }
    void firstShowing()
    {
        QFETCH(QString, drill);
        const DrillDesign& d = designOf(drill);
        Drill x(drill);
        QVERIFY(x.w->isWindow() && !x.w->parent());
        // The drill is a frameless top-level window with no parent, not a child of the main
        // window.
        QVERIFY(x.w->windowFlags() & Qt::FramelessWindowHint);
        // Adding 7 before dividing rounds twips to the nearest pixel: 4193 twips becomes 4200 / 15
        // = 280 px.
        QCOMPARE(x.w->size(), QSize(679, (d.heightTw + 7) / 15));
        // bgrOf gives the colour as 0xBBGGRR. Subtraction drills and addition drills each have
        // their own background.
        QCOMPARE(bgrOf(x.w->palette().color(QPalette::Window)), d.subtraction() ? 0xC0FFC0u : 0x80C0FFu);
        QVERIFY(testkit::centred(x.w));

        QVERIFY(x.seen("cmdStart"));
        QCOMPARE(x.w->focusWidget(), x.c("cmdStart"));
        for (const char* hidden : {"Cmdstop", "cmdoeifout", "lblvalprobleem", "Lblmemo", "lblTip(1)", "shpTip(1)",
                                   "Imgpotloodrood", "Imgpotloodgroen", "Imgpotloodgeel", "Imgpotloodblauw"})
            QVERIFY2(!x.seen(hidden), hidden);
        QVERIFY(x.seen("Picpaddestoel"));
        QVERIFY(x.box()->isEnabled() && x.box()->text().isEmpty());
        QCOMPARE(x.text("Lbltotaal"), QStringLiteral("0"));
        QCOMPARE(x.text("Lblchrono"), QStringLiteral("60"));
        QCOMPARE(x.text("Lblmoment"), QStringLiteral("#"));
        QCOMPARE(x.text("Lblnu"), QStringLiteral("#"));
        // Timer1, the date and time clock, runs from the first showing, while the fall and the
        // minute wait for the start; the fall steps every 100 ms.
        QVERIFY(x.timer("Timer1")->isActive());
        QVERIFY(!x.timer("Tmrchrono")->isActive());
        QVERIFY(!x.timer("tmrval")->isActive());
        QCOMPARE(x.timer("tmrval")->interval(), 100);

        // Where the layouts differ.
        QCOMPARE(x.label("lblvalprobleem")->width(), (d.problemWidthTw + 7) / 15);
        // Lbltotaal sits at 6240, 1920 twips plus the drill's own column shift, 735 by 495 twips,
        // within a pixel.
        QVERIFY(near(placeOf(x.c("Lbltotaal")),
                     {6240 + d.columnShiftTw.x(), 1920 + d.columnShiftTw.y(), 735, 495}));
        QVERIFY(near(placeOf(x.c("txtAntwoord")), {2040, d.answerTopTw, 1575, d.answerHeightTw}));
        QVERIFY(near(placeOf(x.c(QString::fromLatin1(d.logoName))), {d.logoTw.x(), d.logoTw.y(), 480, 420}));
        // The wide clock panel stands 480 twips further right.
        QCOMPARE(x.c("Frame1")->x() * 15, d.wideClock ? 6960 : 6480);
        QCOMPARE(bgrOf(x.c("cmdStart")->palette().color(QPalette::Button)), d.startFace);
        // Label2 mentions aftrekkingen exactly in the subtraction drills.
        QCOMPARE(x.text("Label2").contains("aftrekkingen"), d.subtraction());

        // The help drills carry the field, put away.
        QCOMPARE(x.w->findChild<QWidget*>("frame100veld") != nullptr, d.field.has_value());
        if (d.field) {
            for (const char* hidden : {"frame100veld", "lblhint", "txtmemohulp", "cmdhelp", "cmdweethet"})
                QVERIFY2(!x.seen(hidden), hidden);
        }
        // A subtraction drill's first showing closes the addition menu.
        QCOMPARE(testkit::enabled("frmbasis"), !d.subtraction());
    }

    // What overlaps lies front to back as designed.
    void stacking_data()
    {
        QTest::addColumn<QString>("drill");
        QTest::addColumn<QString>("front");
        QTest::addColumn<QString>("back");
        auto row = [](const char* drill, const char* front, const char* back) {
            // Each row checks that front is a later sibling than back in its parent.
            QTest::addRow("%s %s over %s", drill, front, back) << drill << front << back;
        };
        row("frmde", "cmdoeifout", "Cmdstop");
        row("frmde", "Picpaddestoel", "lblvalprobleem");
        row("frmde", "lblTip(1)", "shpTip(1)");
        row("frmde", "Lblmemo", "Imgpotloodrood");
        row("frmde", "Imgpotloodrood", "Imgpotloodgroen");
        row("frmde", "Imgpotloodgroen", "Imgpotloodgeel");
        row("frmde", "Imgpotloodgeel", "Imgpotloodblauw");
        row("frmde", "Lbltotaal", "shpTip(3)");
        row("train20", "frame100veld", "Picpaddestoel");
        row("train20", "txtmemohulp", "Picture1");
        row("train20", "Picture1", "lblhint");
        row("train20", "Label3(100)", "Label3(99)");
        row("train20", "Label3(2)", "Label3(1)");
        row("mintrain30", "Label3(2)", "Label3(1)");
        // In train40 cell 1 lies over cell 2, the other way round from train20 and mintrain30;
        // theWideFirstCell relies on this.
        row("train40", "Label3(1)", "Label3(2)");
        row("train100", "Label3(0)", "Label3(100)");
    }
    void stacking()
    {
        QFETCH(QString, drill);
        QFETCH(QString, front);
        QFETCH(QString, back);
        Drill x(drill);
        QVERIFY(inFront(x.c(front), x.c(back)));
    }

    // The start takes the cover away, brings the first problem to the top
    // and sets both timers going with a fresh count.
    void start_data() { allDrills_data(); }
    void start()
    {
        QFETCH(QString, drill);
        const DrillDesign& d = designOf(drill);
        Drill x(drill);
        // Typed before the start, this must be wiped by the start.
        x.type("12");
        x.start();
        for (const char* shown : {"cmdoeifout", "lblvalprobleem", "Picture1", "txtAntwoord"})
            QVERIFY2(x.seen(shown), shown);
        for (const char* hidden : {"Cmdstop", "Picpaddestoel", "cmdStart", "Lblmemo"})
            QVERIFY2(!x.seen(hidden), hidden);
        // The first problem starts at the top of the play area.
        QCOMPARE(x.problemTopPx(), 0);
        QVERIFY(!x.problem().trimmed().isEmpty());
        QVERIFY(x.box()->text().isEmpty());
        QCOMPARE(x.w->focusWidget(), x.box());
        QVERIFY(x.timer("tmrval")->isActive());
        QVERIFY(x.timer("Tmrchrono")->isActive());
        // The clock ticks once a second.
        QCOMPARE(x.timer("Tmrchrono")->interval(), 1000);
        QCOMPARE(x.text("Lbltotaal"), QStringLiteral("0"));
        if (d.field) {
            QVERIFY(x.seen("cmdhelp"));
            // A help drill offers the help button; its return button stays hidden until the help
            // opens.
            QVERIFY(!x.seen("cmdweethet"));
        }
    }

    // The problem falls one step a tick, stands on the bottom edge for one
    // tick and is replaced at the next, without a count.
    void fall_data()
    {
        QTest::addColumn<QString>("drill");
        QTest::addColumn<std::vector<double>>("draws"); // two problems and their places
        QTest::addColumn<int>("leftPx");
        QTest::addColumn<int>("lastTick"); // the tick that puts it on the bottom edge
        // Draws: the first problem, its place, the second problem, its place. Place 0.5 puts
        // frmde's problem at 82 px, place 1.0 puts mintrain60's at 188 px.
        QTest::newRow("frmde") << "frmde" << std::vector<double>{one(3, 9), 0.5, one(8, 9), 0.0} << 82 << 189;
        // frmde falls 20 twips a tick, so 189 × 20 = 3780 twips; frmsom10 falls 30, so 126 × 30 =
        // 3780.
        QTest::newRow("frmsom10, steps of 30") << "frmsom10" << std::vector<double>{one(3, 9), 0.0, one(4, 9), 0.0}
                                               << 0 << 126;
        QTest::newRow("mintrain60") << "mintrain60" << std::vector<double>{one(7, 9), 1.0, one(2, 9), 0.0} << 188
                                    << 189;
    }
    void fall()
    {
        QFETCH(QString, drill);
        QFETCH(std::vector<double>, draws);
        QFETCH(int, leftPx);
        QFETCH(int, lastTick);
        scriptRandom(draws);
        Drill x(drill);
        x.start();
        const QString first = x.problem();
        QCOMPARE(x.label("lblvalprobleem")->x(), leftPx);
        x.fall();
        QVERIFY(x.problemTopPx() > 0);
        // A wrong answer typed mid-fall: frmde asks 7, frmsom10 asks 7 and mintrain60 asks 13, so
        // 9 never counts and stays in the box.
        x.type("9");
        x.fall(lastTick - 1);
        QCOMPARE(x.problem(), first);
        // 3780 twips / 15 = 252 px from the top at the tick the problem reaches the bottom.
        QCOMPARE(x.problemTopPx(), 3780 / 15); // its bottom edge on the play area's
        QCOMPARE(x.box()->text(), QStringLiteral("9"));
        // Tick lastTick + 1 brings a new problem to the top and empties the box; the missed
        // problem adds nothing to the score.
        x.fall();
        QVERIFY(x.problem() != first);
        QCOMPARE(x.problemTopPx(), 0);
        QVERIFY(x.box()->text().isEmpty());
        QCOMPARE(x.text("Lbltotaal"), QStringLiteral("0"));
        QVERIFY(x.timer("tmrval")->isActive());
    }

    // The answer is tested at every change of the box, by value.
    void answerCheck_data()
    {
        QTest::addColumn<QString>("drill");
        QTest::addColumn<double>("draw");  // every problem of the minute the same
        // Every problem comes from the same draw, so any answer in the minute is the same number.
        QTest::addColumn<QString>("keys"); // '{' home, '}' delete, '<' backspace; '=' pastes the rest
        QTest::addColumn<int>("counted");
        QTest::addColumn<QString>("left");
        QTest::addColumn<int>("messages");
        auto row = [](const char* tag, const char* drill, double draw, const char* keys, int counted, const char* left,
                      int messages = 0) {
            QTest::newRow(tag) << QString::fromLatin1(drill) << draw << QString::fromLatin1(keys) << counted
                               << QString::fromLatin1(left) << messages;
        };
        // frmde: 10 + u + . = 20 asks 10 - u.
        row("one digit counts at once", "frmde", one(9, 9), "12", 1, "2");
        // 10 + 3 = ?: a "1" is no answer yet; "13" counts on the second key.
        row("two digits count on the second", "frmtene", one(3, 9), "13", 1, "");
        row("two answers in a row", "frmtene", one(3, 9), "1313", 2, "");
        // 17 asks 3: "8" and "83" are wrong; Home then Delete removes the 8, and the "3" left
        // behind counts.
        row("deleting counts too", "frmde", one(7, 9), "83{}", 1, "");
        // The text "07" reads as the value 7, the answer to 13 + . = 20.
        row("leading zero counts", "frmde", one(3, 9), "07", 1, "");
        row("wrong number stays", "frmde", one(3, 9), "8", 0, "8");
        row("backspace to the answer", "frmde", one(3, 9), "78<", 1, "");
        // A letter brings a message and empties the box.
        row("letter after digits", "frmde", one(3, 9), "5a", 0, "", 1);
        row("a letter alone", "frmde", one(3, 9), "x", 0, "", 1);
        row("a minus sign", "frmde", one(3, 9), "-", 0, "", 1);
        // Pasted whole through setText, "-7" brings no message and never counts.
        row("pasted negative never counts", "frmde", one(3, 9), "=-7", 0, "-7");
        row("pasted with blanks", "frmde", one(3, 9), "= 7 ", 1, "");
        // In frmhe, zero(0, 9) gives 10 + . = 10, so "0" is the answer.
        row("zero counts when asked", "frmhe", zero(0, 9), "0", 1, "");
        // 65537 - 65536 = 1, the answer to 19 + . = 20; the text must not count as that.
        row("would wrap to the answer", "frmde", one(9, 9), "65537", 0, "65537");
        row("too large for any number", "frmde", one(9, 9), "99999999999999999999999", 0, "99999999999999999999999");
    }
    void answerCheck()
    {
        QFETCH(QString, drill);
        QFETCH(double, draw);
        QFETCH(QString, keys);
        QFETCH(int, counted);
        QFETCH(QString, left);
        QFETCH(int, messages);
        Boxes boxes;
        scriptRandom(again({draw}));
        Drill x(drill);
        x.start();
        // A leading '=' sets the rest as the box text in one change, instead of key by key.
        if (keys.startsWith('='))
            x.box()->setText(keys.mid(1));
        else for (QChar k : keys) {
            if (k == u'{')
                QTest::keyClick(x.box(), Qt::Key_Home);
            else if (k == u'}')
                QTest::keyClick(x.box(), Qt::Key_Delete);
            else if (k == u'<')
                QTest::keyClick(x.box(), Qt::Key_Backspace);
            else
                QTest::keyClicks(x.box(), QString(k));
        }
        QCOMPARE(x.text("Lbltotaal"), QString::number(counted));
        QCOMPARE(x.box()->text(), left);
        // messages counts the message boxes asked for. The first one must carry the drill's
        // warning and have the drill window as its parent.
        QCOMPARE(boxes.shown.size(), messages);
        if (messages) {
            QCOMPARE(boxes.shown.first(), QStringLiteral("Let eens op !! | Je mag alleen cijfers invoegen"));
            QCOMPARE(boxes.parents.first(), x.w);
        }
    }

    // An empty box never counts, also when the answer is 0; emptying it by the
    // program or by the wizard button changes nothing but the box.
    void emptyBoxNeverCounts()
    {
        Boxes boxes;
        // zero(0, 9) makes every problem ask 0, so an empty box read as 0 would count here.
        scriptRandom(again({zero(0, 9)})); // 10 + . = 10
        Drill x("frmhe");
        x.start();
        const QString problem = x.problem();
        x.type("3");
        // The wizard button wipes the box and gives it the focus back, without counting or
        // changing the problem.
        x.click("cmdoeifout");
        QVERIFY(x.box()->text().isEmpty());
        QCOMPARE(x.w->focusWidget(), x.box());
        // Emptying an already empty box by program, then wiping again, must count nothing and ask
        // for no message.
        x.box()->setText(QString());
        x.click("cmdoeifout");
        QCOMPARE(x.text("Lbltotaal"), QStringLiteral("0"));
        QCOMPARE(x.problem(), problem);
        QVERIFY(boxes.shown.isEmpty());
    }

    // The message box waits for the child while the timers go on: what
    // follows it reads the drill afresh.
    void messageBoxWhileTheMinuteGoesOn_data()
    {
        QTest::addColumn<bool>("minuteEnds");
        QTest::newRow("the problem is replaced behind it") << false;
        QTest::newRow("the minute ends behind it") << true;
    }
    void messageBoxWhileTheMinuteGoesOn()
    {
        QFETCH(bool, minuteEnds);
        Boxes boxes;
        scriptRandom(again({one(3, 9)}));
        Drill x("teleen");
        x.start();
        // 60 seconds leave the clock at 0, so one more tick inside the box ends the minute; 10
        // seconds leave room for a fall of 190 ticks.
        x.seconds(minuteEnds ? 60 : 10);
        // Runs while the recorded box would be open, so the timers move the drill on before the
        // box is answered.
        boxes.whileOpen = [&] {
            if (minuteEnds)
                x.seconds(1);
            else
                x.fall(190);
        };
        // The "4" is not the answer and stays; the "b" asks for the message, and the box is
        // emptied after whatever ran while it was open.
        x.type("4b");
        QCOMPARE(boxes.shown.size(), 1);
        QVERIFY(x.box()->text().isEmpty());
        QCOMPARE(x.text("Lbltotaal"), QStringLiteral("0"));
        // If the minute ended while the box was open, the drill shows its end state: box disabled,
        // start button and rating showing.
        QCOMPARE(x.box()->isEnabled(), !minuteEnds);
        QCOMPARE(x.seen("cmdStart"), minuteEnds);
        QCOMPARE(x.seen("Lblmemo"), minuteEnds);
    }

    // Closing the real message box is no activation: the start button that
    // the activation of this drill would bring back stays hidden.
    void closingTheMessageBoxIsNoActivation()
    {
        Drill x("teleen");
        x.start();
        // The zero-time single shot runs once the real modal box's own event loop is running; it
        // finds that box and clicks its only push button.
        QTimer::singleShot(0, [] {
            QWidget* box = QApplication::activeModalWidget();
            QVERIFY(box);
            QTest::mouseClick(box->findChild<QPushButton*>(), Qt::LeftButton);
        });
        x.type("z");
        // Lets the activation events that follow the box's closing arrive before the start button
        // is checked.
        testkit::settle();
        QVERIFY(!x.seen("cmdStart"));
        QVERIFY(x.box()->text().isEmpty());
    }

    // Before the first start no problem is on screen: a typed number counts
    // nothing and sets nothing falling behind the cover.
    void nothingCountsBeforeTheFirstStart()
    {
        Boxes boxes;
        Drill x("frmde");
        // Typed behind the cover, "0" neither counts nor starts the fall.
        x.type("0");
        QCOMPARE(x.text("Lbltotaal"), QStringLiteral("0"));
        QVERIFY(!x.timer("tmrval")->isActive());
        QVERIFY(!x.seen("lblvalprobleem"));
        x.box()->clear();
        // The letter check works before the start too: one message.
        x.type("k");
        QCOMPARE(boxes.shown.size(), 1);
        x.type("7");
        // The "7" left in the box is wiped by the start, with the first problem.
        x.start();
        QVERIFY(x.box()->text().isEmpty()); // the first problem empties the box
    }

    // The clock counts the minute down and the 61st tick ends it.
    void clockAndEndOfTheMinute_data() { allDrills_data(); }
    void clockAndEndOfTheMinute()
    {
        QFETCH(QString, drill);
        const DrillDesign& d = designOf(drill);
        Drill x(drill);
        x.start();
        x.box()->setText("99"); // a half-typed answer, never right
        x.seconds(1);
        // The first tick takes the clock from 60 to 59.
        QCOMPARE(x.text("Lblchrono"), QStringLiteral("59"));
        // After 60 ticks the clock shows 0 but keeps running, and the wizard button is still
        // there; only the next tick ends the minute.
        x.seconds(59);
        QCOMPARE(x.text("Lblchrono"), QStringLiteral("0"));
        QVERIFY(x.timer("Tmrchrono")->isActive());
        QVERIFY(x.seen("cmdoeifout"));
        x.seconds(1);
        for (const char* shown : {"Picpaddestoel", "cmdStart", "Cmdstop", "Lblmemo"})
            QVERIFY2(x.seen(shown), shown);
        for (const char* hidden : {"cmdoeifout", "lblvalprobleem"})
            QVERIFY2(!x.seen(hidden), hidden);
        if (d.field) {
            QVERIFY(!x.seen("cmdhelp"));
            QVERIFY(!x.seen("cmdweethet"));
        }
        QVERIFY(!x.timer("Tmrchrono")->isActive());
        QVERIFY(!x.timer("tmrval")->isActive());
        // The ended minute disables the box but leaves its text alone.
        QVERIFY(!x.box()->isEnabled());
        QCOMPARE(x.box()->text(), QStringLiteral("99")); // stays
        QCOMPARE(x.text("Lblchrono"), QStringLiteral("0"));
    }

    // The rating reads the score and leaves out the pencil of every band it
    // reaches, the lowest in front.
    void rating_data()
    {
        QTest::addColumn<QString>("drill");
        QTest::addColumn<int>("score");
        QTest::addColumn<QString>("text");
        QTest::addColumn<uint>("background");
        QTest::addColumn<uint>("letters");
        QTest::addColumn<QStringList>("pencils"); // visible, front first
        // Colours as 0xBBGGRR: blue = 0xFF0000 and red = 0x0000FF.
        const uint green = 0x00FF00, blue = 0xFF0000, yellow = 0x00FFFF, red = 0x0000FF, black = 0, white = 0xFFFFFF;
        // The pencils still visible, listed front first, as stacking_data orders them: rood over
        // groen over geel over blauw.
        const QStringList g{"Imgpotloodgroen"}, b{"Imgpotloodblauw"}, yb{"Imgpotloodgeel", "Imgpotloodblauw"},
            ryb{"Imgpotloodrood", "Imgpotloodgeel", "Imgpotloodblauw"};
        auto row = [](const char* drill, int score, const char* text, uint bg, uint fg, const QStringList& p) {
            QTest::addRow("%s %d", drill, score) << drill << score << text << bg << fg << p;
        };
        // frmde's bands: 24 and up SUPER, 21 to 23 turbosnel, 18 to 20 uitstekend, 15 to 17 prima,
        // 12 to 14 zeer goed, 9 to 11 aardig, 6 to 8 oefenen, 5 and down traag. A score of 25 adds
        // a trailing blank to the SUPER text.
        row("frmde", 25, "Dat is SUPER ", green, black, g);
        row("frmde", 24, "Dat is SUPER", green, black, g);
        row("frmde", 23, "Dat is turbosnel ", blue, white, b);
        row("frmde", 21, "Dat is turbosnel ", blue, white, b);
        row("frmde", 20, "Dat is uitstekend ", blue, white, b);
        row("frmde", 18, "Dat is uitstekend ", blue, white, b);
        row("frmde", 17, " Dat is prima", blue, white, b);
        row("frmde", 15, " Dat is prima", blue, white, b);
        row("frmde", 14, " Dat is zeer goed", yellow, black, yb);
        row("frmde", 12, " Dat is zeer goed", yellow, black, yb);
        row("frmde", 11, "Dat gaat al aardig", yellow, black, yb);
        row("frmde", 9, "Dat gaat al aardig", yellow, black, yb);
        row("frmde", 8, " Nog wat oefenen", red, white, ryb);
        row("frmde", 6, " Nog wat oefenen", red, white, ryb);
        row("frmde", 5, " Dat is te traag", red, white, ryb);
        row("frmde", 0, " Dat is te traag", red, white, ryb);
        // frmsom100 reaches each band lower, with SUPER at 21; 22 and up takes the text with a
        // trailing blank, 21 the lower-case one.
        row("frmsom100", 22, "Dat is SUPER ", green, black, g);
        row("frmsom100", 21, "dat is SUPER", green, black, g);
        row("frmsom100", 20, "Dat is turbosnel ", blue, white, b);
        row("frmsom100", 16, "Dat is uitstekend ", blue, white, b);
        row("frmsom100", 13, " Dat is prima", blue, white, b);
        row("frmsom100", 12, " Dat is zeer goed", yellow, black, yb);
        row("frmsom100", 7, "Dat gaat al aardig", yellow, black, yb);
        row("frmsom100", 6, " Nog wat oefenen", red, white, ryb);
        row("frmsom100", 3, " Dat is te traag", red, white, ryb);
        // At 24 these drills write the lower-case SUPER text, and the group below the upper-case
        // one.
        for (const char* lower : {"frmmindt", "frmminsom10", "mintrain20", "mintrain30", "mintrain50", "mintrain60",
                                  "mintrain70"})
            row(lower, 24, "dat is SUPER", green, black, g);
        for (const char* upper : {"train20", "train40", "train100", "teleen", "frmminde", "mintrain40"})
            row(upper, 24, "Dat is SUPER", green, black, g);
    }
    void rating()
    {
        QFETCH(QString, drill);
        QFETCH(int, score);
        QFETCH(QString, text);
        QFETCH(uint, background);
        QFETCH(uint, letters);
        QFETCH(QStringList, pencils);
        Drill x(drill);
        x.start();
        x.seconds(60);
        // Set between the 60th and 61st tick, so the rating reads the label's text as the end of
        // the minute finds it.
        x.label("Lbltotaal")->setText(QString::number(score)); // as the answers left it
        x.seconds(1);
        QLabel* memo = x.label("Lblmemo");
        QVERIFY(memo->isVisibleTo(x.w));
        QCOMPARE(memo->text(), text);
        QCOMPARE(bgrOf(memo->palette().color(QPalette::Window)), background);
        QCOMPARE(bgrOf(memo->palette().color(QPalette::WindowText)), letters);
        QStringList visible;
        for (const char* p : {"Imgpotloodrood", "Imgpotloodgroen", "Imgpotloodgeel", "Imgpotloodblauw"})
            if (x.seen(p))
                visible << p;
        QCOMPARE(visible, pencils);
    }

    // Right answers count into the score the rating reads.
    void rightAnswersAreRated()
    {
        // one(4, 9) makes every problem 10 + 4 = ?.
        scriptRandom(again({one(4, 9)})); // 10 + 4 = ?
        Drill x("frmtene");
        x.start();
        for (int i = 0; i < 16; ++i)
            x.type("14");
        // Each "14" counts and empties the box, so 16 answers give 16, in the 15 to 17 band.
        QCOMPARE(x.text("Lbltotaal"), QStringLiteral("16"));
        x.wholeMinute();
        QCOMPARE(x.text("Lblmemo"), QStringLiteral(" Dat is prima"));
    }

    // A new minute takes the last rating away and counts from 0 again, the
    // clock showing the whole minute.
    void secondMinute()
    {
        scriptRandom(again({one(4, 9)}));
        Drill x("frmtene");
        x.start();
        x.type("14");
        x.wholeMinute();
        // One right answer, a score of 1, lies in the lowest band, which keeps the red pencil
        // visible.
        QVERIFY(x.seen("Imgpotloodrood"));
        x.start();
        // The new start resets the score and the clock, and hides the rating, its text, its
        // pencils and the stop button.
        QCOMPARE(x.text("Lbltotaal"), QStringLiteral("0"));
        QCOMPARE(x.text("Lblchrono"), QStringLiteral("60"));
        QVERIFY(!x.seen("Lblmemo"));
        QVERIFY(x.text("Lblmemo").isEmpty());
        QVERIFY(!x.seen("Imgpotloodrood"));
        QVERIFY(!x.seen("Cmdstop"));
        QVERIFY(x.box()->isEnabled());
        x.seconds(1);
        QCOMPARE(x.text("Lblchrono"), QStringLiteral("59"));
    }

    // Five drills bring the start button back when they become active again,
    // also in the middle of a minute; a click on it starts the minute afresh.
    void activationMidMinute_data()
    {
        QTest::addColumn<QString>("drill");
        QTest::addColumn<bool>("showsStart");
        // activates() decides per drill whether a reactivation brings the start button back.
        for (const QString& d : allDrills)
            QTest::newRow(qPrintable(d)) << d << designOf(d).activates();
    }
    void activationMidMinute()
    {
        QFETCH(QString, drill);
        QFETCH(bool, showsStart);
        Drill x(drill);
        x.start();
        x.seconds(20);
        // Another window of the program becomes active, then the drill again, 40 seconds before
        // the minute would end.
        noteActivated(testkit::window("frmSplash")); // the child clicks another window of the program
        noteActivated(x.w);                           // and comes back
        QCOMPARE(x.seen("cmdStart"), showsStart);
        if (!showsStart)
            return;
        x.start();
        QCOMPARE(x.text("Lblchrono"), QStringLiteral("60"));
        // 60 more ticks leave the clock running and the 61st ends the minute, so the click
        // restarted a full minute rather than continuing the interrupted one.
        x.seconds(60);
        QVERIFY(x.timer("Tmrchrono")->isActive());
        x.seconds(1);
        QVERIFY(x.seen("Cmdstop"));
    }

    // The stop shows the drill's menu and enables it; the next visit finds
    // the rating of the last minute beside a score of 0.
    void stopAndComeBack_data()
    {
        QTest::addColumn<QString>("drill");
        QTest::addColumn<QString>("menu");
        QTest::addColumn<bool>("hidesFirst");
        for (const QString& d : allDrills)
            QTest::newRow(qPrintable(d)) << d << QString::fromLatin1(designOf(d).menu)
                                         << designOf(d).hidesBeforeEnablingMenu;
    }
    void stopAndComeBack()
    {
        QFETCH(QString, drill);
        QFETCH(QString, menu);
        QFETCH(bool, hidesFirst);
        // The menu is shown before the drill and then hidden and disabled, as the menu leaves
        // itself when it opens a drill.
        showWindow(menu);
        Drill x(drill);
        hideWindow(menu);
        setWindowEnabled(menu, false);
        x.start();
        x.label("Lbltotaal")->setText("16");
        x.wholeMinute();
        const QString rating = x.text("Lblmemo");

        // Records the shows, hides and enables of these two windows in the order they happen.
        testkit::WindowLog log({drill, menu});
        x.click("Cmdstop");
        QStringList expected{"show " + menu};
        // Whether the drill is hidden before or after its menu is enabled depends on
        // hidesBeforeEnablingMenu; the menu is shown first either way.
        expected << (hidesFirst ? QStringList{"hide " + drill, "enable " + menu}
                                : QStringList{"enable " + menu, "hide " + drill});
        QCOMPARE(log.entries, expected);
        QVERIFY(testkit::shown(qPrintable(menu)) && testkit::enabled(qPrintable(menu)));
        // The stop resets the score at once, while the rating of the last minute stays.
        QCOMPARE(x.text("Lbltotaal"), QStringLiteral("0"));

        // The next visit finds the drill as the stop left it: the old rating over a score of 0,
        // the cover, the start and stop buttons, a disabled box and the clock at 0.
        showWindow(drill);
        testkit::settle();
        QCOMPARE(x.text("Lbltotaal"), QStringLiteral("0"));
        QCOMPARE(x.text("Lblmemo"), rating);
        QVERIFY(x.seen("Lblmemo"));
        QVERIFY(x.seen("Cmdstop") && x.seen("cmdStart") && x.seen("Picpaddestoel"));
        QVERIFY(!x.box()->isEnabled());
        QCOMPARE(x.text("Lblchrono"), QStringLiteral("0"));
        x.start();
        QVERIFY(!x.seen("Lblmemo"));
        QVERIFY(!x.seen("Cmdstop"));
    }

    // The first showing of a subtraction drill closes the addition menu, also
    // one not made yet; later showings leave it alone. An addition drill's
    // stop opens it again.
    void subtractionDrillClosesTheAdditionMenuOnce_data()
    {
        QTest::addColumn<bool>("menuExists");
        QTest::newRow("addition menu not made yet") << false;
        QTest::newRow("addition menu on screen and enabled") << true;
    }
    void subtractionDrillClosesTheAdditionMenuOnce()
    {
        QFETCH(bool, menuExists);
        if (menuExists)
            showWindow("frmbasis");
        Drill x("mintrain40");
        // The first subtraction drill creates the addition menu if needed and disables it, without
        // showing it if it was not shown.
        QVERIFY(testkit::existing("frmbasis"));
        QVERIFY(!testkit::enabled("frmbasis"));
        QCOMPARE(testkit::shown("frmbasis"), menuExists);

        setWindowEnabled("frmbasis", true); // "plus"
        x.start();
        x.wholeMinute();
        x.click("Cmdstop");
        // A second showing of the same subtraction drill leaves the re-enabled menu alone.
        showWindow("mintrain40");
        QVERIFY(testkit::enabled("frmbasis"));
        // Another subtraction drill has its own first showing, and it disables the menu again.
        Drill other("frmsom100");
        QVERIFY(!testkit::enabled("frmbasis"));

        Drill plus("teleen");
        plus.start();
        plus.wholeMinute();
        // The stop of an addition drill shows its menu and enables it.
        plus.click("Cmdstop");
        QVERIFY(testkit::shown("frmbasis") && testkit::enabled("frmbasis"));
    }

    // The date and the time are kept up to date, also while the drill is hidden.
    void dateAndTime()
    {
        QLocale::setDefault(QLocale(QLocale::Dutch, QLocale::Belgium));
        scriptClock([] { return QDateTime(QDate(2010, 3, 5), QTime(14, 3, 9)); });
        Drill x("mintrain70");
        // Hidden, the drill keeps Timer1 running, and a tick still writes the date and time.
        hideWindow(x.w);
        QVERIFY(x.timer("Timer1")->isActive());
        testkit::tick(x.w, "Timer1");
        // Two-digit day, month name and year, each part separated by two blanks.
        QCOMPARE(x.text("Lblmoment"), QStringLiteral("05  maart  2010"));
        QVERIFY2(x.text("Lblnu").startsWith("14:03:09"), qPrintable(x.text("Lblnu")));
    }

    // Every month's date stands whole in its label, in the narrow clock panel
    // too, and reads as before; the wide panel's font stays as designed.
    void theDateFitsItsLabel_data() { allDrills_data(); }
    void theDateFitsItsLabel()
    {
        QFETCH(QString, drill);
        const DrillDesign& d = designOf(drill);
        auto day = std::make_shared<QDate>(); // the clock outlives this test
        // The loop below changes *day, and the clock reads it at every Timer1 tick.
        scriptClock([day] { return QDateTime(*day, QTime(9, 41, 7)); });
        Drill x(drill);
        QLabel* date = x.label("Lblmoment");
        const QFont designed = x.label("LblVandaag")->font();
        // The date label is 122 px wide in the wide clock panel and 82 px in the narrow one.
        QCOMPARE(date->width(), d.wideClock ? 122 : 82);
        for (QLocale::Language language : {QLocale::Dutch, QLocale::English}) {
            const QLocale locale(language);
            QLocale::setDefault(locale);
            for (int month = 1; month <= 12; ++month) {
                *day = QDate(2026, month, 13);
                testkit::tick(x.w, "Timer1");
                // Day 13 of every month in both languages, each month's long name in full.
                const QString expected = QStringLiteral("13  %1  2026").arg(locale.monthName(month));
                QCOMPARE(date->text(), expected);
                // The text, measured in the label's own font, must fit the label's contents
                // rectangle.
                QVERIFY2(QFontMetricsF(date->font()).horizontalAdvance(expected) <= date->contentsRect().width(),
                         qPrintable(expected));
                // The narrow panel may change the date font in other ways but never its pixel
                // size; the wide panel keeps the designed font whole.
                QCOMPARE(date->font().pixelSize(), designed.pixelSize());
                if (d.wideClock)
                    QCOMPARE(date->font(), designed);
            }
        }
    }

    // The start tip comes with the pointer over the start button and stays;
    // in train100 the wizard button rewrites it for the rest of the run.
    void startTip_data()
    {
        QTest::addColumn<QString>("drill");
        QTest::addColumn<QString>("afterWipe");
        QTest::newRow("frmde") << "frmde" << "Vul hier zo snel mogelijk de oplossing in";
        QTest::newRow("train100") << "train100" << "Met een klik wis je een fout antwoord ";
    }
    void startTip()
    {
        QFETCH(QString, drill);
        QFETCH(QString, afterWipe);
        Drill x(drill);
        // Hovering the start button shows the tip and its shape.
        testkit::moveOver(x.c("cmdStart"));
        QVERIFY(x.seen("lblTip(1)") && x.seen("shpTip(1)"));
        QCOMPARE(x.text("lblTip(1)"), QStringLiteral("Vul hier zo snel mogelijk de oplossing in"));
        x.start();
        // Hovering the wizard button: frmde keeps the start text, while train100 writes a new tip
        // that stays to the end of the minute.
        testkit::moveOver(x.c("cmdoeifout"));
        QCOMPARE(x.text("lblTip(1)"), afterWipe);
        QVERIFY(x.seen("lblTip(1)"));
        x.wholeMinute();
        QCOMPARE(x.text("lblTip(1)"), afterWipe);
    }

    // The hundred field: open, point, resume.
    void hundredField_data()
    {
        QTest::addColumn<QString>("drill");
        QTest::addColumn<std::vector<double>>("draws");
        QTest::addColumn<int>("startvak");
        QTest::addColumn<uint>("memoColour");
        // startvak is the problem's first number, 7 for 7 + 5; in mintrain40 3 gives 13, and
        // mintrain60 and mintrain70 start from 20.
        QTest::newRow("train20") << "train20" << again({one(7, 19), zero(5, 19)}) << 7 << 0x00FF00u;
        QTest::newRow("train40: the units number") << "train40" << again({one(4, 9), one(3, 9)}) << 4 << 0x00FF00u;
        QTest::newRow("train100") << "train100" << again({one(6, 9), one(7, 9)}) << 6 << 0x00FF00u;
        QTest::newRow("mintrain20") << "mintrain20" << again({one(15, 19), zero(8, 19)}) << 15 << 0x0080FFu;
        QTest::newRow("mintrain30") << "mintrain30" << again({one(7, 9), zero(3, 9)}) << 7 << 0x0080FFu;
        QTest::newRow("mintrain40") << "mintrain40" << again({one(3, 9), one(5, 9)}) << 13 << 0x0080FFu;
        QTest::newRow("mintrain50") << "mintrain50" << again({one(7, 9), zero(2, 9)}) << 17 << 0x0080FFu;
        QTest::newRow("mintrain60") << "mintrain60" << again({one(7, 9)}) << 20 << 0x0080FFu;
        QTest::newRow("mintrain70") << "mintrain70" << again({one(3, 9)}) << 20 << 0x0080FFu;
    }
    void hundredField()
    {
        QFETCH(QString, drill);
        QFETCH(std::vector<double>, draws);
        QFETCH(int, startvak);
        QFETCH(uint, memoColour);
        scriptRandom(draws);
        Drill x(drill);
        x.start();
        // 30 falling ticks leave the problem partway down; after 23 seconds the clock shows 37.
        x.fall(30);
        x.seconds(23);
        x.type("9");
        const int top = x.problemTopPx();
        // The help pauses the fall and the minute but not Timer1, and swaps the answer box and
        // wizard button for the field, the memo, the hint and the return button.
        x.click("cmdhelp");

        QVERIFY(!x.timer("tmrval")->isActive());
        QVERIFY(!x.timer("Tmrchrono")->isActive());
        QVERIFY(x.timer("Timer1")->isActive());
        for (const char* shown : {"cmdweethet", "frame100veld", "txtmemohulp", "lblhint"})
            QVERIFY2(x.seen(shown), shown);
        for (const char* hidden : {"cmdhelp", "cmdoeifout", "txtAntwoord"})
            QVERIFY2(!x.seen(hidden), hidden);
        auto* memo = x.c<QLineEdit>("txtmemohulp");
        // The memo copies the problem text, on a background that differs for addition and
        // subtraction drills.
        QCOMPARE(memo->text(), x.problem());
        QCOMPARE(bgrOf(memo->palette().color(QPalette::Base)), memoColour);
        QVERIFY(x.text("lblhint").isEmpty());
        auto cellColour = [&](int n) {
            return bgrOf(x.label(QStringLiteral("Label3(%1)").arg(n))->palette().color(QPalette::Window));
        };
        // Only the start cell is red, 0x0000FF as BGR, and all others yellow.
        for (int n = 0; n <= 100; ++n)
            QCOMPARE(cellColour(n), n == startvak ? 0x0000FFu : 0x00FFFFu);
        // The numbers in black (inside the border; nothing blue in a cell),
        // under the navy caption.
        QCOMPARE(bgrOf(x.c("frame100veld")->palette().color(QPalette::WindowText)), 0x800000u);
        // In each sampled cell every pixel has zero blue, and at least one black pixel lies inside
        // a 2-pixel border.
        for (int n : {0, 1, 55, 100}) {
            const QImage cell = x.label(QStringLiteral("Label3(%1)").arg(n))->grab().toImage();
            bool ink = false;
            for (int row = 0; row < cell.height(); ++row) {
                for (int column = 0; column < cell.width(); ++column) {
                    const QColor c = cell.pixelColor(column, row);
                    QVERIFY2(c.blue() == 0, qPrintable(QStringLiteral("cell %1: %2").arg(n).arg(c.name())));
                    ink |= c == Qt::black && QRect(2, 2, cell.width() - 4, cell.height() - 4).contains(column, row);
                }
            }
            QVERIFY(ink);
        }

        auto hover = [&](int n) {
            testkit::moveOver(x.c(QStringLiteral("Label3(%1)").arg(n)));
            return x.text("lblhint");
        };
        // Hovering a cell shows its distance from startvak: with startvak 7, cell 0 gives -7 and
        // cell 100 gives 93.
        QCOMPARE(hover(startvak), QStringLiteral("0"));
        QCOMPARE(hover(startvak + 8), QString::number(8));
        QCOMPARE(hover(0), QString::number(-startvak));
        QCOMPARE(hover(100), QString::number(100 - startvak));
        testkit::moveOver(x.c("lblhint1")); // not a cell: the distance stays
        QCOMPARE(x.text("lblhint"), QString::number(100 - startvak));
        // The help has kept the clock at 60 - 23 = 37.
        QCOMPARE(x.text("Lblchrono"), QStringLiteral("37"));

        // The return button resumes both timers. It brings back the box with its "9", the focus
        // and the problem's height, keeps the score and turns every cell yellow again.
        x.click("cmdweethet");
        QVERIFY(x.timer("tmrval")->isActive());
        QVERIFY(x.timer("Tmrchrono")->isActive());
        for (const char* shown : {"cmdhelp", "cmdoeifout", "txtAntwoord"})
            QVERIFY2(x.seen(shown), shown);
        for (const char* hidden : {"cmdweethet", "frame100veld", "txtmemohulp", "lblhint"})
            QVERIFY2(!x.seen(hidden), hidden);
        QCOMPARE(x.w->focusWidget(), x.box());
        QCOMPARE(x.box()->text(), QStringLiteral("9"));
        QCOMPARE(x.problemTopPx(), top);
        QCOMPARE(x.text("Lbltotaal"), QStringLiteral("0"));
        for (int n = 0; n <= 100; ++n)
            QCOMPARE(cellColour(n), 0x00FFFFu);
        x.seconds(1);
        QCOMPARE(x.text("Lblchrono"), QStringLiteral("36"));

        // A later help shows no distance from the earlier one.
        x.click("cmdhelp");
        QVERIFY(x.text("lblhint").isEmpty());
    }

    // Cell 1 is wider than the others and reaches under or over cell 2.
    void theWideFirstCell_data()
    {
        QTest::addColumn<QString>("drill");
        QTest::addColumn<int>("seen");
        QTest::newRow("train20") << "train20" << 2;
        QTest::newRow("mintrain20") << "mintrain20" << 2;
        QTest::newRow("train40") << "train40" << 1;
        QTest::newRow("train100") << "train100" << 1;
    }
    void theWideFirstCell()
    {
        QFETCH(QString, drill);
        QFETCH(int, seen);
        Drill x(drill);
        x.start();
        x.click("cmdhelp");
        QWidget* one = x.c("Label3(1)");
        QWidget* two = x.c("Label3(2)");
        // Cell 1 is 33 px wide and overlaps cell 2.
        QCOMPARE(one->width(), 33);
        QVERIFY(one->geometry().intersects(two->geometry()));
        // A point in the strip where the two lie on one another.
        const QPoint strip = one->mapTo(x.w, QPoint(one->width() - 3, one->height() / 2));
        testkit::moveTo(x.w, strip);
        // childAt returns the topmost widget: cell 2 in train20 and mintrain20, cell 1 in train40
        // and train100, matching the stacking order.
        QCOMPARE(x.w->childAt(strip), x.c(QStringLiteral("Label3(%1)").arg(seen)));
    }

    // train20 and train40 can bring the start button back while the field is
    // open: the start puts the help away first and the minute starts as usual.
    void startWhileTheHelpIsOpen()
    {
        Drill x("train20");
        x.start();
        x.click("cmdhelp");
        // The reactivation brings the start button back while the hundred field is open.
        noteActivated(testkit::window("frmSplash"));
        noteActivated(x.w);
        QVERIFY(x.seen("cmdStart"));
        // The start closes the help first: field, memo, hint and return button hidden, the cells
        // yellow, the box focused and both timers running.
        x.start();
        for (const char* hidden : {"frame100veld", "txtmemohulp", "lblhint", "cmdweethet"})
            QVERIFY2(!x.seen(hidden), hidden);
        QVERIFY(x.seen("cmdhelp") && x.seen("txtAntwoord") && x.seen("cmdoeifout"));
        QCOMPARE(x.w->focusWidget(), x.box());
        QVERIFY(x.timer("tmrval")->isActive() && x.timer("Tmrchrono")->isActive());
        for (int n = 0; n <= 100; ++n)
            QCOMPARE(bgrOf(x.label(QStringLiteral("Label3(%1)").arg(n))->palette().color(QPalette::Window)),
                     0x00FFFFu);
        x.wholeMinute();
        // The minute started this way ends as usual: the stop button shows and the help button is
        // put away.
        QVERIFY(x.seen("Cmdstop") && !x.seen("cmdhelp"));
    }
};

// QTEST_MAIN creates the application and runs every private slot; the moc include serves the
// Q_OBJECT class declared here.
QTEST_MAIN(DrillsTest)
#include "test_drills.moc"
