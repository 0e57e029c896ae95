/*
 * Test helpers that drive the program through its registry and the window system. startFresh
 * closes the previous run, clears the scripted seams, counts end requests and starts the main
 * window. click, moveTo, pressKey and tick deliver input and timer ticks. One application-wide
 * filter drops timer events of QTimers under a rekenbord::Window unless a RealTime lives, so those
 * timers advance only through tick().
 */
#include "testkit.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <QMetaObject>

#include "app/program.h"
#include "common/random.h"
#include "common/registry.h"
#include "common/seams.h"
#include "common/window.h"

namespace testkit {
namespace {
int ends = 0;
}

namespace {

// Count of live RealTime objects; nested ones keep real time on until the last one is destroyed.
int realTimeRuns = 0;

class StillClock : public QObject {
protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        // Lets everything through while any RealTime lives, and ignores events that are not timer
        // events on a QTimer.
        if (realTimeRuns > 0 || e->type() != QEvent::Timer || !qobject_cast<QTimer*>(o))
            return false;
        // Walks the whole parent chain, so a timer owned by a child widget of a window is held
        // too.
        for (QObject* p = o->parent(); p; p = p->parent())
            if (qobject_cast<rekenbord::Window*>(p))
                return true;
        return false;
    }
};

} // namespace

void holdRealTime()
{
    // Static, so the filter is installed once however many tests call startFresh; it lives for the
    // rest of the process.
    static StillClock* clock = nullptr;
    if (!clock) {
        clock = new StillClock;
        qApp->installEventFilter(clock);
    }
}

RealTime::RealTime() { ++realTimeRuns; }
RealTime::~RealTime() { --realTimeRuns; }

QWidget* startFresh()
{
    holdRealTime();
    rekenbord::closeProgram();
    settle();
    rekenbord::scriptRandom({});
    rekenbord::scriptClock({});
    rekenbord::scriptMessageBox({});
    // Zeroed before the hook is set; the hook's increments are what endRequests() returns.
    ends = 0;
    rekenbord::scriptEndProgram([] { ++ends; });
    QWidget* main = rekenbord::startProgram();
    settle();
    return main;
}

int endRequests() { return ends; }

QWidget* window(const char* name) { return rekenbord::Registry::instance().window(QString::fromLatin1(name)); }

QWidget* existing(const char* name) { return rekenbord::Registry::instance().existing(QString::fromLatin1(name)); }

void click(QWidget* control)
{
    // QVERIFY2 fails the test and returns here, so no click reaches a hidden control.
    QVERIFY2(control->isVisible(), qPrintable(control->objectName() + " is not visible"));
    QTest::mouseClick(control, Qt::LeftButton, Qt::NoModifier, control->rect().center());
    settle();
}

void click(const char* w, const QString& name) { click(control(w, name)); }

void moveTo(QWidget* w, QPoint pos)
{
    // Through the window's own handle: a plain cursor move goes, on the
    // offscreen platform, to the first window under it (often the maximised
    // main window), not to the one in front.
    QWidget* top = w->window();
    QVERIFY2(top->windowHandle(), qPrintable(top->objectName() + " is not on screen"));
    QTest::mouseMove(top->windowHandle(), w->mapTo(top, pos));
    QApplication::processEvents();
}

void moveOver(QWidget* c) { moveTo(c->window(), c->mapTo(c->window(), c->rect().center())); }

void tick(QWidget* w, const QString& timer)
{
    QTimer* t = control<QTimer>(w, timer);
    // Emits the signal directly, so its slots run although StillClock drops the timer's own
    // events.
    QMetaObject::invokeMethod(t, "timeout");
}

void pressKey(QWidget* w, int key, Qt::KeyboardModifiers mods, const QString& text)
{
    QWindow* handle = w->window()->windowHandle();
    if (!handle)
        return;
    qt_handleKeyEvent(handle, QEvent::KeyPress, key, mods, text);
    qt_handleKeyEvent(handle, QEvent::KeyRelease, key, mods, text);
}

void settle()
{
    // Three passes also deliver events posted while earlier ones were handled; longer chains may
    // still be pending.
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
}

bool centred(QWidget* w)
{
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const QRect outer = w->frameGeometry();
    // With an 820x640 frame around an 800x600 client, frame is 20x40, so offsets up to 21 and 41
    // pixels still count as centred.
    const QSize frame = outer.size() - w->size();
    const QPoint off = outer.center() - screen.center();
    return qAbs(off.x()) <= frame.width() + 1 && qAbs(off.y()) <= frame.height() + 1;
}

WindowLog::WindowLog(QStringList names) : names_(std::move(names)) { qApp->installEventFilter(this); }

bool WindowLog::eventFilter(QObject* o, QEvent* e)
{
    // Only listed top-level widgets are logged, and the filter never consumes an event.
    if (!o->isWidgetType() || !static_cast<QWidget*>(o)->isWindow() || !names_.contains(o->objectName()))
        return false;
    const auto* w = static_cast<QWidget*>(o);
    switch (e->type()) {
    case QEvent::Show: entries << "show " + o->objectName(); break;
    case QEvent::Hide: entries << "hide " + o->objectName(); break;
    case QEvent::EnabledChange: entries << (w->isEnabled() ? "enable " : "disable ") + o->objectName(); break;
    default: break;
    }
    return false;
}

bool shown(const char* name) { return rekenbord::isWindowShown(QString::fromLatin1(name)); }

bool enabled(const char* name) { return rekenbord::isWindowEnabled(QString::fromLatin1(name)); }

} // namespace testkit
