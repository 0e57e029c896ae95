/*
 * Drives the program as a random child would and checks it after every step. Child::run draws each
 * step from one seeded generator (clicks, pointer moves, typing and pastes, single keys, Ctrl+S,
 * timer ticks, close requests), records its line, then runs check: no stranded child, no window
 * destroyed or replaced, no modal window, no returning start screen, a main-window lock matching
 * the one predicted from the buttons clicked, and no focus on a hidden or disabled control. The
 * program's random draws, clock and message boxes are scripted from the same seed and step number,
 * so seed and step count replay a run; LastWords prints both on a crash or hang.
 */
#include "monkey.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPointer>
#include <QScreen>
#include <QSet>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <map>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

#include "common/random.h"
#include "common/registry.h"
#include "common/seams.h"
#include "common/widgets.h"
#include "common/window.h"
#include "testkit.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

namespace monkey {

namespace {

using rekenbord::Registry;

// Both the ring buffer printed on a crash and the lastSteps of the report keep this many step
// lines.
constexpr int historyLength = 30;
// A step that takes longer than this has hung the program.
constexpr auto stepTimeLimit = std::chrono::seconds(120);

// Null until the main window has been created; strandedReason reports that case as a failure.
QWidget* mainWindow() { return Registry::instance().existing(QStringLiteral("MDIForm2")); }

// Every program window created so far, in name order.
QList<QWidget*> programWindows()
{
    // Names whose window has not been created yet are skipped, so the list grows as the run loads
    // windows.
    QList<QWidget*> all;
    const Registry& r = Registry::instance();
    for (const QString& name : r.names())
        if (QWidget* w = r.existing(name))
            all << w;
    return all;
}

QList<QWidget*> shownWindows()
{
    QList<QWidget*> shown;
    for (QWidget* w : programWindows())
        if (w->isVisible())
            shown << w;
    return shown;
}

// The program window a control belongs to (a child window rather than the
// main window around it).
QWidget* programWindowOf(QWidget* w)
{
    const Registry& r = Registry::instance();
    // The identity check keeps a control that merely shares a registered window's object name from
    // counting as that window; a control outside every program window gives null.
    for (QWidget* p = w; p; p = p->parentWidget())
        if (!p->objectName().isEmpty() && r.existing(p->objectName()) == p)
            return p;
    return nullptr;
}

QString ownName(QWidget* control)
{
    // Unnamed controls fall back to their class name, so every log line names something.
    return control->objectName().isEmpty() ? QString::fromLatin1(control->metaObject()->className())
                                           : control->objectName();
}

QString nameOf(QWidget* control)
{
    QWidget* w = programWindowOf(control);
    // Gives "window/control", or the bare name when the control is itself a program window or
    // belongs to none.
    return w && w != control ? w->objectName() + QLatin1Char('/') + ownName(control) : ownName(control);
}

bool isTextBox(QWidget* w)
{
    return qobject_cast<QLineEdit*>(w) || qobject_cast<rekenbord::TextArea*>(w);
}

// The part of a control the child can see: a control may stand partly
// outside its frame or window.
QRect seenPart(QWidget* control)
{
    // Empty when no part of the control shows, which click and move then report as out of sight
    // instead of acting.
    return control->visibleRegion().boundingRect();
}

// A click at this point of the control's own area reaches it: nothing lies
// in front of it there.
bool reaches(QWidget* control, QPoint p)
{
    // The point must lie inside the top window, on its screen, and hit the control or one of its
    // children; a sibling drawn in front makes childAt return that sibling instead.
    QWidget* top = control->window();
    const QPoint at = control->mapTo(top, p);
    if (!top->rect().contains(at))
        return false;
    if (const QScreen* s = top->screen(); s && !s->geometry().contains(top->mapToGlobal(at)))
        return false;
    QWidget* hit = top->childAt(at);
    return hit == control || (hit && control->isAncestorOf(hit));
}

bool reachable(QWidget* b)
{
    if (!b->isVisible() || !b->isEnabled() || b->width() <= 0 || b->height() <= 0)
        return false;
    const QRect r = b->rect();
    const int w = r.width(), h = r.height();
    // Samples the centre and four quarter points: for a 100 by 40 button, (49,19), (25,10),
    // (75,10), (25,30) and (75,30), so a button half covered by another control still counts as
    // reachable.
    for (QPoint p : {r.center(), QPoint(w / 4, h / 4), QPoint(3 * w / 4, h / 4), QPoint(w / 4, 3 * h / 4),
                     QPoint(3 * w / 4, 3 * h / 4)})
        if (reaches(b, p))
            return true;
    return false;
}

QString stateOfWindows()
{
    // Lists only visible windows, marking disabled ones, for the failure messages of the lock
    // check and the stranded check.
    QStringList parts;
    for (QWidget* w : programWindows())
        if (w->isVisible())
            parts << w->objectName() + (w->isEnabled() ? QString() : QStringLiteral(" (disabled)"));
    return QStringLiteral("on screen: ") + (parts.isEmpty() ? QStringLiteral("nothing") : parts.join(QStringLiteral(", ")));
}

// --- Last words: the seed and the last steps, also when the program crashes
// or hangs, so the run can be replayed.

struct LastWords {
    // Written on the main thread and read by a signal handler or the watchdog thread when the
    // process is already dying.
    std::mutex lock;
    std::uint64_t seed = 0;
    // A ring indexed by count modulo historyLength, so the oldest line is overwritten first.
    std::array<std::string, historyLength> steps;
    long long count = 0;
    // Set by doing before the step acts, so a crash inside the step still names it.
    std::string current; // the step under way
    // True only while a run is under way; speakLastWords clears it so the words are printed at
    // most once.
    bool armed = false;
};

LastWords& lastWords()
{
    static LastWords l;
    return l;
}

void sayRaw(const std::string& s)
{
    // A raw write to descriptor 2, with no buffering or locking, which is what a signal handler
    // may use; a short write is ignored.
    ssize_t ignored = ::write(2, s.data(), s.size());
    (void)ignored;
}

// Only plain writes: this may run inside a signal handler.
void speakLastWords()
{
    LastWords& l = lastWords();
    if (!l.armed)
        return;
    // Cleared before printing, so a second fatal signal raised while printing, or the abort after
    // a hang, prints nothing again.
    l.armed = false;
    sayRaw("\nmonkey: the program died. seed " + std::to_string(l.seed) + ", last steps:\n");
    // With 45 steps recorded, first is 15 and steps 15 to 44 are printed; the step under way is
    // numbered count + 1, and the replay line runs exactly up to it.
    const long long first = std::max(0LL, l.count - historyLength);
    for (long long i = first; i < l.count; ++i)
        sayRaw("  " + l.steps[size_t(i % historyLength)] + "\n");
    sayRaw("  " + std::to_string(l.count + 1) + " " + l.current + "   <- under way\n");
    sayRaw("replay: REKENBORD_MONKEY_SEED=" + std::to_string(l.seed) + " REKENBORD_MONKEY_STEPS="
           + std::to_string(l.count + 1) + "\n");
}

// Runs on the main thread only, without the lock.
void doing(const QString& what) { lastWords().current = what.toStdString(); }

// Restoring the default action and raising again lets the process end with the original signal, as
// it would have without the handler.
extern "C" void onFatalSignal(int sig)
{
    speakLastWords();
    std::signal(sig, SIG_DFL);
    std::raise(sig);
}

void installLastWords()
{
    // Handlers are installed once per process, however many runs it makes.
    static bool done = false;
    if (done)
        return;
    done = true;
    std::signal(SIGABRT, onFatalSignal); // qFatal, failed asserts
#if defined(__SANITIZE_ADDRESS__)
    // The address sanitizer reports memory faults itself and then calls this callback, so only
    // abort gets a handler of its own.
    __sanitizer_set_death_callback([] { speakLastWords(); });
#else
    for (int sig : {SIGSEGV, SIGBUS, SIGFPE, SIGILL})
        std::signal(sig, onFatalSignal);
#endif
}

// Stops the process with the last words when a step does not come back.
class Watchdog {
public:
    // The watching thread starts with the object and ends only when the destructor sets stop_ and
    // joins it.
    Watchdog()
        : thread_([this] { watch(); })
    {
    }
    ~Watchdog()
    {
        {
            std::lock_guard g(m_);
            stop_ = true;
        }
        cv_.notify_all();
        thread_.join();
    }
    // Called on the main thread after each step; the watching thread only compares the counter
    // between two wakes.
    void stepDone() { ++done_; }

private:
    void watch()
    {
        std::unique_lock g(m_);
        long long seen = -1;
        while (!stop_) {
            // A true result means stop_ was set; otherwise 120 s have passed. A step that hangs
            // just after a wake is seen on the wake after next, so a hang is caught after 120 to
            // 240 s.
            if (cv_.wait_for(g, stepTimeLimit, [this] { return stop_; }))
                return;
            const long long now = done_;
            if (now == seen) {
                sayRaw("\nmonkey: a step has not come back for " + std::to_string(stepTimeLimit.count())
                       + " s: the program hangs.");
                speakLastWords();
                // SIGABRT reaches onFatalSignal, but armed is already false, so the last words are
                // not printed twice.
                std::abort();
            }
            seen = now;
        }
    }

