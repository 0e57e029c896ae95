/*
 * Describes the adding variant of the equalizing exercise, where the smaller number is made
 * larger. It is built as one static design table. START and Nieuw are stacked behind the upper
 * arrow and come first in the keyboard order. STOP puts the label colour back.
 */
#pragma once
#include "exercises/equalizing/gelijkmaken.h"

namespace rekenbord {

// frmplusgelijk: make the two number images equal by adding to the smaller
// one.
inline const GelijkmaakDesign& frmplusgelijk()
{
    // This is a function-local static because Gelijkmaken keeps only a reference to the design, so
    // the table must outlive every window built from it.
    static const GelijkmaakDesign d{
        .name = "frmplusgelijk",
        .heightTw = 7935,
        .bewerking = GelijkmaakDesign::Bewerking::Plus,
        .teken = "+",
        .labelkleur = 0xFF8080,
        .nieuw = {6360, 3240},
        .start = {8280, 3240},
        .stop = {10200, 3240},
        .links8 = 5040,
        .links9boven = 5625,
        .image1Top = 4320,
        .opdracht = {QStringLiteral(" door het kleinste getal "), QStringLiteral(" groter te maken ")},
        .vraag = QStringLiteral("hoeveel bij tellen?"),
        .startWistVakken = false,
        .startVerbergtRijenAltijd = false,
        .stopZetKleurTerug = true,
        .startEnNieuwAchteraan = true,
    };
    return d;
}

} // namespace rekenbord
