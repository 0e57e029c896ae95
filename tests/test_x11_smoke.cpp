// The program on a real X display, under a real window manager, driven by the
// pointer through the X server: what the offscreen platform cannot show.
//
// The test starts its own Xvfb (on a free display) and openbox, then runs the
// program in this process on that display (QT_QPA_PLATFORM=xcb). xdotool moves
// and clicks the X server's pointer at the controls' screen places, and wmctrl
// and xdotool ask the window manager for what its frames offer (minimise,
// maximise, close). What the child sees is read back from the program and,
// for the window manager's view, from the X server (xprop, xwininfo). Every
// wait is for a condition, with a time limit.
//
// Without an X server to start (no Xvfb) the test is skipped (exit code 77).
#include <QtTest>
#include <QApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QFontInfo>
#include <QLabel>
#include <QMainWindow>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QTextEdit>
#include <QThread>
#include <QWindow>
#include <csignal>
#include <cstdio>
#include <sys/prctl.h>

#include "app/program.h"
#include "common/registry.h"
#include "common/seams.h"
#include "common/widgets.h"

namespace {

constexpr int skipped = 77;
// Every wait ends as soon as its condition holds, so a long limit costs
// nothing when all is well; on a loaded machine the X server, the window
// manager and the program may each be late by seconds.
constexpr int patience = 30000;

// Ends the X server and window manager with the test, even if it crashes.
void dieWithParent(QProcess& p)
{
    p.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
}

// Runs an X client on the test's display and returns what it printed.
QString x(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(patience)) {
        p.kill();
        p.waitForFinished();
        qWarning("%s %s did not finish", qPrintable(program), qPrintable(args.join(' ')));
    }
    return QString::fromLocal8Bit(p.readAllStandardOutput());
}

QString windowId(QWidget* w) { return QStringLiteral("0x%1").arg(quint64(w->winId()), 0, 16); }

// What the window manager says of a window.
QString netWmState(QWidget* w) { return x("xprop", {"-id", windowId(w), "_NET_WM_STATE"}); }
QString wmState(QWidget* w) { return x("xprop", {"-id", windowId(w), "WM_STATE"}); }
QString allowedActions(QWidget* w) { return x("xprop", {"-id", windowId(w), "_NET_WM_ALLOWED_ACTIONS"}); }

// Where the X server has a window: its inner area on the screen.
QRect placeOnScreen(QWidget* w)
{
    QRect r;
    for (const QString& line : x("xwininfo", {"-id", windowId(w)}).split('\n')) {
        const int value = line.section(':', 1).trimmed().toInt();
        if (line.contains("Absolute upper-left X:"))
            r.moveLeft(value);
        else if (line.contains("Absolute upper-left Y:"))
            r.moveTop(value);
        else if (line.trimmed().startsWith("Width:"))
            r.setWidth(value);
        else if (line.trimmed().startsWith("Height:"))
            r.setHeight(value);
    }
    return r;
}

// The width of the window manager's frame on each side of a window, as it
// announces it; null while the window is not framed.
QMargins frameExtents(QWidget* w)
{
    // _NET_FRAME_EXTENTS(CARDINAL) = left, right, top, bottom
    const QStringList n = x("xprop", {"-id", windowId(w), "_NET_FRAME_EXTENTS"}).section('=', 1).split(',');
    if (n.size() != 4)
        return {};
    return QMargins(n[0].toInt(), n[2].toInt(), n[1].toInt(), n[3].toInt());
}

// The window with its frame, as the X server has it; null while unframed.
QRect outerOnScreen(QWidget* w)
{
    const QMargins m = frameExtents(w);
    return m.top() > 0 ? placeOnScreen(w).marginsAdded(m) : QRect();
}

// Counts the events of a kind that reach a window or its controls at all,
// whatever the program then does with them: proof that what was done through
// the X server (a pointer move, a request of the window manager) has arrived
// and been handled.
class Arrivals : public QObject {
public:
    Arrivals(QWidget* w, QEvent::Type type) : w_(w), type_(type) { qApp->installEventFilter(this); }
    ~Arrivals() override { qApp->removeEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == type_ && o->isWidgetType() && (o == w_ || w_->isAncestorOf(static_cast<QWidget*>(o))))
            ++count;
        return false;
    }

private:
    QWidget* w_;
    QEvent::Type type_;
};

