#pragma once
#include "exercises/worksheets/werkblad.h"

namespace rekenbord {

// frmtelopEgemengd: units added to units without reaching ten, a + b <= 9:
// answers 2 to 9.
inline const Bladsoort& frmtelopEgemengd()
{
    static const Bladsoort s{
        .name = "frmtelopEgemengd",
        .caption = QStringLiteral("tel eenheden bij"),
        .tovenaar = true,
        .teken = "+",
        .tiental1 = 0,
        .tiental2 = 0,
        .trekregel = trekOptelling,
        .herstelBijLaden = false,
        .laadstappenBijActivering = false,
        .autoWegBijStop = true,
        .kopBovenaan = {3},
    };
    return s;
}

} // namespace rekenbord
