#pragma once
#include "exercises/worksheets/werkblad.h"

namespace rekenbord {

// frmtelop: a number from 11 to 19 minus ten; the answer is its units. The
// hint is the units part, E - 0.
inline const Bladsoort& frmtelop()
{
    static const Bladsoort s{
        .name = "frmtelop",
        .caption = QStringLiteral("TE - T = E  (17 - 10 = 7 )"),
        .tovenaar = true,
        .teken = "-",
        .tiental1 = 10,
        .tiental2 = 10,
        .trekregel = trekEenheid,
        .herstelBijLaden = false,
        .laadstappenBijActivering = false,
        .autoWegBijStop = false,
        .kopBovenaan = {4, 13},
    };
    return s;
}

} // namespace rekenbord
