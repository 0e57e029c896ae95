#pragma once
// The program's contacts with the world outside the windows: the clock, the
// message box and the end of the run. Tests replace each with a script.
#include <QDateTime>
#include <QString>
#include <functional>

class QWidget;

namespace rekenbord {

// The current date and time.
QDateTime now();
void scriptClock(std::function<QDateTime()> clock); // empty function: the real clock

// A modal message box with the information icon and an OK button.
void informationBox(QWidget* parent, const QString& title, const QString& text);
// While a handler is set, it answers the message box instead of a child.
void scriptMessageBox(std::function<void(QWidget* parent, const QString& title, const QString& text)> handler);

// Ends the run at once, whatever windows are on screen.
void endProgram();
void scriptEndProgram(std::function<void()> handler);

} // namespace rekenbord
