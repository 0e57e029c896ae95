/*
 * Supplies the fixed design of the taking-away equalizing exercise as one function-local constant,
 * built on the first call; every caller gets a reference to that same object.
 */
#pragma once
#include "exercises/equalizing/gelijkmaken.h"

namespace rekenbord {

// frmmingelijk: make the two number images equal by taking away from the
// larger one.
inline const GelijkmaakDesign& frmmingelijk()
{
    // Designated initializers must follow the member order of GelijkmaakDesign; members left out
    // keep their default values.
    static const GelijkmaakDesign d{
        .name = "frmmingelijk",
        .heightTw = 8040,
        .bewerking = GelijkmaakDesign::Bewerking::Min,
        .teken = "-",
        .labelkleur = 0x800000,
        .nieuw = {6240, 3360},
        .start = {8160, 3360},
        .stop = {10080, 3360},
        .links8 = 5010,
        .links9boven = 5640,
        .image1Top = 4440,
        .opdracht = {QStringLiteral(" door het grootste getal "), QStringLiteral(" kleiner te maken ")},
        .vraag = QStringLiteral("hoeveel aftrekken?"),
        .startWistVakken = true,
        .startVerbergtRijenAltijd = true,
        .stopZetKleurTerug = false,
        .startEnNieuwAchteraan = false,
    };
    return d;
}

} // namespace rekenbord
