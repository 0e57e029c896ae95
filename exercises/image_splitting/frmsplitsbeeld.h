#pragma once
#include "exercises/image_splitting/splitsbeeld.h"

namespace rekenbord {

// frmsplitsbeeld: every splitting of 2 to 10 on its number image, without a
// diagram; the line always leaves the first part before it. The window keeps
// what was on screen from one visit to the next. No button opens it.
inline const SplitsbeeldDesign& frmsplitsbeeld()
{
    static const SplitsbeeldDesign d{
        .name = "frmsplitsbeeld",
        .lijn = SplitsbeeldDesign::Lijn::EersteDeel,
        .splitsschema = false,
        .beginBijLaden = false,
        .stopWist = false,
        .lesHoogte = 4455,
        .stopTop = 4800,
    };
    return d;
}

} // namespace rekenbord
