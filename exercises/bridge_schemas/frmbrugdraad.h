#pragma once
#include "exercises/bridge_schemas/bead_string.h"

namespace rekenbord {

// frmbrugdraad: a + b across ten. The bird starts over a, hops right to ten,
// then on to the sum.
inline const BeadStringDesign& frmbrugdraad()
{
    static const BeadStringDesign d{
        .name = "frmbrugdraad",
        .caption = QStringLiteral("Over het tiental met plus"),
        .richting = Richting::Rechts,
        .teken = "+",
        .lblmult1 = {1920, 360, 615, 735},
        .cmdstartLeft = 3320,
        .cmdnaar10Left = 6040,
        .cmdverderLeft = 8760,
        .lnetot10 = {3240, 960, 3000, 1320},
        .lneverder10 = {3600, 960, 3840, 1320},
        .lbltot10bLeft = 2640,
        .lblverder10bLeft = 3600,
        .stipVerder10b = {0, 3840, 1560},
        .stipGetal2c = {1, 7800, 600},
        .zittend = "vogel zittend rechts",
        .vliegend = "vogel vliegend rechts",
        .vogelLeft = {0, 480, 1080, 1680, 2280, 2880, 3360, 3960, 4560, 5160, 5640,
                      6240, 6840, 7320, 7920, 8520, 9120, 9600, 10200, 10800, 11280},
    };
    return d;
}

} // namespace rekenbord
