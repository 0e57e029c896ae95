#include "common/focus.h"

#include <QAbstractButton>
#include <QApplication>
#include <QHash>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegion>
#include <QTimer>
#include <memory>

#include "common/widgets.h"

namespace rekenbord {

namespace {

// The windows of the program that keep the rules, and the first control of
// each one's keyboard order.
const char* const keyboardWindow = "rekenbord.toetsenbordvenster";

bool isKeyboardWindow(const QObject* o) { return o->property(keyboardWindow).toBool(); }

QHash<const QWidget*, QPointer<QWidget>>& firstInOrder()
{
    static QHash<const QWidget*, QPointer<QWidget>> controls;
    return controls;
}

QWidget* firstOf(const QWidget* window)
{
    QWidget* first = firstInOrder().value(window);
    return first && window->isAncestorOf(first) ? first : nullptr;
}

// The first control of the window's keyboard order that the child can
// reach takes the focus, if there is one.
bool focusFirst(QWidget* window)
{
    QWidget* first = firstToTakeFocus(window, firstOf(window));
    if (first)
        first->setFocus(Qt::OtherFocusReason);
    return first;
}

// The program window a control lies in.
QWidget* windowOf(QWidget* control)
{
    for (QWidget* p = control->parentWidget(); p; p = p->parentWidget()) {
        if (isKeyboardWindow(p))
            return p;
        if (p->isWindow())
            return nullptr;
    }
    return nullptr;
}

// The controls of a window in the order they are painted: a later one lies in
// front of an earlier one.
void paintOrder(const QWidget* parent, QList<const QWidget*>& out)
{
    for (const QObject* o : parent->children()) {
        if (!o->isWidgetType())
            continue;
        const auto* w = static_cast<const QWidget*>(o);
        if (w->isWindow())
            continue;
        out << w;
        paintOrder(w, out);
    }
}

bool whollyBehind(const QWidget* window, const QWidget* control)
{
    QRegion left(QRect(control->mapTo(window, QPoint()), control->size()));
    QList<const QWidget*> order;
    paintOrder(window, order);
    bool inFront = false;
    for (const QWidget* w : order) {
        if (w == control) {
            inFront = true;
            continue;
        }
        // What the mouse passes through (drawn shapes, lines, the border)
        // covers nothing a click could miss.
        if (!inFront || control->isAncestorOf(w) || w->testAttribute(Qt::WA_TransparentForMouseEvents)
            || !w->isVisibleTo(window))
            continue;
        left -= QRect(w->mapTo(window, QPoint()), w->size());
        if (left.isEmpty())
            return true;
    }
    return false;
}

QWidget* step(QWidget* w, bool forward) { return forward ? w->nextInFocusChain() : w->previousInFocusChain(); }

// The next control after `from` in the keyboard order that a move may give
// the focus (`from` itself included when asked).
QWidget* nextToTakeFocus(QWidget* window, QWidget* from, bool forward, bool includingFrom)
{
    QWidget* start = from ? from : window;
    if (includingFrom && from && canTakeFocus(window, from))
        return from;
    for (QWidget* w = step(start, forward); w && w != start; w = step(w, forward)) {
        if (w != window && window->isAncestorOf(w) && canTakeFocus(window, w))
            return w;
    }
    return nullptr;
}

bool holdsNoControl(const QWidget* window, const QWidget* f) { return !f || f == window || !window->isAncestorOf(f); }

void settle(QWidget* window)
{
    QWidget* f = window->focusWidget();
    if (holdsNoControl(window, f)) {
        // Keys went to the window itself, where they do nothing, until a
        // handler showed or enabled a control the child can reach.
        if (window->isVisible() && window->isEnabled())
            focusFirst(window);
        return;
    }
    if (canHoldFocus(window, f))
        return;
    if (QWidget* next = nextToTakeFocus(window, f, true, false))
        next->setFocus(Qt::TabFocusReason);
    else
        f->clearFocus(); // keys go to the window itself, where they do nothing
}

// Windows whose focused control was hidden or disabled by the handler that
// is running.
QList<QPointer<QWidget>>& unsettled()
{
    static QList<QPointer<QWidget>> windows;
    return windows;
}

void settleAll()
{
    const QList<QPointer<QWidget>> windows = std::exchange(unsettled(), {});
    for (const QPointer<QWidget>& w : windows)
        if (w)
            settle(w);
}

void settleLater(QWidget* window)
{
    if (unsettled().contains(window))
        return;
    if (unsettled().isEmpty())
        QTimer::singleShot(0, qApp, settleAll);
    unsettled() << window;
}

// The control of each window that last had the focus.
QHash<const QWidget*, QPointer<QWidget>>& lastFocused()
{
    static QHash<const QWidget*, QPointer<QWidget>> controls;
    return controls;
}

void noteFocused(QWidget* window, QWidget* control)
{
    if (control && control != window && window->isAncestorOf(control))
        lastFocused().insert(window, control);
}

bool isPushButton(QObject* o)
{
    if (auto* option = qobject_cast<OptionButton*>(o))
        return option->isButtonLike();
    return qobject_cast<QPushButton*>(o);
}

class FocusRules : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        switch (e->type()) {
        case QEvent::Hide:
        case QEvent::HideToParent:
        case QEvent::EnabledChange:
            if (o->isWidgetType()) {
                noteGone(static_cast<QWidget*>(o));
                noteCome(static_cast<QWidget*>(o));
            }
            return false;
        case QEvent::ShowToParent:
            if (o->isWidgetType())
                noteCome(static_cast<QWidget*>(o));
            return false;
        case QEvent::FocusIn:
            if (o->isWidgetType())
                if (QWidget* window = windowOf(static_cast<QWidget*>(o)))
                    noteFocused(window, static_cast<QWidget*>(o));
            return false;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            setKeyboardInUse(false);
            return false;
        case QEvent::KeyPress:
            setKeyboardInUse(true);
            [[fallthrough]];
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
            return o->isWidgetType() && key(static_cast<QWidget*>(o), static_cast<QKeyEvent*>(e));
        default:
            return false;
        }
    }

private:
    // A control hidden or disabled while it, or a control in it, has the
    // focus of its window: the focus moves on once the handler has run.
    static void noteGone(QWidget* control)
    {
        if (isKeyboardWindow(control)) {
            // What had the focus as the window went; disabling it next
            // would take the focus from the control.
            noteFocused(control, control->focusWidget());
            return;
        }
        if (control->isWindow())
            return;
        QWidget* window = windowOf(control);
        if (!window)
            return;
        QWidget* f = window->focusWidget();
        if (f && (f == control || control->isAncestorOf(f)) && !canHoldFocus(window, f))
            settleLater(window);
    }