QWidget* win(const char* name) { return rekenbord::Registry::instance().existing(QString::fromLatin1(name)); }

template <class T = QWidget>
T* control(const char* window, const char* name)
{
    QWidget* w = win(window);
    return w ? w->findChild<T*>(QString::fromLatin1(name)) : nullptr;
}

bool shownAndExposed(const char* name)
{
    QWidget* w = win(name);
    return w && w->isVisible() && w->windowHandle() && w->windowHandle()->isExposed();
}

int ends = 0;

} // namespace

class X11SmokeTest : public QObject {
    Q_OBJECT

    QMainWindow* main = nullptr;

    // The point of a control on the X screen, and whether the X server would
    // give a pointer there to that control (no other window lies in front).
    static QPoint screenPoint(QWidget* c) { return c->mapToGlobal(c->rect().center()); }
    static bool onTop(QWidget* c, QPoint p)
    {
        QWidget* at = QApplication::widgetAt(p);
        return at && (at == c || c->isAncestorOf(at));
    }
    static bool onTop(QWidget* c) { return onTop(c, screenPoint(c)); }

    static QString whatIsAt(QPoint p)
    {
        QWidget* at = QApplication::widgetAt(p);
        return at ? at->window()->objectName() + "." + at->objectName() : QStringLiteral("nothing of the program");
    }

    // A real pointer move through the X server.
    static void pointerTo(QPoint p)
    {
        x("xdotool", {"mousemove", QString::number(p.x()), QString::number(p.y())});
        QTRY_COMPARE_WITH_TIMEOUT(QCursor::pos(), p, patience);
    }
    // ... to the middle of a control.
    void pointTo(QWidget* c)
    {
        QVERIFY(c);
        QTRY_VERIFY2_WITH_TIMEOUT(onTop(c), qPrintable(c->objectName() + " is not in front: " + whatIsAt(screenPoint(c))), patience);
        pointerTo(screenPoint(c));
    }
    void clickOn(QWidget* c)
    {
        pointTo(c);
        if (QTest::currentTestFailed())
            return;
        x("xdotool", {"click", "1"});
    }
    void clickOn(const char* window, const char* name)
    {
        QWidget* c = control(window, name);
        QVERIFY2(c, name);
        clickOn(c);
    }

    // The window manager is asked to minimise, maximise and close the window
    // as its frame would; the window takes none of it and is back at once:
    // mapped, in the state it had, and still on screen.
    void frameCannotChange(QWidget* w, Qt::WindowStates kept)
    {
        constexpr Qt::WindowStates frameStates = Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen;
        const QString name = w->objectName();
        const QString id = windowId(w);
        const QString allowed = allowedActions(w);
        auto back = [&] {
            const QString net = netWmState(w);
            const bool maximised = net.contains("MAXIMIZED_VERT") && net.contains("MAXIMIZED_HORZ");
            return (w->windowState() & frameStates) == kept && w->isVisible() && w->windowHandle()->isExposed()
                && wmState(w).contains("Normal") && !net.contains("HIDDEN") && maximised == bool(kept & Qt::WindowMaximized)
                && placeOnScreen(w) == w->geometry(); // the program knows where it is again, so clicks land
        };
        auto seen = [&] {
            const QRect xr = placeOnScreen(w), qr = w->geometry();
            return QStringLiteral(" (X: %1 %2 %3, at %4,%5 %6x%7; the program: at %8,%9 %10x%11)")
                .arg(netWmState(w).simplified(), wmState(w).simplified(), QString::number(int(w->windowState())))
                .arg(xr.x()).arg(xr.y()).arg(xr.width()).arg(xr.height())
                .arg(qr.x()).arg(qr.y()).arg(qr.width()).arg(qr.height());
        };
        QTRY_VERIFY2_WITH_TIMEOUT(back(), qPrintable(name + " is not in its state before the test" + seen()), patience);

        struct Request {
            const char* action;
            QString program;
            QStringList args;
        };
        const QList<Request> requests = {
            {"_NET_WM_ACTION_MINIMIZE", "xdotool", {"windowminimize", id}},
            {"_NET_WM_ACTION_MAXIMIZE_VERT", "wmctrl", {"-i", "-r", id, "-b", kept & Qt::WindowMaximized ? "remove,maximized_vert,maximized_horz" : "add,maximized_vert,maximized_horz"}},
            {"_NET_WM_ACTION_FULLSCREEN", "wmctrl", {"-i", "-r", id, "-b", "add,fullscreen"}},
            {"_NET_WM_ACTION_CLOSE", "wmctrl", {"-i", "-c", id}},
        };
        for (const Request& r : requests) {
            // What the window manager does not offer for this window, its
            // frame cannot do either.
            if (!allowed.contains(QLatin1String(r.action)))
                continue;
            Arrivals arrived(w, r.args.contains("-c") ? QEvent::Close : QEvent::WindowStateChange);
            x(r.program, r.args);
            // The window manager did it, and the program undid it.
            QTRY_VERIFY2_WITH_TIMEOUT(arrived.count > 0,
                                      qPrintable(name + ": the window manager did not act on " + r.action), patience);
            QTRY_VERIFY2_WITH_TIMEOUT(back(), qPrintable(name + " stayed changed by " + r.action + seen()), patience);
        }
        QCOMPARE(ends, 0);
    }

