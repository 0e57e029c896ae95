#pragma once
#include "exercises/bridge_schemas/bridge_grid.h"

namespace rekenbord {

// frmbrugminx: the grid of the differences 11 .. 19 - 1 .. 9; red where the
// difference goes below ten.
inline const BridgeGridDesign& frmbrugminx()
{
    static const BridgeGridDesign d{
        .name = "frmbrugminx",
        .caption = QStringLiteral("Brug :  schema met min"),
        .heightTw = 7935,
        .bewerking = BridgeGridDesign::Bewerking::Min,
        .eersteKop = 11,
        .uitleg = {QStringLiteral("Klik op de - knoppen en maak de aftrekking op het rooster"),
                   QStringLiteral("glijd met de muis over de uitkomsten en lees hoe de brug gemaakt wordt.")},
    };
    return d;
}

} // namespace rekenbord
