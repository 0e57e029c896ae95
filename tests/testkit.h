#pragma once
// What the tests share: a fresh program per test, and reaching windows,
// controls and timers by their names, as any outside tool would.
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <QWidget>

namespace testkit {

// Closes whatever ran before and starts the program afresh: the main window
// with the start screen. Scripts of randomness, clock, message box and program
// end are cleared; the program's end is recorded instead of quitting.
QWidget* startFresh();

// From now on the windows' own timers tick only when a test makes them tick
// (tick() below), never by real time passing, however slow the run. startFresh()
// does this.
void holdRealTime();

// While one lives, the windows' timers tick as real time passes, as they do
// for the child: for what depends on how timers keep time together.
class RealTime {
public:
    RealTime();
    ~RealTime();
    RealTime(const RealTime&) = delete;
    RealTime& operator=(const RealTime&) = delete;
};

// How many times the program asked to end since startFresh().
int endRequests();

// The window by name (created through the registry if needed).
QWidget* window(const char* name);
// The window if it exists yet, else nullptr.
QWidget* existing(const char* name);

// A control of a window by its object name; fails the test if missing.
template <class T = QWidget>
T* control(QWidget* window, const QString& name)
{
    T* c = window->findChild<T*>(name);
    if (!c)
        qFatal("%s has no control %s of the expected kind", qPrintable(window->objectName()), qPrintable(name));
    return c;
}

template <class T = QWidget>
T* control(const char* window, const QString& name)
{
    return control<T>(testkit::window(window), name);
}

// A click of the left button in the middle of a control, delivered to that
// control (to test what lies in front, click the control in front).
void click(QWidget* control);
// A click on a control of a named window.
void click(const char* window, const QString& control);
// Moves the pointer to a point of a window (in its own pixels) and lets the
// move be delivered to whatever lies there.
void moveTo(QWidget* window, QPoint pos);
// Moves the pointer to the middle of a control.
void moveOver(QWidget* control);
// A key pressed and let go through the window system: Qt gives it to the
// focus of the window `w` lies in (or to a shortcut there). Nothing is
// settled afterwards.
void pressKey(QWidget* w, int key, Qt::KeyboardModifiers mods = Qt::NoModifier, const QString& text = {});
// Makes a named timer of a window tick once.
void tick(QWidget* window, const QString& timer);

// Lets queued window-system events (activation, exposure) arrive.
void settle();

// Whether a top-level window stands in the middle of the screen. A window
// centred before it is first shown does not know its frame yet, so it may lie
// off by up to the frame's size.
bool centred(QWidget* window);

// Writes down, in order, what happens to the named windows: "show name",
// "hide name", "enable name", "disable name".
class WindowLog : public QObject {
public:
    explicit WindowLog(QStringList names);
    QStringList entries;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    QStringList names_;
};

// Whether the window is on screen and enabled.
bool shown(const char* name);
bool enabled(const char* name);

} // namespace testkit
