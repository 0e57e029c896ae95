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
#include "common/window.h"

namespace rekenbord {

namespace {

// The program window a control lies in.
Window* windowOf(QWidget* control)
{
    for (QWidget* p = control->parentWidget(); p; p = p->parentWidget()) {
        if (auto* w = qobject_cast<Window*>(p))
            return w;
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

void settle(Window* window)
{
    QWidget* f = window->focusWidget();
    if (!f || !window->isAncestorOf(f) || canHoldFocus(window, f))
        return;
    if (QWidget* next = nextToTakeFocus(window, f, true, false))
        next->setFocus(Qt::TabFocusReason);
    else
        f->clearFocus(); // keys go to the window itself, where they do nothing
}

// Windows whose focused control was hidden or disabled by the handler that
// is running.
QList<QPointer<Window>>& unsettled()
{
    static QList<QPointer<Window>> windows;
    return windows;
}

void settleAll()
{
    const QList<QPointer<Window>> windows = std::exchange(unsettled(), {});
    for (const QPointer<Window>& w : windows)
        if (w)
            settle(w);
}

void settleLater(Window* window)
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
            if (o->isWidgetType())
                noteGone(static_cast<QWidget*>(o));
            return false;
        case QEvent::FocusIn:
            if (o->isWidgetType())
                if (Window* window = windowOf(static_cast<QWidget*>(o)))
                    noteFocused(window, static_cast<QWidget*>(o));
            return false;
        case QEvent::KeyPress:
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
        if (control->isWindow()) {
            // What had the focus as the window went; disabling it next
            // would take the focus from the control.
            if (qobject_cast<Window*>(control))
                noteFocused(control, control->focusWidget());
            return;
        }
        Window* window = windowOf(control);
        if (!window)
            return;
        QWidget* f = window->focusWidget();
        if (f && (f == control || control->isAncestorOf(f)) && !canHoldFocus(window, f))
            settleLater(window);
    }

    static bool key(QWidget* receiver, QKeyEvent* e)
    {
        Window* window = windowOf(receiver);
        if (!window)
            return false;
        if (!canHoldFocus(window, receiver)) {
            // The key came before the handler's end was reached: settle now,
            // and the key goes where the focus is then.
            settle(window);
            QWidget* to = window->focusWidget();
            if (e->type() != QEvent::ShortcutOverride && window->isEnabled())
                QCoreApplication::sendEvent(to && to != receiver ? to : window, std::unique_ptr<QEvent>(e->clone()).get());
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

void installFocusRules()
{
    static FocusRules* rules = nullptr;
    if (!rules) {
        rules = new FocusRules(qApp);
        qApp->installEventFilter(rules);
    }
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
        if (auto* w = qobject_cast<Window*>(window))
            settleLater(w);
        return true;
    }
    if (QWidget* next = nextToTakeFocus(window, f, forward, false))
        next->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

void restoreFocus(QWidget* window, QWidget* first)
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
    else if (QWidget* to = firstToTakeFocus(window, first))
        to->setFocus(Qt::OtherFocusReason);
}

void settleFocus(QWidget* window)
{
    if (auto* w = qobject_cast<Window*>(window)) {
        unsettled().removeAll(w);
        settle(w);
    }
}

} // namespace rekenbord