    // Where a click on the main window lands: on its own yellow area beside
    // the windows in front of it, or on what the window manager draws round
    // it (title bar and close box at the right end of it).
    enum class MainPart { Area, TitleBar, CloseBox };
    static QString partName(MainPart part)
    {
        return part == MainPart::Area ? QStringLiteral("yellow area") : part == MainPart::TitleBar ? QStringLiteral("title bar") : QStringLiteral("close box");
    }
    QPoint pointOfMain(MainPart part)
    {
        const QRect outer = outerOnScreen(main);
        const int title = frameExtents(main).top();
        if (part == MainPart::TitleBar)
            return QPoint(outer.left() + outer.width() / 3, outer.top() + title / 2);
        if (part == MainPart::CloseBox) // a square button as high as the bar's inside
            return QPoint(outer.right() - title / 2, outer.top() + title / 2);
        QWidget* area = main->centralWidget();
        for (QPoint inArea : {QPoint(20, area->height() / 2), QPoint(area->width() - 20, area->height() / 2), QPoint(area->width() / 2, area->height() - 20)}) {
            const QPoint p = area->mapToGlobal(inArea);
            if (QApplication::widgetAt(p) == area)
                return p;
        }
        return {};
    }

    // A click on the main window (which the window manager answers by
    // raising and focusing it) leaves `front` in front: `probe`, one of its
    // controls, is what the pointer reaches there. Locked, the main window
    // hands the activation back to `front` too; unlocked, it keeps it (its
    // menu works), and the close box is not clicked (it would end the run).
    void clickMainWindow(MainPart part, QWidget* front, QWidget* probe)
    {
        const bool locked = !main->isEnabled();
        QVERIFY(locked || part != MainPart::CloseBox);
        const QPoint p = pointOfMain(part);
        QVERIFY2(!p.isNull() && !outerOnScreen(main).isNull(), "no free place of the main window to click");
        Arrivals activated(main, QEvent::ActivationChange);
        Arrivals closes(main, QEvent::Close);
        pointerTo(p);
        x("xdotool", {"click", "1"});
        QTRY_VERIFY2_WITH_TIMEOUT(activated.count > 0,
                                  qPrintable("the window manager did not focus the main window at a click on its " + partName(part)), patience);
        if (!locked) {
            // Whatever the window manager does next to the main window, it
            // has had time to do.
            QTRY_VERIFY_WITH_TIMEOUT(main->isActiveWindow(), patience);
            QTest::qWait(300);
        }
        QTRY_VERIFY2_WITH_TIMEOUT((front->isActiveWindow() || !locked) && onTop(probe),
                                  qPrintable(QStringLiteral("after a click on the %1 main window's %2, %3 is %4 and the pointer on %5 reaches %6")
                                                 .arg(locked ? "locked" : "unlocked", partName(part), front->objectName(),
                                                      front->isActiveWindow() ? "active" : "not active", probe->objectName(),
                                                      whatIsAt(screenPoint(probe)))),
                                  patience);
        if (part == MainPart::CloseBox) {
            QTRY_VERIFY2_WITH_TIMEOUT(closes.count > 0, "the click missed the main window's close box", patience);
            QVERIFY(main->isVisible());
            QCOMPARE(ends, 0);
        }
    }

