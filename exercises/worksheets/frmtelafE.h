#pragma once
#include "exercises/worksheets/werkblad.h"

namespace rekenbord {

// frmtelafE: units from units without borrowing, a - b with b <= a and
// a + b <= 9, so every answer lies from 0 to 7.
inline const Bladsoort& frmtelafE()
{
    static const Bladsoort s{
        .name = "frmtelafE",
        .caption = QStringLiteral("E - E = E ( 8 - 3 = 5 )"),
        .tovenaar = false,
        .teken = "-",
        .tiental1 = 0,
        .tiental2 = 0,
        .trekregel = trekVerschil,
        .herstelBijLaden = true,
        .laadstappenBijActivering = false,
        .autoWegBijStop = true,
        .kopBovenaan = {3},
    };
    return s;
}

} // namespace rekenbord
