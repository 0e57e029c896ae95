#pragma once
#include "exercises/bridge_schemas/bead_string.h"

namespace rekenbord {

// frmbrugdraadmin: m - b across ten. The bird starts over m, hops left to
// ten, then on to the difference; the button of the first hop lies on the
// right, where the bird comes from.
inline const BeadStringDesign& frmbrugdraadmin()
{
    static const BeadStringDesign d{
        .name = "frmbrugdraadmin",
        .caption = QStringLiteral("Over het tiental met min"),
        .richting = Richting::Links,
        .teken = "-",
        .lblmult1 = {1680, 360, 855, 735},
        .cmdstartLeft = 3280,
        .cmdnaar10Left = 8640,
        .cmdverderLeft = 5960,
        .lnetot10 = {3120, 960, 2880, 1320},
        .lneverder10 = {3480, 960, 3720, 1320},
        .lbltot10bLeft = 2520,
        .lblverder10bLeft = 3480,
        .stipVerder10b = {2, 3720, 1560},
        .stipGetal2c = {1, 7680, 600},
        .zittend = "vogel zittend links",
        .vliegend = "vogel vliegend links",
        .vogelLeft = {0, 480, 1080, 1560, 2160, 2760, 3360, 3840, 4440, 5040, 5640,
                      6120, 6720, 7320, 7800, 8520, 9000, 9600, 10080, 10680, 11280},
    };
    return d;
}

} // namespace rekenbord
