#pragma once
#include "exercises/bridge_schemas/bridge_grid.h"

namespace rekenbord {

// frmbrugplus: the grid of the sums 1 .. 9 + 1 .. 9; red where the sum goes
// over ten.
inline const BridgeGridDesign& frmbrugplus()
{
    static const BridgeGridDesign d{
        .name = "frmbrugplus",
        .caption = QStringLiteral("Brug : schema met plus "),
        .heightTw = 7905,
        .bewerking = BridgeGridDesign::Bewerking::Plus,
        .eersteKop = 1,
        .uitleg = {QStringLiteral("Klik op de + knoppen en maak de som op het rooster"),
                   QStringLiteral("glijd met de muis over de sommen en lees hoe de brug gemaakt wordt.")},
    };
    return d;
}

} // namespace rekenbord
