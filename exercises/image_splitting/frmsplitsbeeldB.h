#pragma once
#include "exercises/image_splitting/splitsbeeld.h"

namespace rekenbord {

// frmsplitsbeeldB: every splitting of 2 to 10 on its number image, with the
// parts written in a split diagram under the number. For an odd number the
// line always runs straight, after the even part. Each visit starts empty.
inline const SplitsbeeldDesign& frmsplitsbeeldB()
{
    static const SplitsbeeldDesign d{
        .name = "frmsplitsbeeldB",
        .lijn = SplitsbeeldDesign::Lijn::EvenDeel,
        .splitsschema = true,
        .beginBijLaden = true,
        .stopWist = true,
        .lesHoogte = 4935,
        .stopTop = 5040,
    };
    return d;
}

} // namespace rekenbord
