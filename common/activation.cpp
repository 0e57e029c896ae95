#include "common/activation.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>

#include "common/registry.h"
#include "common/window.h"

namespace rekenbord {
namespace {

QPointer<QWidget>& last()
{
    static QPointer<QWidget> w;
    return w;
}

// The main window stands for the child window it holds, if one is on screen.
QWidget* resolve(QWidget* w)
{
    QWidget* host = Registry::instance().childHost();
    if (host && w == host->window()) {
        for (QObject* o : host->children()) {
            auto* child = qobject_cast<Window*>(o);
            if (child && child->isVisible())
                return child;
        }
    }
    return w;
}

bool enabledHere(QWidget* w)
{
    // A child window shown by another window counts on its own; the window
    // system only activates what the child can use.
    return !w->testAttribute(Qt::WA_Disabled);
}

class Tracker : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::WindowActivate && o->isWidgetType()) {
            auto* w = static_cast<QWidget*>(o);
            if (w->isWindow() && w->isEnabled() && isProgramWindow(w))
                noteActivated(w);
        }
        return false;
    }

private:
    static bool isProgramWindow(QWidget* w)
    {
        if (qobject_cast<Window*>(w))
            return true;
        QWidget* host = Registry::instance().childHost();
        return host && w == host->window();
    }
};

} // namespace

void installActivationTracker()
{
    static Tracker* tracker = nullptr;
    if (!tracker) {
        tracker = new Tracker(qApp);
        qApp->installEventFilter(tracker);
    }
}

void noteActivated(QWidget* window)
{
    QWidget* target = resolve(window);
    if (!target || target == last() || !enabledHere(target))
        return;
    last() = target;
    if (auto* w = qobject_cast<Window*>(target))
        w->runActivation();
}

QWidget* lastActiveWindow() { return last(); }

void resetActivation() { last() = nullptr; }

} // namespace rekenbord
