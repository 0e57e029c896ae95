#pragma once
// What the splitting windows share.
#include "common/colours.h"
#include "common/getalbeeld.h"
#include "common/twips.h"

namespace rekenbord::splitsen {

// The shades both splitting windows paint with.
inline constexpr Bgr oranje = 0x0080FF;
inline constexpr Bgr lichtgeel = 0x80FFFF;
inline constexpr Bgr lichtgroen = 0x80FF80;
inline constexpr Bgr grijs = 0x808080;

inline constexpr int ballen = 10;

// The balls shpbol(1..10) stand at the places of a number image, so that
// balls 1..n form the getalbeeld of n.
inline constexpr getalbeeld::Tienvak balvak{{600, 1140, 1680, 2220, 2760}, {720, 1320}, 375, 375};

// Ball 0 lies apart in the bottom corner and never shows.
inline constexpr Twips bolPlaats(int k) { return k == 0 ? Twips{0, 6840, 375, 375} : balvak.at(k - 1); }

} // namespace rekenbord::splitsen