    std::mutex m_;
    std::condition_variable cv_;
    bool stop_ = false;
    // Atomic because the main thread increments it without holding m_.
    std::atomic<long long> done_{0};
    std::thread thread_;
};

// The offscreen platform says, at every showing, what it cannot do; that is
// no news in a run of a million steps.
QtMessageHandler passOn = nullptr;

// Only warnings starting with that prefix are dropped; every other message goes to the handler
// that was installed before.
void quietPlatform(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg && message.startsWith(QLatin1String("This plugin does not support")))
        return;
    passOn(type, context, message);
}

// --- The child.

class Child {
public:
    // Every choice of the run, and the program's scripted random values, come from this one
    // generator, so the seed alone fixes the run.
    explicit Child(std::uint64_t seed)
        : rng_(seed)
    {
        report_.seed = seed;
    }

    Report run(long long steps, const std::function<bool(const Report&)>& progress, long long every);

private:
    // Random choices.
    int below(int n) { return n <= 1 ? 0 : std::uniform_int_distribution<int>(0, n - 1)(rng_); }
    bool chance(double p) { return std::uniform_real_distribution<double>(0.0, 1.0)(rng_) < p; }
    // Callers check for an empty list first; below returns 0 for one element without drawing, so a
    // single candidate costs no number from the generator.
    template <class T>
    T pick(const QList<T>& l) { return l.at(below(int(l.size()))); }

