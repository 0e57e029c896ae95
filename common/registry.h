#pragma once
// Windows meet only through the registry: they show, hide, enable and disable
// one another by name. The registry creates each window on first use (which
// runs its load handling) and keeps it until the program ends.
#include <QString>
#include <QStringList>
#include <functional>
#include <map>

class QWidget;

namespace rekenbord {

class Registry {
public:
    using Factory = std::function<QWidget*()>;

    static Registry& instance();

    void add(const QString& name, Factory factory);
    bool knows(const QString& name) const;
    QStringList names() const;

    // The window, created (and loaded) on first use. An unknown name is a
    // programming error and stops the program.
    QWidget* window(const QString& name);
    // The window if it has been created, else nullptr.
    QWidget* existing(const QString& name) const;

    // Where child windows live (the main window's inner area).
    void setChildHost(QWidget* host) { childHost_ = host; }
    QWidget* childHost() const { return childHost_; }

    // Destroys every window and forgets the factories (tests start afresh).
    void clear();

private:
    std::map<QString, Factory> factories_;
    std::map<QString, QWidget*> windows_;
    QWidget* childHost_ = nullptr;
};

// What windows do to one another.
void showWindow(const QString& name);    // show (modeless), bring to the front, activate
void hideWindow(const QString& name);
void setWindowEnabled(const QString& name, bool enabled);
// Reading does not create the window: one not created yet is neither shown
// nor disabled.
bool isWindowShown(const QString& name);
bool isWindowEnabled(const QString& name);

void hideWindow(QWidget* window);

} // namespace rekenbord
