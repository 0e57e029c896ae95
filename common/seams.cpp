/*
 * Each hook is a function-local std::function that starts empty. While a hook is empty, now(),
 * informationBox() and endProgram() act for real. A script function installs a replacement, and
 * passing it an empty function restores the real behaviour.
 */
#include "common/seams.h"

#include <QApplication>
#include <QMessageBox>

namespace rekenbord {
namespace {

std::function<QDateTime()>& clockHook()
{
    static std::function<QDateTime()> h;
    return h;
}

std::function<void(QWidget*, const QString&, const QString&)>& boxHook()
{
    static std::function<void(QWidget*, const QString&, const QString&)> h;
    return h;
}

std::function<void()>& endHook()
{
    static std::function<void()> h;
    return h;
}

} // namespace

// With a scripted clock this returns whatever the script gives, for example the same fixed time on
// every call.
QDateTime now() { return clockHook() ? clockHook()() : QDateTime::currentDateTime(); }

void scriptClock(std::function<QDateTime()> clock) { clockHook() = std::move(clock); }

void informationBox(QWidget* parent, const QString& title, const QString& text)
{
    // The scripted handler gets the same parent, title and text, and no box is built.
    if (boxHook()) {
        boxHook()(parent, title, text);
        return;
    }
    QMessageBox box(QMessageBox::Information, title, text, QMessageBox::Ok, parent);
    box.exec();
}

void scriptMessageBox(std::function<void(QWidget*, const QString&, const QString&)> handler)
{
    boxHook() = std::move(handler);
}

void endProgram()
{
    if (endHook()) {
        endHook()();
        return;
    }
    // quit() is refused while a window declines to close, and ours do.
    for (QWidget* w : QApplication::topLevelWidgets())
        w->hide();
    // Once every top-level window is hidden, exit(0) ends the event loop with code 0.
    QCoreApplication::exit(0);
}

void scriptEndProgram(std::function<void()> handler) { endHook() = std::move(handler); }

} // namespace rekenbord