    // The window and its frame stand in the middle of the screen, as the X
    // server has them once the window manager has framed the window.
    void centredByItsFrame(QWidget* w, const char* showing)
    {
        const QRect screen = w->screen()->geometry();
        auto offCentre = [&] {
            const QRect o = outerOnScreen(w);
            return o.isNull() ? QPoint(screen.width(), screen.height())
                              : o.topLeft() - QPoint((screen.width() - o.width()) / 2, (screen.height() - o.height()) / 2);
        };
        QTRY_VERIFY2_WITH_TIMEOUT(qAbs(offCentre().x()) <= 2 && qAbs(offCentre().y()) <= 2,
                                  qPrintable(QStringLiteral("%1 at its %2 showing: its frame stands %3,%4 px off the middle of the screen")
                                                 .arg(w->objectName(), QLatin1String(showing)).arg(offCentre().x()).arg(offCentre().y())),
                                  patience);
    }

    // The child picture of the board that shows, of the six a click steps through.
    static QWidget* childPicture()
    {
        for (const char* name : {"imgmeisje", "imgwit", "imgchinees", "imgkleur", "imgkleur2", "imgkleur3"})
            if (QWidget* c = control("frmkiesbasis", name); c && c->isVisible())
                return c;
        return nullptr;
    }

    void openGetalbeeld()
    {
        clickOn("frmkiesbasis", "cmdgelijkmin");
        QTRY_VERIFY_WITH_TIMEOUT(shownAndExposed("frmgetalbeeld"), patience);
        QTRY_VERIFY_WITH_TIMEOUT(!win("frmkiesbasis")->isVisible(), patience);
    }
    void leaveGetalbeeld()
    {
        // The stop pair: where the first stop is up it ends the exercise and
        // uncovers the second, which leaves.
        if (control("frmgetalbeeld", "cmdstop1")->isVisible()) {
            clickOn("frmgetalbeeld", "cmdstop1");
            QTRY_VERIFY_WITH_TIMEOUT(onTop(control("frmgetalbeeld", "cmdstop2")), patience);
        }
        clickOn("frmgetalbeeld", "cmdstop2");
        QTRY_VERIFY_WITH_TIMEOUT(shownAndExposed("frmkiesbasis"), patience);
        QTRY_VERIFY_WITH_TIMEOUT(!win("frmgetalbeeld")->isVisible(), patience);
    }

private slots:
    void initTestCase()
    {
        ends = 0;
        rekenbord::scriptEndProgram([] { ++ends; });
        main = qobject_cast<QMainWindow*>(rekenbord::startProgram());
        QVERIFY(main);
        QVERIFY(QTest::qWaitForWindowExposed(main, patience));
    }

    void cleanupTestCase()
    {
        rekenbord::closeProgram();
        rekenbord::scriptEndProgram({});
    }

    // One run as a child makes it: the stages below run in this order, each
    // going on from where the one before left the program.

    void startsMaximisedWithTheStartScreenCentred()
    {
        const QRect screen = main->screen()->geometry();
        QTRY_VERIFY_WITH_TIMEOUT(netWmState(main).contains("MAXIMIZED_VERT") && netWmState(main).contains("MAXIMIZED_HORZ"), patience);
        QVERIFY(main->isMaximized());
        QTRY_VERIFY_WITH_TIMEOUT(main->frameGeometry().width() >= screen.width() - 2, patience);
        QWidget* start = win("frmmecenaat1");
        QVERIFY(start && start->isVisible());
        const QPoint centre((screen.width() - start->width()) / 2, (screen.height() - start->height()) / 2);
        QVERIFY2((start->pos() - centre).manhattanLength() <= 4, qPrintable(QStringLiteral("start screen at %1,%2, centre %3,%4")
                                                                               .arg(start->x()).arg(start->y()).arg(centre.x()).arg(centre.y())));
        QVERIFY(main->rect().contains(QRect(start->mapTo(main, QPoint()), start->size())));
    }

