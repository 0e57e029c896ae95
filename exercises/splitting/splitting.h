#pragma once
// What the splitting windows share.
#include "common/twips.h"

namespace rekenbord::splitsen {

// The balls of the splitting windows: ball k = 1..10 lies in column
// (k - 1) / 2, odd k on top and even k below, so that balls 1..n form the
// getalbeeld of n. Ball 0 lies apart in the bottom corner and never shows.
inline constexpr Twips bolPlaats(int k)
{
    if (k == 0)
        return {0, 6840, 375, 375};
    return {600 + 540 * ((k - 1) / 2), k % 2 == 1 ? 720 : 1320, 375, 375};
}

inline constexpr int ballen = 10;

} // namespace rekenbord::splitsen