    // A control shown or enabled while no control of its window holds the
    // focus: once the handler has run, the first control in the keyboard
    // order that the child can reach takes the focus.
    static void noteCome(QWidget* control)
    {
        if (control->isWindow() || isKeyboardWindow(control) || !control->isEnabled())
            return;
        QWidget* window = windowOf(control);
        if (window && window->isVisible() && window->isEnabled() && holdsNoControl(window, window->focusWidget()))
            settleLater(window);
    }

    // A key that found its receiver gone goes on to `to`.
    static void resend(QKeyEvent* e, QWidget* to) { QCoreApplication::sendEvent(to, std::unique_ptr<QEvent>(e->clone()).get()); }

    static bool key(QWidget* receiver, QKeyEvent* e)
    {
        if (isKeyboardWindow(receiver) && unsettled().removeAll(receiver) > 0) {
            // The key came before a control shown a moment ago took the
            // focus: it goes there.
            settle(receiver);
            QWidget* to = receiver->focusWidget();
            if (e->type() == QEvent::ShortcutOverride || !to || to == receiver || !canHoldFocus(receiver, to))
                return false;
            resend(e, to);
            return true;
        }
        QWidget* window = windowOf(receiver);
        if (!window)
            return false;
        if (!canHoldFocus(window, receiver)) {
            // The key came before the handler's end was reached: settle now,
            // and the key goes where the focus is then.
            settle(window);
            QWidget* to = window->focusWidget();
            if (e->type() != QEvent::ShortcutOverride && window->isEnabled())
                resend(e, to && to != receiver ? to : window);
            return true;
        }
        // Return and Enter press a push button as Space does; a text box
        // keeps them for itself.
        const bool enter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
        const bool plain = (e->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
        if (!enter || !plain || !isPushButton(receiver) || !receiver->isEnabled())
            return false;
        if (e->type() == QEvent::ShortcutOverride) {
            e->accept(); // the key is the button's, not a shortcut's
            return true;
        }
        if (e->type() == QEvent::KeyPress && !e->isAutoRepeat())
            static_cast<QAbstractButton*>(receiver)->click();
        return true;
    }
};

} // namespace

