#pragma once
// Activation handling runs when a window becomes the program's active window:
// at every showing, and when the child clicks a window of the program while
// another of its windows was active. It does not run when the child comes
// back from another program, when a message box closes, or for a disabled
// window. The tracker remembers which of the program's windows was last
// active; only a change of that window is an activation.
//
// The window system's own activation events are not used: they arrive late
// (after the program has shown the next window), and hiding the active window
// makes the system activate some other one. What counts is what the program
// shows and where the child presses the mouse.
class QWidget;

namespace rekenbord {

// Installs the tracker on the application (once).
void installActivationTracker();

// A window of the program became active (the registry calls this when it
// shows one). For the main window, the child window it shows counts.
void noteActivated(QWidget* window);

// The window of the program that was last active.
QWidget* lastActiveWindow();

// A window manager raises and activates whatever window is clicked, disabled
// or not. A disabled window of the program that it activated goes back behind
// (never behind the windows kept at the bottom, the main window) and hands
// the activation to the window the child was using, so that the child is
// never left facing a window that takes no click. The tracker does this for
// every window by itself.
void giveActivationBack(QWidget* disabledWindow);

// Forget the last active window (tests start afresh).
void resetActivation();

} // namespace rekenbord
