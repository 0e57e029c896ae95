/*
 * Reads the system colours the windows use from the application's current palette on each call, so
 * palette changes show at once.
 */
#include "common/colours.h"

#include <QApplication>
#include <QPalette>

namespace rekenbord {

QColor buttonFace() { return QApplication::palette().color(QPalette::Button); }
QColor windowBackground() { return QApplication::palette().color(QPalette::Base); }
QColor windowText() { return QApplication::palette().color(QPalette::WindowText); }
QColor buttonText() { return QApplication::palette().color(QPalette::ButtonText); }

} // namespace rekenbord