void followFocusRules(QWidget* window)
{
    static FocusRules* rules = nullptr;
    if (!rules) {
        rules = new FocusRules(qApp);
        qApp->installEventFilter(rules);
    }
    window->setProperty(keyboardWindow, true);
}

void setFocusOrder(QWidget* window, const QList<QWidget*>& order)
{
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
    if (!order.isEmpty())
        firstInOrder().insert(window, order.first());
}

bool canHoldFocus(const QWidget* window, const QWidget* control)
{
    return control->isVisibleTo(window) && control->isEnabledTo(window);
}

namespace {

bool takesTabFocus(const QWidget* control)
{
    if (control->focusPolicy() & Qt::TabFocus)
        return true;
    // Once an option of a group is chosen, Qt leaves Tab only to the chosen
    // one and the arrow keys to the rest. Here each option is a choice the
    // child makes with Space or Return, and the chosen one may be hidden.
    const auto* option = qobject_cast<const QRadioButton*>(control);
    return option && option->autoExclusive() && (control->focusPolicy() & Qt::ClickFocus);
}

} // namespace

bool canTakeFocus(const QWidget* window, const QWidget* control)
{
    return canHoldFocus(window, control) && takesTabFocus(control) && !whollyBehind(window, control);
}

QWidget* firstToTakeFocus(QWidget* window, QWidget* from) { return nextToTakeFocus(window, from, true, true); }

bool moveFocus(QWidget* window, bool forward)
{
    QWidget* f = window->focusWidget();
    if (f && window->isAncestorOf(f) && !canHoldFocus(window, f)) {
        // Qt moves the focus off a control at once when it is hidden or
        // disabled; what the handler does next decides where it goes.
        settleLater(window);
        return true;
    }
    if (QWidget* next = nextToTakeFocus(window, f, forward, false))
        next->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

void giveFirstFocus(QWidget* window)
{
    if (QWidget* f = window->focusWidget(); f && f != window && canHoldFocus(window, f))
        return;
    if (!focusFirst(window))
        if (QWidget* f = window->focusWidget())
            f->clearFocus();
}

void restoreFocus(QWidget* window)
{
    if (!window->isVisible() || !window->isEnabled())
        return;
    // A handler may have laid another control over the focused one while the
    // window was away: the child could neither see nor click it.
    const auto reachable = [window](QWidget* c) { return c && window->isAncestorOf(c) && canTakeFocus(window, c); };
    if (reachable(window->focusWidget()))
        return;
    if (QWidget* last = lastFocused().value(window); reachable(last))
        last->setFocus(Qt::OtherFocusReason);
    else
        focusFirst(window);
}

void settleFocus(QWidget* window)
{
    unsettled().removeAll(window);
    settle(window);
}

} // namespace rekenbord
