#pragma once
// A child let loose on the program: from a seed, a long random series of what
// a child can do (clicks and pointer moves through the window system, typing
// and pasting, single keys at the focus, the menu shortcut, the close box,
// time passing), with the program's promises checked after every step. The
// program is found through the registry and Qt's own lookup, so every window,
// also one added later, is in play without being named here.
#include <QPoint>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

class QWidget;

namespace monkey {

struct Report {
    bool ok = true;
    std::uint64_t seed = 0;
    long long steps = 0;      // steps done (the failing one included)
    QString failure;          // what broke, empty while ok
    QStringList lastSteps;    // the steps before the failure, oldest first
    int programEnds = 0;      // runs ended by the program (credits, close box); each restarts it
    int messageBoxes = 0;
    int clicks = 0;           // buttons that took a click
    QStringList windowsSeen;  // windows that were on screen at some point

    // Seed, failure and the last steps, ready to print.
    QString describe() const;
};

// Runs `steps` steps from `seed` in a freshly started program.
// `progress`, if given, is called after every `every` steps; returning false
// stops the run early (still ok).
Report run(std::uint64_t seed, long long steps,
           const std::function<bool(const Report&)>& progress = {}, long long every = 0);

// REKENBORD_MONKEY_SEED and REKENBORD_MONKEY_STEPS, or the fallback.
std::uint64_t seedFromEnvironment(std::uint64_t fallback);
long long stepsFromEnvironment(long long fallback);

// Where the child stands: the first of these that fails, or an empty text.
// A program window is usable when it is on screen and enabled (a child
// window also needs the main window enabled) and has an enabled button on
// screen that a click reaches, not covered by another control.
bool usable(QWidget* window);
// Some program window is usable, or the main window is enabled (its menu
// leads on).
QString strandedReason();

// What is wrong with where the keyboard focus of a window stands, or an empty
// text: the control that would take the keys there is hidden from the window,
// or disabled while the window is enabled.
QString focusFault(QWidget* window);

// Text a child might type or paste: digits, numbers that wrap in 16 or 32
// bits, long digit strings, letters, signs, blanks, other scripts' digits,
// emoji, direction marks, control characters, 10,000 characters at once.
QStringList hostileTexts();

// Types text into a window through the window system: it goes to the
// control that has the keyboard focus there. Line feed, tab, backspace and
// escape are sent as their keys.
void type(QWidget* window, const QString& text);

// A left click through the window system at a point of a control (its
// middle by default), so whatever lies in front there takes it.
void clickAt(QWidget* control, QPoint pos = QPoint(-1, -1));

} // namespace monkey