    void restart();
    void feedRandomness();
    void watchNewWindows();
    void clicked(QAbstractButton* b);
    void menuChosen();
    void noteMenuLoads();
    void note(const QString& what) { outcome_ << what; }

    QString step();
    QString click();
    QString move();
    QString typeSomething();
    QString key();
    QString shortcut();
    QString tick();
    QString passTime();
    QString closeRequest();

    QString check();
    void remember(const QString& line);

    std::mt19937_64 rng_;
    Report report_;
    // Destroyed with the Child, which cuts the connections whose lambdas capture this.
    QObject guard_; // owns the connections to the program's buttons
    // Windows already connected; buttons are connected only when their window is first seen.
    QList<QPointer<QWidget>> watched_;
    QSet<QString> menusLoaded_;
    std::map<QString, QPointer<QWidget>> created_; // every window as first created
    bool startScreenGone_ = false;
    // Capped at 3 in the message-box script, so time passing behind a box can open at most three
    // nested boxes.
    int boxDepth_ = 0; // message boxes open, one behind the other
    // The predicted enabled state of the main window, compared with the real one by check after
    // every step.
    bool mainOpen_ = true; // the main window should be enabled
    QStringList outcome_;  // what the program did in this step
    std::vector<QString> history_;
    QSet<QString> seen_;
    // The end-request count at the last restart; a change during a step means the program ended.
    int ends_ = 0;
    long long stepNo_ = 0;
};

void Child::restart()
{
    // The message-box script counts and notes each box, lets timers tick behind it with chance 0.3
    // up to depth 3, and then answers OK.
    testkit::startFresh();
    rekenbord::scriptMessageBox([this](QWidget*, const QString& title, const QString& text) {
        ++report_.messageBoxes;
        note(QStringLiteral("message box \"%1\": \"%2\"").arg(title, text.left(60)));
        // The box waits for the child; the windows' timers tick on behind it.
        if (boxDepth_ < 3 && chance(0.3)) {
            ++boxDepth_;
            const QString behind = passTime();
            --boxDepth_;
            if (!behind.isEmpty())
                note(QStringLiteral("behind the box: ") + behind);
        }
        note(QStringLiteral("OK"));
    });
    rekenbord::scriptClock([this] {
        // Time follows the step number, 250 ms per step: step 8 reads 2 s after step 0, so a
        // replay sees the same clock.
        return QDateTime(QDate(2024, 3, 14), QTime(9, 0)).addMSecs(stepNo_ * 250);
    });
    // Refilled after startFresh, so the program's draws after a restart come from the seeded
    // generator as well.
    feedRandomness();
    watched_.clear();
    menusLoaded_.clear();
    created_.clear();
    startScreenGone_ = false;
    mainOpen_ = true;
    // Taken after startFresh, so the fresh start itself does not count as an end of the program.
    ends_ = testkit::endRequests();
    watchNewWindows();
}

void Child::feedRandomness()
{
    // Plenty for any window between two refills; the same seed, the same draws.
    std::vector<double> values(4096);
    std::uniform_real_distribution<double> u(0.0, 1.0);
    for (double& v : values)
        v = u(rng_);
    rekenbord::scriptRandom(std::move(values));
}

void Child::watchNewWindows()
{
    // New windows are connected once; watched_ holds guarded pointers, so a destroyed window drops
    // out instead of dangling.
    for (QWidget* w : programWindows()) {
        if (watched_.contains(w))
            continue;
        watched_ << w;
        for (QAbstractButton* b : w->findChildren<QAbstractButton*>())
            if (programWindowOf(b) == w) // not the start screen's button again as the main window's
                QObject::connect(b, &QAbstractButton::clicked, &guard_, [this, b] { clicked(b); });
        if (QAction* basis = w->findChild<QAction*>(QStringLiteral("aftrek2")))
            QObject::connect(basis, &QAction::triggered, &guard_, [this] { menuChosen(); });
    }
}

// The main-window lock, told from the buttons that took a click (this runs
// after the button's own handling).
void Child::clicked(QAbstractButton* b)
{
    ++report_.clicks;
    // The click may have loaded a drill menu, which locks the main window before this button's own
    // rule applies.
    noteMenuLoads();
    QWidget* w = programWindowOf(b);
    const QString window = w ? w->objectName() : QString();
    const QString name = b->objectName();
    note(QStringLiteral("clicked ") + nameOf(b));
    // Lock rules: the start screen's cmdkombinnen and the splash's three buttons lock; in
    // frmkiesbasis cmdstop unlocks, the two schema buttons keep the state and any other button
    // locks; Cmdeinde in either drill menu unlocks.
    if (window == u"frmmecenaat1" && name == u"cmdkombinnen")
        mainOpen_ = false;
    else if (window == u"frmkiesbasis")
        mainOpen_ = name == u"cmdstop" || ((name == u"cmdbrugplusschema" || name == u"cmdbrugminschema") && mainOpen_);
    else if (window == u"frmSplash" && (name == u"cmdplus" || name == u"cmdmin" || name == u"Command1"))
        mainOpen_ = false;
    else if ((window == u"frmbasis" || window == u"frmbasis2") && name == u"Cmdeinde")
        mainOpen_ = true;
    // The click may have created windows, whose buttons must be connected before the next step.
    watchNewWindows();
}

void Child::menuChosen()
{
    note(QStringLiteral("menu OPENEN > &Basis"));
    noteMenuLoads();
    mainOpen_ = false; // only reached while the main window is enabled
    watchNewWindows();
}

// A drill menu locks the main window when it is first loaded.
void Child::noteMenuLoads()
{
    // Each menu counts once per restart, since restart clears menusLoaded_; only its first
    // appearance locks.
    for (const QString& menu : {QStringLiteral("frmbasis"), QStringLiteral("frmbasis2")}) {
        if (!menusLoaded_.contains(menu) && Registry::instance().existing(menu)) {
            menusLoaded_ << menu;
            mainOpen_ = false;
            note(menu + QStringLiteral(" loaded"));
        }
    }
}

QString Child::step()
{
    // Shares of 100: click 38, move 12, type 14, key 8, Ctrl+S 2, tick 25, close request 1; a tick
    // with no running timer becomes a click.
    const int r = below(100);
    if (r < 38)
        return click();
    if (r < 50)
        return move();
    if (r < 64)
        return typeSomething();
    if (r < 72)
        return key();
    if (r < 74)
        return shortcut();
    if (r < 99)
        return tick();
    return closeRequest();
}

QString Child::click()
{
    const QList<QWidget*> windows = shownWindows();
    if (windows.isEmpty())
        return QStringLiteral("click: nothing on screen");
    QWidget* w = pick(windows);
    QWidget* target = w;
    const int r = below(100);
    // 60 in 100 aim at a visible enabled button anywhere inside the window, 25 at any visible
    // control of the window itself, and the rest at the window.
    if (r < 60) {
        QList<QWidget*> buttons;
        for (QAbstractButton* b : w->findChildren<QAbstractButton*>())
            if (b->isVisible() && b->isEnabled())
                buttons << b;
        if (!buttons.isEmpty())
            target = pick(buttons);
    } else if (r < 85) {
        QList<QWidget*> controls;
        for (QWidget* c : w->findChildren<QWidget*>())
            if (c->isVisible() && !c->isWindow() && programWindowOf(c) == w && !seenPart(c).isEmpty())
                controls << c;
        if (!controls.isEmpty())
            target = pick(controls);
    }
    const QRect part = seenPart(target);
    if (part.isEmpty())
        return QStringLiteral("click: %1 is out of sight").arg(nameOf(target));
    QPoint at = part.center();
    // A click on the window itself, and three in ten on a control, land at a random seen point
    // rather than the centre.
    if (target == w || chance(0.3))
        at = part.topLeft() + QPoint(below(part.width()), below(part.height()));
    // Children double-click, and now and then press the other button (a
    // text box then opens its menu, which the next click closes).
    const int how = below(100);
    // 85 in 100 plain clicks, 12 double-clicks, 3 right-clicks.
    const char* kind = how < 85 ? "click" : how < 97 ? "double-click" : "right-click";
    const QString what = QStringLiteral("%1 %2 at %3,%4").arg(QLatin1String(kind), nameOf(target)).arg(at.x()).arg(at.y());
    doing(what);
    if (how < 85) {
        clickAt(target, at);
    } else {
        // Double and right clicks go to the top window's handle at the mapped point, so whatever
        // lies in front there takes them.
        QWidget* top = target->window();
        const QPoint p = target->mapTo(top, at);
        if (how < 97)
            QTest::mouseDClick(top->windowHandle(), Qt::LeftButton, Qt::NoModifier, p);
        else
            QTest::mouseClick(top->windowHandle(), Qt::RightButton, Qt::NoModifier, p);
        testkit::settle();
    }
    return what;
}

QString Child::move()
{
    const QList<QWidget*> windows = shownWindows();
    if (windows.isEmpty())
        return QStringLiteral("move: nothing on screen");
    QWidget* w = pick(windows);
    QWidget* over = w;
    // Six in ten moves go over a control, at its centre; otherwise over a random seen point of the
    // window.
    if (chance(0.6)) {
        QList<QWidget*> controls;
        for (QWidget* c : w->findChildren<QWidget*>())
            if (c->isVisible() && !c->isWindow() && !seenPart(c).isEmpty())
                controls << c;
        if (!controls.isEmpty())
            over = pick(controls);
    }
    const QRect part = seenPart(over);
    if (part.isEmpty())
        return QStringLiteral("move: %1 is out of sight").arg(nameOf(over));
    const QPoint at = over == w ? part.topLeft() + QPoint(below(part.width()), below(part.height())) : part.center();
    const QString what = QStringLiteral("move over %1 at %2,%3").arg(nameOf(over)).arg(at.x()).arg(at.y());
    doing(what);
    QWidget* top = over->window();
    QTest::mouseMove(top->windowHandle(), over->mapTo(top, at));
    testkit::settle();
    return what;
}

QString Child::typeSomething()
{
    const QList<QWidget*> windows = shownWindows();
    if (windows.isEmpty())
        return QStringLiteral("type: nothing on screen");
    QWidget* into = pick(windows);
    QString where = QStringLiteral("the focus of ") + into->objectName();
    // Half the typing first clicks into a visible enabled text box of any shown window; boxes
    // without a true readOnly property count as answer boxes.
    if (chance(0.5)) {
        // Click into a text box first, as a child would.
        // Mostly an answer box, where there is one.
        QList<QWidget*> boxes, answerBoxes;
        for (QWidget* w : windows)
            for (QWidget* c : w->findChildren<QWidget*>())
                if (isTextBox(c) && c->isVisible() && c->isEnabled())
                    (c->property("readOnly").toBool() ? boxes : answerBoxes) << c;
        // With both kinds present, answer boxes are chosen eight times in ten; otherwise all boxes
        // form one pool.
        if (!answerBoxes.isEmpty() && (boxes.isEmpty() || chance(0.8)))
            boxes = answerBoxes;
        else
            boxes += answerBoxes;
        if (!boxes.isEmpty()) {
            QWidget* box = pick(boxes);
            doing(QStringLiteral("click into ") + nameOf(box));
            clickAt(box);
            into = box;
            where = nameOf(box);
        }
    }
    if (chance(0.1)) {
        // A paste of a long text.
        static const QString pieces[] = {QStringLiteral("1234567890"), QStringLiteral("abc "), QStringLiteral("-+"),
                                         QStringLiteral("\u0663\uFF17\u00BD"), QStringLiteral("\r\n\t")};
        QString text;
        // Pieces are added until the target of 1000 to 9999 characters is reached, so the text may
        // run a few characters over.
        const int length = 1000 + below(9000);
        while (text.size() < length)
            text += pieces[below(5)];
        const QString what = QStringLiteral("paste %1 characters into %2").arg(text.size()).arg(where);
        doing(what);
        QGuiApplication::clipboard()->setText(text);
        QWidget* top = into->window();
        // Ctrl+V goes to the top window of the box or window, where the focus takes it.
        testkit::pressKey(top, Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16"));
        testkit::settle();
        return what;
    }
    static const QStringList texts = hostileTexts();
    QString text = pick(texts);
    // Long texts are cut to 200 to 299 characters, so a typed step stays short while still passing
    // the 200 mark.
    if (text.size() > 200)
        text.truncate(200 + below(100));
    // Three times in ten a key that moves, ends, rubs out or cancels follows the text.
    if (chance(0.3))
        text += pick(QList<QString>{QStringLiteral("\n"), QStringLiteral("\t"), QStringLiteral("\b"),
                                    QStringLiteral("\x1b"), QStringLiteral(" ")});
    QString shown = text.left(40);
    for (QChar& c : shown)
        if (c.unicode() < 0x20)
            c = QChar(0x2400 + c.unicode()); // control pictures, so the log stays on one line
    const QString what = QStringLiteral("type \"%1\"%2 into %3").arg(shown, text.size() > 40 ? QStringLiteral("...") : QString(), where);
    doing(what);
    type(into, text);
    return what;
}

// One key at the focus of the window in front, as the child's fingers find
// it: the keys that press, move, cancel and rub out, and the digits.
QString Child::key()
{
    struct Key {
        const char* name;
        int key;
        Qt::KeyboardModifiers mods;
        const char* text;
    };
    static const Key keys[] = {
        {"Space", Qt::Key_Space, Qt::NoModifier, " "},
        {"Return", Qt::Key_Return, Qt::NoModifier, "\r"},
        {"Enter", Qt::Key_Enter, Qt::KeypadModifier, "\r"},
        {"Tab", Qt::Key_Tab, Qt::NoModifier, "\t"},
        {"Shift+Tab", Qt::Key_Backtab, Qt::ShiftModifier, ""},
        {"Escape", Qt::Key_Escape, Qt::NoModifier, "\x1b"},
        {"Backspace", Qt::Key_Backspace, Qt::NoModifier, "\b"},
    };
    // Seven named keys and one digit kind, each drawn with the same chance; a digit is then one of
    // ten.
    constexpr int kinds = int(std::size(keys)) + 1; // the last: a digit
    const int k = below(kinds);
    QString name, text;
    int code;
    Qt::KeyboardModifiers mods = Qt::NoModifier;
    if (k < kinds - 1) {
        name = QLatin1String(keys[k].name);
        text = QLatin1String(keys[k].text);
        code = keys[k].key;
        mods = keys[k].mods;
    } else {
        const int digit = below(10);
        name = text = QString::number(digit);
        code = Qt::Key_0 + digit;
    }
    // Guarded, since a key press can close the window in front before focusName runs again.
    QPointer<QWidget> top = QApplication::activeWindow();
    if (!top || !top->windowHandle())
        return QStringLiteral("key %1: no window in front").arg(name);
    auto focusName = [top] {
        QWidget* f = QApplication::focusWidget();
        return f ? nameOf(f) : top ? nameOf(top) : QStringLiteral("nothing");
    };
    const QString at = focusName();
    const QString what = QStringLiteral("key %1 at %2").arg(name, at);
    doing(what);
    testkit::pressKey(top, code, mods, text);
    testkit::settle();
    // A key that moved the focus is noted, so the log shows where the next keys go.
    if (const QString now = focusName(); now != at)
        note(QStringLiteral("focus on ") + now);
    return what;
}

QString Child::shortcut()
{
    doing(QStringLiteral("Ctrl+S on the main window"));
    // check fails the run as soon as there is no main window, so a later step finds one here.
    QWidget* main = mainWindow();
    // The child clicks the main window first: the shortcut belongs to the active window.
    main->activateWindow();
    testkit::settle();
    testkit::pressKey(main, Qt::Key_S, Qt::ControlModifier, QStringLiteral("\x13"));
    testkit::settle();
    return QStringLiteral("Ctrl+S on the main window");
}

QString Child::tick()
{
    // The fallback keeps the tick share of steps acting when no timer runs.
    const QString what = passTime();
    return what.isEmpty() ? click() : what;
}

// Time passes: mostly for the windows on screen, whose timers the child
// sees; a hidden window's timer runs on too. Empty where no timer runs.
QString Child::passTime()
{
    QList<QTimer*> running, onScreen;
    for (QWidget* w : programWindows()) {
        for (QTimer* t : w->findChildren<QTimer*>()) {
            // A timer counts only for the program window that directly owns its parent, so a timer
            // of a nested window is not counted twice.
            if (!t->isActive() || programWindowOf(static_cast<QWidget*>(t->parent())) != w)
                continue;
            running << t;
            if (w->isVisible())
                onScreen << t;
        }
    }
    if (running.isEmpty())
        return {};
    // Nine in ten pick a timer of a shown window when any exists.
    QTimer* t = !onScreen.isEmpty() && chance(0.9) ? pick(onScreen) : pick(running);
    const int r = below(10);
    // Six in ten tick once, three in ten 2 to 10 times, one in ten 11 to 60 times.
    const int times = r < 6 ? 1 : r < 9 ? 2 + below(9) : 11 + below(50);
    QPointer<QTimer> timer = t;
    const QString name = programWindowOf(static_cast<QWidget*>(t->parent()))->objectName() + QLatin1Char('/') + t->objectName();
    // Behind a message box the step under way keeps its own description for the last words.
    if (boxDepth_ == 0)
        doing(QStringLiteral("tick %1 up to %2 times").arg(name).arg(times));
    int done = 0;
    // Stops early when the program stops or deletes the timer; the count actually done is what the
    // line reports.
    for (; done < times && timer && timer->isActive(); ++done) {
        // Emits the timeout signal directly, so the program's handler runs without real time
        // passing.
        QMetaObject::invokeMethod(timer, "timeout");
        testkit::settle();
    }
    return QStringLiteral("tick %1 %2 times").arg(name).arg(done);
}

QString Child::closeRequest()
{
    QList<QWidget*> tops;
    for (QWidget* w : shownWindows())
        if (w->isWindow())
            tops << w;
    if (tops.isEmpty())
        return QStringLiteral("close: nothing on screen");
    QWidget* w = pick(tops);
    doing(QStringLiteral("close request to ") + w->objectName());
    w->close();
    testkit::settle();
    return QStringLiteral("close request to ") + w->objectName();
}

QString Child::check()
{
    // Checked first: a stranded child makes every later check beside the point.
    if (QString why = strandedReason(); !why.isEmpty())
        return QStringLiteral("the child is stranded: ") + why;
    // A window is created once and then only shown and hidden.
    const Registry& r = Registry::instance();
    for (const QString& name : r.names()) {
        QWidget* w = r.existing(name);
        auto known = created_.find(name);
        // A window is recorded the first time it exists; from then on a null guard or another
        // object under the same name fails the run.
        if (known == created_.end()) {
            if (w)
                created_[name] = w;
        } else if (known->second.isNull() || known->second.data() != w) {
            return QStringLiteral("the window %1 was destroyed or replaced").arg(name);
        }
    }
    // Every window is shown modeless.
    if (QWidget* modal = QApplication::activeModalWidget())
        return QStringLiteral("a modal window is open: ") + nameOf(modal);
    // The start screen is shown once per run.
    const bool startScreen = rekenbord::isWindowShown(QStringLiteral("frmmecenaat1"));
    if (startScreen && startScreenGone_)
        return QStringLiteral("the start screen came back");
    // Set at the first step that does not show the start screen, so showing it again afterwards
    // fails.
    startScreenGone_ = startScreenGone_ || !startScreen;
    QWidget* main = mainWindow();
    // The window's own disabled flag, not the state it may inherit, is what the lock prediction
    // models.
    const bool open = !main->testAttribute(Qt::WA_Disabled);
    if (open != mainOpen_)
        return QStringLiteral("the main window is %1, but the lock says %2 (%3)")
            .arg(open ? QStringLiteral("enabled") : QStringLiteral("disabled"),
                 mainOpen_ ? QStringLiteral("enabled") : QStringLiteral("disabled"), stateOfWindows());
    // Keys go to the focus: it never stays on a control the child cannot see
    // or use, in any window, also one hidden now, for the day it comes back.
    for (QWidget* w : programWindows())
        if (QString fault = focusFault(w); !fault.isEmpty())
            return fault;
    return {};
}

void Child::remember(const QString& line)
{
    // history_ feeds the report; the ring in lastWords feeds the crash message.
    history_.push_back(line);
    if (history_.size() > size_t(historyLength))
        history_.erase(history_.begin());
    LastWords& l = lastWords();
    l.steps[size_t(l.count % historyLength)] = line.toStdString();
    ++l.count;
}

Report Child::run(long long steps, const std::function<bool(const Report&)>& progress, long long every)
{
    // Arming comes before the watchdog and the program steps, so a crash anywhere in the run can
    // name the seed.
    installLastWords();
    LastWords& l = lastWords();
    l.seed = report_.seed;
    l.count = 0;
    l.armed = true;
    Watchdog watchdog;
    // The program's own timers tick only when the child lets time pass: that
    // makes a run from one seed the same run every time.
    testkit::holdRealTime();
    // Kept so the run can restore the previous handler when it returns.
    passOn = qInstallMessageHandler(quietPlatform);
    const bool verbose = qEnvironmentVariableIntValue("REKENBORD_MONKEY_VERBOSE") > 0;
    restart();

    for (stepNo_ = 1; stepNo_ <= steps; ++stepNo_) {
        // Refilled at fixed step numbers, so a replay draws the same values at the same steps.
        if (stepNo_ % 256 == 0)
            feedRandomness();
        outcome_.clear();
        // Watching before and after the step connects buttons of windows that appeared in between,
        // before their clicks matter.
        watchNewWindows();
        const QString action = step();
        watchNewWindows();
        noteMenuLoads();
        report_.steps = stepNo_;
        for (QWidget* w : shownWindows())
            seen_.insert(w->objectName());

        QString line = QString::number(stepNo_) + QLatin1Char(' ') + action;
        if (!outcome_.isEmpty())
            line += QStringLiteral(" -> ") + outcome_.join(QStringLiteral("; "));
        // An end of the program restarts it and skips the check for that step, since its windows
        // are fresh.
        const bool ended = testkit::endRequests() != ends_;
        if (ended)
            line += QStringLiteral(" -> the program ended");
        remember(line);
        if (verbose)
            std::fprintf(stderr, "%s\n", qPrintable(line));
        // Only after the line is recorded, so a hang on the next step still shows this one.
        watchdog.stepDone();

        if (ended) {
            ++report_.programEnds;
            restart();
        } else if (QString failure = check(); !failure.isEmpty()) {
            report_.ok = false;
            report_.failure = failure;
            break;
        }
        // A progress callback that returns false ends the run early with ok left as it was.
        if (progress && every > 0 && stepNo_ % every == 0 && !progress(report_))
            break;
    }
    // The watchdog is stopped and joined when run returns, also after a failure or an early stop.
    qInstallMessageHandler(passOn);
    l.armed = false;
    report_.lastSteps.clear();
    for (const QString& s : history_)
        report_.lastSteps << s;
    // Sorted, so two runs of one seed report the same list.
    report_.windowsSeen = QStringList(seen_.begin(), seen_.end());
    report_.windowsSeen.sort();
    return report_;
}

} // namespace

QString Report::describe() const
{
    QString s = QStringLiteral("seed %1, %2 steps, %3 program ends, %4 message boxes, %5 button clicks, %6 windows seen")
                    .arg(seed).arg(steps).arg(programEnds).arg(messageBoxes).arg(clicks).arg(windowsSeen.size());
    if (ok)
        return s;
    s += QStringLiteral("\nFAILED at step %1: %2\nlast steps:\n  ").arg(steps).arg(failure);
    s += lastSteps.join(QStringLiteral("\n  "));
    // steps is the failing step, so this replay runs exactly up to the failure.
    s += QStringLiteral("\nreplay: REKENBORD_MONKEY_SEED=%1 REKENBORD_MONKEY_STEPS=%2").arg(seed).arg(steps);
    return s;
}

Report run(std::uint64_t seed, long long steps, const std::function<bool(const Report&)>& progress, long long every)
{
    Child child(seed);
    return child.run(steps, progress, every);
}

std::uint64_t seedFromEnvironment(std::uint64_t fallback)
{
    bool ok = false;
    // An unset or unparsable value gives the fallback.
    const qulonglong v = qEnvironmentVariable("REKENBORD_MONKEY_SEED").toULongLong(&ok);
    return ok ? v : fallback;
}

long long stepsFromEnvironment(long long fallback)
{
    bool ok = false;
    const qlonglong v = qEnvironmentVariable("REKENBORD_MONKEY_STEPS").toLongLong(&ok);
    // A negative count also falls back.
    return ok && v >= 0 ? v : fallback;
}

bool usable(QWidget* window)
{
    if (!window->isVisible() || !window->isEnabled())
        return false;
    // A button, or a picture that takes a click, that a click reaches; or a
    // box to type an answer in, where typing is how the child goes on.
    for (QWidget* c : window->findChildren<QWidget*>()) {
        auto* box = qobject_cast<QLineEdit*>(c);
        // A way on is a control that answers a click or an editable line box, and only if it
        // belongs to this window and a click reaches it.
        const bool way = rekenbord::answersClick(c) || (box && !box->isReadOnly());
        if (way && programWindowOf(c) == window && reachable(c))
            return true;
    }
    return false;
}

QString strandedReason()
{
    // A shown, enabled main window is always a way on; a disabled one needs another usable program
    // window.
    QWidget* main = mainWindow();
    if (!main)
        return QStringLiteral("there is no main window");
    if (!main->isVisible())
        return QStringLiteral("the main window is not on screen");
    if (main->isEnabled())
        return {};
    for (QWidget* w : programWindows())
        if (w != main && usable(w))
            return {};
    return QStringLiteral("no window on screen is enabled with a button a click reaches, and the main window is disabled (")
           + stateOfWindows() + QLatin1Char(')');
}

QString focusFault(QWidget* window)
{
    // No focus, focus on the window itself, or focus outside it is no fault.
    QWidget* f = window->focusWidget();
    if (!f || f == window || !window->isAncestorOf(f))
        return {};
    // A window disabled as a whole may keep a focused control, disabled with
    // it (Qt clears a top-level window's focus then, but not that of a window
    // inside the main window); it is usable again when the window is.
    const char* fault = !f->isVisibleTo(window) ? "hidden" : !f->isEnabled() && window->isEnabled() ? "disabled" : nullptr;
    if (!fault)
        return {};
    // Short name for a control of this window, window/control for one of a nested window.
    const QString name = programWindowOf(f) == window ? ownName(f) : nameOf(f);
    return QStringLiteral("%1: the %2 %3 holds the keyboard focus").arg(window->objectName(), QLatin1String(fault), name);
}

QStringList hostileTexts()
{
    // The large numbers include values that keep only 7 in their low bits: 65543 - 65536 = 7 and
    // 4294967303 - 4294967296 = 7.
    QStringList t = {
        QString(),
        QStringLiteral(" "),
        QStringLiteral("   "),
        QStringLiteral("0"),
        QStringLiteral("7"),
        QStringLiteral("17"),
        QStringLiteral("-1"),
        QStringLiteral("+5"),
        QStringLiteral("- 5"),
        QStringLiteral("--5"),
        QStringLiteral("007"),
        QStringLiteral("12345"),
        QStringLiteral("1234567890"),
        QStringLiteral("65543"),       // 7 in 16 bits
        QStringLiteral("-65529"),      // 7 in 16 bits
        QStringLiteral("4294967303"),  // 7 in 32 bits
        QStringLiteral("2147483647"),
        QStringLiteral("-2147483648"),
        QStringLiteral("9223372036854775807"),
        QStringLiteral("12345678901234567890"),
        QStringLiteral("123456789012345678901234567890"),
        QStringLiteral("abc"),
        QStringLiteral("zeven"),
        QStringLiteral("7a"),
        QStringLiteral("a7"),
        QStringLiteral("1 2"),
        QStringLiteral("1.5"),
        QStringLiteral("1,5"),
        QStringLiteral("1e3"),
        QStringLiteral("0x10"),
        QStringLiteral("\u00BD"),               // one half
        QStringLiteral("\u0663"),               // Arabic-Indic three
        QStringLiteral("\u0661\u0667"),         // Arabic-Indic 17
        QStringLiteral("\uFF17"),               // full-width seven
        QStringLiteral("\u00B2"),               // superscript two
        QStringLiteral("\u2167"),               // Roman numeral eight
        QStringLiteral("\U0001F600"),           // emoji
        QStringLiteral("7\U0001F600"),
        QStringLiteral("\u200F7"),              // right-to-left mark
        QStringLiteral("\u202E71"),             // right-to-left override
        QStringLiteral("\u00A07\u00A0"),        // no-break spaces
        QStringLiteral("\u200B"),               // zero-width space
        QStringLiteral("\t7\r\n"),
        QStringLiteral("\x01\x02\x07"),
        QString(QChar(0)),
        QStringLiteral("7\n8"),
        QStringLiteral("%1%n%s<b>&amp;"),
        QString(QChar(0xD800)),                 // a lone surrogate
        QString(10000, QLatin1Char('7')),
    };
    QString mixed;
    // The mixed text repeats one pattern of digits, letters, signs, Arabic-Indic three, one half
    // and a line break, cut to exactly 10000 characters.
    for (int i = 0; mixed.size() < 10000; ++i)
        mixed += QStringLiteral("12 ab -+ \u0663\u00BD\r\n");
    t << mixed.left(10000);
    return t;
}

void type(QWidget* window, const QString& text)
{
    QWindow* handle = window->window()->windowHandle();
    if (!handle)
        return;
    auto press = [window](int key, const QString& t, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        testkit::pressKey(window, key, mods, t);
    };
    // A carriage return is dropped so "\r\n" gives one Return; each other character is one key
    // event sent to the given widget.
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        switch (c.unicode()) {
        case '\n': press(Qt::Key_Return, QStringLiteral("\r")); break;
        case '\r': break;
        case '\t': press(Qt::Key_Tab, QStringLiteral("\t")); break;
        case '\b': press(Qt::Key_Backspace, QStringLiteral("\b")); break;
        case 0x1b: press(Qt::Key_Escape, QStringLiteral("\x1b")); break;
        default:
            // A surrogate pair goes as one event carrying both halves; a lone surrogate falls
            // through to Key_unknown.
            if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
                press(Qt::Key_unknown, text.mid(i, 2));
                ++i;
            } else if (c.unicode() >= '0' && c.unicode() <= '9') {
                press(Qt::Key_0 + (c.unicode() - '0'), QString(c));
            } else if (c.unicode() >= 'a' && c.unicode() <= 'z') {
                press(Qt::Key_A + (c.unicode() - 'a'), QString(c));
            } else if (c.unicode() >= 'A' && c.unicode() <= 'Z') {
                // Capitals share the letter's key code and add Shift, as a keyboard would.
                press(Qt::Key_A + (c.unicode() - 'A'), QString(c), Qt::ShiftModifier);
            } else if (c == QLatin1Char(' ')) {
                press(Qt::Key_Space, QString(c));
            } else {
                press(Qt::Key_unknown, QString(c));
            }
        }
    }
    testkit::settle();
}

void clickAt(QWidget* control, QPoint pos)
{
    // Without a point the click aims at the centre of the seen part, or of the whole rect when
    // nothing shows.
    if (pos == QPoint(-1, -1)) {
        const QRect part = seenPart(control);
        pos = part.isEmpty() ? control->rect().center() : part.center();
    }
    QWidget* top = control->window();
    if (!top->windowHandle())
        return;
    // Sent through the top window's handle, so the click lands on whatever lies in front of that
    // point.
    QTest::mouseClick(top->windowHandle(), Qt::LeftButton, Qt::NoModifier, control->mapTo(top, pos));
    testkit::settle();
}

} // namespace monkey
