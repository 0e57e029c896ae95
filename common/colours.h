#pragma once
// Colours stay in the designer's 0x00BBGGRR form in every window; this is the
// one place that turns them into QColor.
#include <QColor>
#include <cstdint>

namespace rekenbord {

using Bgr = std::uint32_t;

inline QColor colour(Bgr bbggrr)
{
    return QColor(int(bbggrr & 0xFF), int((bbggrr >> 8) & 0xFF), int((bbggrr >> 16) & 0xFF));
}

inline Bgr bgrOf(const QColor& c)
{
    return Bgr(c.red()) | (Bgr(c.green()) << 8) | (Bgr(c.blue()) << 16);
}

// The system colours the windows refer to.
QColor buttonFace();
QColor windowBackground();
QColor windowText();
QColor buttonText();

// The plain colours the windows name most.
inline constexpr Bgr wit = 0xFFFFFF;
inline constexpr Bgr zwart = 0x000000;
inline constexpr Bgr rood = 0x0000FF;
inline constexpr Bgr groen = 0x00FF00;
inline constexpr Bgr blauw = 0xFF0000;
inline constexpr Bgr geel = 0x00FFFF;

// Right and wrong as most windows show them.
inline constexpr Bgr kleurjuist = 0x00FF00;
inline constexpr Bgr kleurfout = 0x0000FF;

} // namespace rekenbord
