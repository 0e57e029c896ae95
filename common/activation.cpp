#include "common/activation.h"

#include <QApplication>
#include <QEvent>
#include <QMainWindow>
#include <QPointer>
#include <QWindow>

#include "common/window.h"

namespace rekenbord {
namespace {

QPointer<QWidget>& last()
{
    static QPointer<QWidget> w;
    return w;
}

// The main window holds the child windows; it is the program's one
// QMainWindow.
bool isChildWindow(const Window* w) { return w->border() == Border::Child; }

// The program window a widget belongs to: a free window, a child window of
// the main window, or the main window itself where no child window is shown.
QWidget* programWindowOf(QWidget* w)
{
    for (QWidget* p = w; p; p = p->parentWidget()) {
        if (auto* win = qobject_cast<Window*>(p); win && (win->isWindow() || isChildWindow(win)))
            return win;
        if (p->isWindow())
            return qobject_cast<QMainWindow*>(p) ? p : nullptr;
    }
    return nullptr;
}

// The main window stands for the child window it holds, if one is on screen.
QWidget* resolve(QWidget* w)
{
    if (qobject_cast<QMainWindow*>(w)) {
        for (Window* child : w->findChildren<Window*>())
            if (isChildWindow(child) && child->isVisible())
                return child;
    }
    return w;
}

// The window system's last focus window that belonged to an enabled window.
QPointer<QWindow>& lastEnabledFocus()
{
    static QPointer<QWindow> w;
    return w;
}

QWidget* widgetOf(const QWindow* handle)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->windowHandle() == handle)
            return w;
    return nullptr;
}

class Tracker : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if ((e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonDblClick) && o->isWidgetType()) {
            QWidget* w = programWindowOf(static_cast<QWidget*>(o));
            // A disabled window takes no click, so it cannot become active.
            if (w && w->isEnabled() && w->window()->isEnabled())
                noteActivated(w);
        }
        // A hidden window is no longer active: showing it again activates it.
        if (e->type() == QEvent::Hide && o == last())
            last() = nullptr;
        // Put off until the activation has been told everywhere.
        if (e->type() == QEvent::ActivationChange && o->isWidgetType()) {
            auto* w = static_cast<QWidget*>(o);
            if (w->isWindow() && !w->isEnabled() && w->isActiveWindow())
                QMetaObject::invokeMethod(w, [w] { giveActivationBack(w); }, Qt::QueuedConnection);
        }
        return false;
    }
};

} // namespace

void installActivationTracker()
{
    static Tracker* tracker = nullptr;
    if (!tracker) {
        tracker = new Tracker(qApp);
        qApp->installEventFilter(tracker);
        QObject::connect(qGuiApp, &QGuiApplication::focusWindowChanged, tracker, [](QWindow* handle) {
            if (QWidget* w = handle ? widgetOf(handle) : nullptr; w && w->isEnabled())
                lastEnabledFocus() = handle;
        });
    }
}

void noteActivated(QWidget* window)
{
    QWidget* target = resolve(window);
    if (!target || target == last() || target->testAttribute(Qt::WA_Disabled))
        return;
    last() = target;
    if (auto* w = qobject_cast<Window*>(target))
        w->runActivation();
}

QWidget* lastActiveWindow() { return last(); }

void giveActivationBack(QWidget* window)
{
    if (window->isEnabled() || !window->isActiveWindow())
        return;
    // Lowered too, for a window manager that keeps no layers; what is kept
    // below every window (the main window) goes below it again.
    window->lower();
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != window && w->isVisible() && w->windowFlags().testFlag(Qt::WindowStaysOnBottomHint))
            w->lower();
    QWindow* back = lastEnabledFocus();
    if (!back || !back->isVisible() || back == window->windowHandle()) {
        // That window is gone: the one the program showed or the child clicked last.
        QWidget* w = last() ? last()->window() : nullptr;
        back = w && w != window && w->isVisible() ? w->windowHandle() : nullptr;
    }
    if (back)
        back->requestActivate();
}

void resetActivation() { last() = nullptr; }

} // namespace rekenbord
