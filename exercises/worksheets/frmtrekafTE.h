#pragma once
#include "exercises/worksheets/werkblad.h"

namespace rekenbord {

// frmtrekafTE: units taken from a number of one ten and units without
// crossing the ten, (10 + a) - b with b <= a and a + b <= 9: answers 10 to 17.
inline const Bladsoort& frmtrekafTE()
{
    static const Bladsoort s{
        .name = "frmtrekafTE",
        .caption = QStringLiteral("TE - E = TE   (16 - 4 = 12 )"),
        .tovenaar = false,
        .teken = "-",
        .tiental1 = 10,
        .tiental2 = 0,
        .trekregel = trekVerschil,
        .herstelBijLaden = false,
        .laadstappenBijActivering = false,
        .autoWegBijStop = false,
        .kopBovenaan = {2, 3, 4, 13, 14},
    };
    return s;
}

} // namespace rekenbord
