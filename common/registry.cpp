/*
 * Keeps two maps by name: one of factories and one of windows already built. window() builds a
 * window on its first request, records it, puts a child-bordered window into the child host, and
 * loads it. Later requests return the same pointer. The free functions act on windows by name
 * through the one shared instance, and the reading ones go through existing(), so they never build
 * a window. clear() deletes top-level windows before the others.
 */
#include "common/registry.h"

#include <QPointer>
#include <QWidget>

#include "common/activation.h"
#include "common/window.h"

namespace rekenbord {

Registry& Registry::instance()
{
    // A function-local static: one registry for the whole run, built on the first call.
    static Registry r;
    return r;
}

void Registry::add(const QString& name, Factory factory) { factories_[name] = std::move(factory); }

// A name counts as known if it has a factory or a window that is already built.
bool Registry::knows(const QString& name) const { return factories_.count(name) || windows_.count(name); }

QStringList Registry::names() const
{
    QStringList n;
    for (const auto& [name, f] : factories_)
        n << name;
    // Factory names come first, and a window is listed only when it has no factory, so each name
    // appears once.
    for (const auto& [name, w] : windows_)
        if (!factories_.count(name))
            n << name;
    return n;
}

QWidget* Registry::window(const QString& name)
{
    if (auto it = windows_.find(name); it != windows_.end())
        return it->second;
    auto f = factories_.find(name);
    if (f == factories_.end())
        qFatal("No window is called %s", qPrintable(name));
    QWidget* w = f->second();
    // The window is recorded before loading, so a load handler that asks for this name gets this
    // window instead of building a second one.
    windows_[name] = w;
    if (auto* win = qobject_cast<Window*>(w)) {
        // With no child host set, a child-bordered window stays top-level.
        if (win->border() == Border::Child && childHost_)
            win->setParent(childHost_);
        win->hide(); // stays hidden until shown, also when its parent shows
        win->ensureLoaded();
    }
    return w;
}

QWidget* Registry::existing(const QString& name) const
{
    auto it = windows_.find(name);
    return it == windows_.end() ? nullptr : it->second;
}

void Registry::clear()
{
    // Child windows go with their host, so take top-level windows only.
    std::map<QString, QPointer<QWidget>> alive;
    for (const auto& [name, w] : windows_)
        alive[name] = w;
    // Deleting a host also deletes its children, and QPointer turns null for each of them, so the
    // second pass deletes only what is left.
    for (auto& [name, w] : alive)
        if (w && w->isWindow())
            delete w.data();
    for (auto& [name, w] : alive)
        if (w)
            delete w.data();
    windows_.clear();
    factories_.clear();
    childHost_ = nullptr;
    resetActivation();
}

void showWindow(const QString& name)
{
    QWidget* w = Registry::instance().window(name);
    w->show();
    w->raise();
    // The top-level window is activated, because a window hosted in the child area is not a window
    // of its own.
    w->window()->activateWindow();
    noteActivated(w);
}

void hideWindow(const QString& name) { hideWindow(Registry::instance().window(name)); }

void hideWindow(QWidget* window) { window->hide(); }

void setWindowEnabled(const QString& name, bool enabled) { Registry::instance().window(name)->setEnabled(enabled); }

bool isWindowShown(const QString& name)
{
    QWidget* w = Registry::instance().existing(name);
    return w && w->isVisible();
}

bool isWindowEnabled(const QString& name)
{
    QWidget* w = Registry::instance().existing(name);
    // A name with no window built yet reads as enabled.
    return !w || !w->testAttribute(Qt::WA_Disabled);
}

} // namespace rekenbord