    void startOpensTheBoardAndLocksTheMainWindowAgainstItsFrame()
    {
        // The start button has the keyboard focus, so Return presses it.
        auto* start = control("frmmecenaat1", "cmdkombinnen");
        QVERIFY(start);
        QTRY_VERIFY_WITH_TIMEOUT(main->isActiveWindow(), patience);
        const bool focused = QTest::qWaitFor([start] { return start->hasFocus(); }, patience);
        if (focused)
            x("xdotool", {"key", "Return"});
        const bool byReturn = focused && QTest::qWaitFor([] { return shownAndExposed("frmkiesbasis"); }, patience);
        if (!byReturn)
            clickOn(start); // the story goes on, the stage fails below
        QTRY_VERIFY_WITH_TIMEOUT(shownAndExposed("frmkiesbasis"), patience);
        QTRY_VERIFY_WITH_TIMEOUT(!main->isEnabled(), patience);
        QVERIFY(!win("frmmecenaat1")->isVisible());
        // The locked main window: its frame can neither minimise nor close it,
        // and it stays behind the board.
        frameCannotChange(main, Qt::WindowMaximized);
        QTRY_VERIFY_WITH_TIMEOUT(onTop(control("frmkiesbasis", "cmdgelijkmin")), patience);
        QVERIFY2(focused, "\"Klik hier en start !\" did not have the keyboard focus at the start screen");
        QVERIFY2(byReturn, "Return at the start screen did not press \"Klik hier en start !\", which had the keyboard focus");
    }

    // Whatever of the locked main window the child clicks, the board stays in
    // front of it and takes the next click.
    void theLockedMainWindowStaysBehindTheBoard()
    {
        QWidget* board = win("frmkiesbasis");
        for (MainPart part : {MainPart::Area, MainPart::TitleBar, MainPart::CloseBox}) {
            QWidget* child = childPicture();
            QVERIFY(child);
            clickMainWindow(part, board, child);
            if (QTest::currentTestFailed())
                return;
            clickOn(child);
            QTRY_VERIFY2_WITH_TIMEOUT(!child->isVisible() && childPicture(),
                                      qPrintable("the click on the board after the main window's " + partName(part) + " did nothing"), patience);
        }
    }

    void aBoardButtonsHelpTextIsWrittenWhole()
    {
        auto* lblbord = control<QLabel>("frmkiesbasis", "lblbord");
        QVERIFY(lblbord);
        pointTo(control("frmkiesbasis", "cmdgelijkmin"));
        QTRY_VERIFY_WITH_TIMEOUT(lblbord->text().startsWith(" getalbeeld onthouden"), patience);
        QCOMPARE(lblbord->text().split("\r\n").size(), 11);
        // Every line is drawn, none left off or cut through.
        auto* board = qobject_cast<rekenbord::Label*>(lblbord);
        QVERIFY2(board, "the blackboard is not the kit's label");
        const QStringList shown = board->shownLines();
        QCOMPARE(shown.join(' ').simplified(), lblbord->text().split("\r\n").join(' ').simplified());
    }

    void theBoardsFrameCannotChangeIt() { frameCannotChange(win("frmkiesbasis"), Qt::WindowNoState); }

    // The exercise centres itself by its frame at every showing, the first
    // one too, before the window manager has framed it; the locked main window
    // stays behind it.
    void anExerciseOpenedAndLeft()
    {
        openGetalbeeld();
        QWidget* exercise = win("frmgetalbeeld");
        centredByItsFrame(exercise, "first");
        frameCannotChange(exercise, Qt::WindowNoState);
        QWidget* stop = control("frmgetalbeeld", "cmdstop1");
        if (!stop->isVisible())
            stop = control("frmgetalbeeld", "cmdstop2");
        clickMainWindow(MainPart::Area, exercise, stop);
        leaveGetalbeeld(); // its stop buttons take the next click
    }

    void theExerciseIsCentredAgainAtItsSecondShowing()
    {
        openGetalbeeld();
        centredByItsFrame(win("frmgetalbeeld"), "second");
        leaveGetalbeeld();
    }

