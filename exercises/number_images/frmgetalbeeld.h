#pragma once
#include "exercises/number_images/flash_pick.h"

namespace rekenbord {

// frmgetalbeeld: a number image is flashed; the child picks the same number
// image among the small ones.
inline const FlashDesign& frmgetalbeeld()
{
    static const FlashDesign d{
        .name = "frmgetalbeeld",
        .caption = QStringLiteral("Getalbeeld binnen 10 : kijk, onthoud en kies klik op hetzelfde getalbeeld"),
        .spot = FlashDesign::Spot::NumberImage,
        .answers = FlashDesign::Answers::NumberCards,
        .carWithEveryLevel = false,
        .levelHidesVerdict = false,
        .centreOnLoad = false,
        .logoLeft = 8520,
        .carsFrontToBack = {10, 9, 8, 7, 6, 5},
        .idleCar = false,
        .focus = plainFocusOrder(),
    };
    return d;
}

} // namespace rekenbord
