#pragma once
#include "exercises/worksheets/werkblad.h"

namespace rekenbord {

// frmtelopTE: units added to a number of one ten and units without crossing
// the next ten, (10 + a) + b with a + b <= 9: answers 12 to 19. Every
// activation centres the window and starts the count at 0 again.
inline const Bladsoort& frmtelopTE()
{
    static const Bladsoort s{
        .name = "frmtelopTE",
        .caption = QStringLiteral("tel bij"),
        .tovenaar = true,
        .teken = "+",
        .tiental1 = 10,
        .tiental2 = 0,
        .trekregel = trekOptelling,
        .herstelBijLaden = false,
        .laadstappenBijActivering = true,
        .autoWegBijStop = false,
        .kopBovenaan = {2, 3, 4, 13, 14},
    };
    return s;
}

} // namespace rekenbord