    void theChooserAndTheAdditionMenu()
    {
        clickOn("frmkiesbasis", "cmdreeks");
        QTRY_VERIFY_WITH_TIMEOUT(shownAndExposed("frmSplash"), patience);
        frameCannotChange(win("frmSplash"), Qt::WindowNoState);
        clickOn("frmSplash", "cmdplus");
        QTRY_VERIFY_WITH_TIMEOUT(shownAndExposed("frmbasis"), patience);
        QWidget* frmbasis = win("frmbasis");
        frameCannotChange(frmbasis, Qt::WindowNoState);

        // The child drags the menu aside by its title bar to reach the chooser.
        const QPoint grip = frmbasis->frameGeometry().topLeft()
            + QPoint(frmbasis->width() / 2, (frmbasis->geometry().top() - frmbasis->frameGeometry().top()) / 2);
        const QPoint oldPlace = frmbasis->pos();
        x("xdotool", {"mousemove", QString::number(grip.x()), QString::number(grip.y())});
        QTRY_COMPARE_WITH_TIMEOUT(QCursor::pos(), grip, patience);
        x("xdotool", {"mousedown", "1"});
        for (int step = 1; step <= 5; ++step) {
            const QPoint to = grip - step * QPoint(oldPlace.x() / 5, oldPlace.y() / 5);
            x("xdotool", {"mousemove", QString::number(to.x()), QString::number(to.y())});
            QTRY_COMPARE_WITH_TIMEOUT(QCursor::pos(), to, patience);
        }
        x("xdotool", {"mouseup", "1"});
        QTRY_VERIFY2_WITH_TIMEOUT(frmbasis->pos().x() < oldPlace.x() / 2 && frmbasis->pos().y() < oldPlace.y() / 2,
                                  "the addition menu did not move by its title bar", patience);
    }

    // The addition menu's end button brings the chooser back and unlocks the
    // main window. Whatever of it the child clicks, the chooser (which has no
    // title bar to bring it back) stays in front and takes the next click:
    // "plus" again.
    void theUnlockedMainWindowStaysBehindTheChooser()
    {
        clickOn("frmbasis", "Cmdeinde");
        QTRY_VERIFY_WITH_TIMEOUT(!win("frmbasis")->isVisible(), patience);
        QTRY_VERIFY_WITH_TIMEOUT(main->isEnabled(), patience);
        QWidget* chooser = win("frmSplash");
        for (MainPart part : {MainPart::Area, MainPart::TitleBar}) {
            clickOn("frmSplash", "lblProductName"); // the child was at the chooser
            QTRY_VERIFY_WITH_TIMEOUT(chooser->isActiveWindow(), patience);
            clickMainWindow(part, chooser, control("frmSplash", "cmdplus"));
            if (QTest::currentTestFailed())
                return;
        }
        clickOn("frmSplash", "cmdplus");
        QTRY_VERIFY2_WITH_TIMEOUT(shownAndExposed("frmbasis") && !main->isEnabled(),
                                  "the chooser's \"plus\" did nothing after the clicks on the main window", patience);
    }

    // "min", and a subtraction drill opened the first time: the addition menu
    // stays on screen, disabled.
    void aSubtractionDrillLeavesTheAdditionMenuDisabled()
    {
        clickOn("frmSplash", "cmdmin");
        QTRY_VERIFY_WITH_TIMEOUT(shownAndExposed("frmbasis2"), patience);
        clickOn("frmbasis2", "Cmd30");
        QTRY_VERIFY_WITH_TIMEOUT(shownAndExposed("mintrain30"), patience);
        QTRY_VERIFY_WITH_TIMEOUT(!win("frmbasis2")->isVisible(), patience);
        QVERIFY(win("frmbasis")->isVisible());
        QVERIFY(!win("frmbasis")->isEnabled());
        frameCannotChange(win("mintrain30"), Qt::WindowNoState);
    }

    void theDrillsSumIsInTheStandInFont()
    {
        auto* sum = control<QLabel>("mintrain30", "lblvalprobleem");
        QVERIFY(sum);
        QCOMPARE(QFontInfo(sum->font()).family(), QStringLiteral("Comic Neue"));
    }

