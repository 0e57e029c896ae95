#pragma once
// Places and sizes are kept in twips, as the windows were designed; this is
// the one place that turns them into pixels.
#include <QRect>
#include <QSize>
#include <QtMath>

namespace rekenbord {

inline constexpr int twipsPerPixel = 15;

// Halves round away from zero, as the design tool did when it snapped to pixels.
inline int px(int twips)
{
    return twips >= 0 ? (twips + twipsPerPixel / 2) / twipsPerPixel
                      : -((-twips + twipsPerPixel / 2) / twipsPerPixel);
}

inline int twipsOf(int pixels) { return pixels * twipsPerPixel; }

// A place in twips: left, top, width, height within the containing window or frame.
struct Twips {
    int left = 0, top = 0, width = 0, height = 0;
    QRect pixels() const { return QRect(px(left), px(top), px(width), px(height)); }
};

inline QSize pxSize(int widthTw, int heightTw) { return QSize(px(widthTw), px(heightTw)); }

} // namespace rekenbord
