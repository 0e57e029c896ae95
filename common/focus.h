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
// - a window shown or enabled again gives the focus back where it was;
// - a control shown or enabled while no control of its window has the focus
//   takes it (or the first the child can reach does), once the handler has
//   run.
// - while the child's last input was a key, the focused control shows the
//   focus mark (widgets.h); a mouse button press hides it.
#include <QList>

class QWidget;

namespace rekenbord {

// Puts a window of the program under the rules (installing them on the
// application, once): its controls, and the window itself, keep them.
void followFocusRules(QWidget* window);

// The window's keyboard order, first to last.
void setFocusOrder(QWidget* window, const QList<QWidget*>& order);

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

// A window shown for the first time: unless its load handling gave the
// focus to a control the child can see, the first such control in the
// keyboard order takes it.
void giveFirstFocus(QWidget* window);

// A window shown or enabled again: unless a control the child can see and
// click has the focus, the control that last had it takes it again (disabling
// the window took it away) if the child can, else the first the child can see
// in the keyboard order.
void restoreFocus(QWidget* window);

// Settles the focus of `window` now, as it would be settled once the running
// handler ends. Tests use it.
void settleFocus(QWidget* window);

} // namespace rekenbord