    void theDisabledMenuIsDeafToThePointer()
    {
        QWidget* frmbasis = win("frmbasis");
        QWidget* drill = win("mintrain30");
        QVERIFY(frmbasis && drill && !frmbasis->isEnabled());
        auto* txtinfo = control<QWidget>("frmbasis", "txtinfo");
        QVERIFY(txtinfo);
        auto helpText = [txtinfo] {
            if (auto* e = qobject_cast<QTextEdit*>(txtinfo))
                return e->toPlainText();
            return txtinfo->property("text").toString();
        };
        const QString before = helpText();
        int reached = 0;
        for (QPushButton* b : frmbasis->findChildren<QPushButton*>()) {
            if (!b->objectName().startsWith("Cmd") || !onTop(b))
                continue;
            ++reached;
            Arrivals moves(frmbasis, QEvent::MouseMove);
            Arrivals releases(frmbasis, QEvent::MouseButtonRelease);
            pointTo(b);
            QTRY_VERIFY2_WITH_TIMEOUT(moves.count > 0, "the pointer move did not reach the menu", patience);
            QCOMPARE(helpText(), before);
            x("xdotool", {"click", "1"});
            QTRY_VERIFY2_WITH_TIMEOUT(releases.count > 0, "the click did not reach the menu", patience);
            QVERIFY2(drill->isVisible() && !win("frmbasis2")->isVisible(), "a click on the disabled menu opened something");
        }
        QVERIFY2(reached >= 3, "too few of the disabled menu's drill buttons were in view");
        QVERIFY(!frmbasis->isEnabled());
        // The window manager raised and activated the menu at each click; the
        // drill is back in front and takes the keys.
        QTRY_VERIFY2_WITH_TIMEOUT(drill->isActiveWindow(), "the drill did not get the activation back", patience);
        QTRY_VERIFY2_WITH_TIMEOUT(onTop(drill), qPrintable("the drill is not in front: " + whatIsAt(screenPoint(drill))), patience);
    }

    // The drill is moved aside to reach the chooser; "min" and the
    // subtraction menu's end button unlock the main window, with the drill
    // and the disabled addition menu still on screen. A click on the main
    // window leaves them in front; a click on the disabled menu sends it back
    // behind the chooser, never behind the main window.
    void theDisabledMenuStaysOverTheUnlockedMainWindow()
    {
        // The drill, which has no title bar, is moved aside as the window
        // manager lets a child do (Alt and a drag).
        const QRect screen = main->screen()->geometry();
        QWidget* drill = win("mintrain30");
        QVERIFY(drill);
        x("xdotool", {"windowmove", windowId(drill), QString::number(screen.width() - drill->width()),
                      QString::number(screen.height() - drill->height())});
        QTRY_VERIFY_WITH_TIMEOUT(onTop(control("frmSplash", "cmdmin")), patience);
        clickOn("frmSplash", "cmdmin");
        QTRY_VERIFY_WITH_TIMEOUT(shownAndExposed("frmbasis2"), patience);
        clickOn("frmbasis2", "Cmdeinde");
        QTRY_VERIFY_WITH_TIMEOUT(!win("frmbasis2")->isVisible() && main->isEnabled(), patience);

        QWidget* frmbasis = win("frmbasis");
        QVERIFY(frmbasis->isVisible() && !frmbasis->isEnabled() && drill->isVisible());
        QWidget* menuProbe = nullptr;
        for (QPushButton* b : frmbasis->findChildren<QPushButton*>())
            if (!menuProbe && b->objectName().startsWith("Cmd") && onTop(b))
                menuProbe = b;
        QVERIFY2(menuProbe, "no drill button of the disabled menu is in view");
        QWidget* chooser = win("frmSplash");
        clickMainWindow(MainPart::Area, frmbasis, menuProbe);
        QTRY_VERIFY2_WITH_TIMEOUT(onTop(control("frmSplash", "Command1")),
                                  qPrintable("after a click on the main window the chooser is gone: " + whatIsAt(screenPoint(control("frmSplash", "Command1")))), patience);
        clickOn("frmSplash", "lblProductName"); // back to the chooser
        QTRY_VERIFY_WITH_TIMEOUT(chooser->isActiveWindow(), patience);

        Arrivals activated(frmbasis, QEvent::ActivationChange);
        clickOn(menuProbe);
        QTRY_VERIFY2_WITH_TIMEOUT(activated.count > 0, "the window manager did not focus the disabled menu at a click", patience);
        QTRY_VERIFY2_WITH_TIMEOUT(chooser->isActiveWindow(), "the chooser did not get the activation back", patience);
        QTest::qWait(300);
        QTRY_VERIFY2_WITH_TIMEOUT(onTop(menuProbe), qPrintable("after a click on it, the disabled menu is gone: " + whatIsAt(screenPoint(menuProbe))), patience);
        QTRY_VERIFY_WITH_TIMEOUT(onTop(control("frmSplash", "Command1")), patience);
    }

