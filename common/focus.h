#pragma once
// The keyboard rules of every window. A child presses Space, Return, Tab and
// digits at whatever has the focus, so:
// - only a control on screen and enabled holds the focus or takes a key; one
//   a handler hides or disables gives it on, to the next such control in the
//   window's keyboard order (or to the window itself), decided once the
//   handler has run, so that what it shows or enables again counts;
// - a control lying wholly behind another never takes the focus by a move
//   (the child could neither see nor click it);
// - Return and Enter press a focused push button, as Space does;
// - a window shown or enabled again gives the focus back where it was.
class QWidget;

namespace rekenbord {

// Installs the rules on the application (once); every window does it.
void installFocusRules();

// Whether `control` of `window` may hold the focus: it is on screen there and
// enabled.
bool canHoldFocus(const QWidget* window, const QWidget* control);

// Whether a move may give `control` the focus: it may hold it, takes the focus
// by the keyboard, and is not wholly covered by a control in front of it.
bool canTakeFocus(const QWidget* window, const QWidget* control);

// The first control, from `from` on in the keyboard order (from the start
// when `from` is null), that a move may give the focus; nullptr if none.
QWidget* firstToTakeFocus(QWidget* window, QWidget* from);

// Tab and Shift+Tab, and Qt's own moves off a control being hidden or
// disabled: a window's focusNextPrevChild.
bool moveFocus(QWidget* window, bool forward);

// A window shown or enabled again: unless a control the child can see and
// click has the focus, the control that last had it takes it again (disabling
// the window took it away) if the child can, else the first the child can see
// from `first` on.
void restoreFocus(QWidget* window, QWidget* first);

// Settles the focus of `window` now, as it would be settled once the running
// handler ends. Tests use it.
void settleFocus(QWidget* window);

} // namespace rekenbord