    void stopEndsTheRunThroughTheCredits()
    {
        // The chooser's STOP brings the board.
        QWidget* drill = win("mintrain30");
        QVERIFY(drill);
        QTRY_VERIFY_WITH_TIMEOUT(onTop(control("frmSplash", "Command1")), patience);
        clickOn("frmSplash", "Command1");
        QTRY_VERIFY_WITH_TIMEOUT(shownAndExposed("frmkiesbasis"), patience);
        clickOn("frmkiesbasis", "cmdstop");
        QElapsedTimer credits;
        credits.start();
        QTRY_VERIFY_WITH_TIMEOUT(win("frminfo") && win("frminfo")->isVisible(), patience);
        QVERIFY(main->isEnabled());
        // The drill still runs beside them, but the credits end the run: the
        // child must see them.
        QWidget* info = win("frminfo");
        const QRect r = info->rect().adjusted(4, 4, -4, -4);
        for (QPoint p : {r.center(), r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight()}) {
            const QPoint at = info->mapToGlobal(p);
            QTRY_VERIFY2_WITH_TIMEOUT(onTop(info, at), qPrintable("the credits are not in front: " + whatIsAt(at)), patience);
        }
        QCOMPARE(ends, 0);
        QTRY_COMPARE_WITH_TIMEOUT(ends, 1, 2 * patience);
        QVERIFY2(credits.elapsed() > 10000, qPrintable(QStringLiteral("the credits ended after %1 ms").arg(credits.elapsed())));
        QVERIFY(!win("frminfo")->isVisible());
    }
};

namespace {

// Starts Xvfb on a free display; returns its number, or -1.
int startX(QProcess& xvfb)
{
    const QString program = QStandardPaths::findExecutable("Xvfb");
    if (program.isEmpty())
        return -1;
    dieWithParent(xvfb);
    // -displayfd picks a free display and writes its number once it serves.
    xvfb.start(program, {"-displayfd", "1", "-screen", "0", "1600x1200x24", "-nolisten", "tcp", "-noreset"});
    if (!xvfb.waitForStarted(patience))
        return -1;
    QByteArray out;
    QElapsedTimer t;
    t.start();
    while (!out.contains('\n') && t.elapsed() < patience && xvfb.state() == QProcess::Running) {
        xvfb.waitForReadyRead(500);
        out += xvfb.readAllStandardOutput();
    }
    bool ok = false;
    const int display = out.trimmed().toInt(&ok);
    return ok ? display : -1;
}

bool startWindowManager(QProcess& wm, const QString& name)
{
    dieWithParent(wm);
    wm.start(name, name == u"openbox" ? QStringList{"--sm-disable"} : QStringList{});
    if (!wm.waitForStarted(patience))
        return false;
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < patience && wm.state() == QProcess::Running) {
        if (x("xprop", {"-root", "_NET_SUPPORTING_WM_CHECK"}).contains("window id"))
            return true;
        QThread::msleep(100);
    }
    return false;
}

} // namespace

int main(int argc, char* argv[])
{
    QProcess xvfb;
    const int display = startX(xvfb);
    if (display < 0) {
        std::printf("SKIP: no X server could be started (is Xvfb installed? tools/setup.sh installs it)\n");
        return skipped;
    }
    qputenv("DISPLAY", ":" + QByteArray::number(display));
    qputenv("QT_QPA_PLATFORM", "xcb");
    // Another window manager may be tried: REKENBORD_SMOKE_WM=xfwm4.
    const QString manager = qEnvironmentVariable("REKENBORD_SMOKE_WM", QStringLiteral("openbox"));
    for (const QString& tool : {QStringLiteral("xdotool"), QStringLiteral("wmctrl"), QStringLiteral("xprop"), QStringLiteral("xwininfo"), manager}) {
        if (QStandardPaths::findExecutable(tool).isEmpty()) {
            std::printf("FAIL: %s is missing (tools/setup.sh installs it)\n", qPrintable(tool));
            return 1;
        }
    }
    QProcess wm;
    if (!startWindowManager(wm, manager)) {
        std::printf("FAIL: %s did not start on display :%d\n", qPrintable(manager), display);
        return 1;
    }
    std::printf("X display :%d, window manager %s\n", display, qPrintable(manager));
    int result = 0;
    {
        QApplication app(argc, argv);
        X11SmokeTest test;
        result = QTest::qExec(&test, argc, argv);
    }
    wm.terminate();
    wm.waitForFinished(3000);
    xvfb.terminate();
    xvfb.waitForFinished(3000);
    return result;
}

#include "test_x11_smoke.moc"
