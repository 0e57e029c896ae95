#pragma once
#include "exercises/number_images/flash_pick.h"

namespace rekenbord {

// frmgetalbeeldcijfer: a digit is flashed; the child picks its number image.
inline const FlashDesign& frmgetalbeeldcijfer()
{
    static const FlashDesign d{
        .name = "frmgetalbeeldcijfer",
        .caption = QStringLiteral("Cijfer koppelen aan een getalbeeld "),
        .spot = FlashDesign::Spot::Digit,
        .answers = FlashDesign::Answers::NumberCards,
        .carWithEveryLevel = false,
        .levelHidesVerdict = true,
        .centreOnLoad = true,
        .logoLeft = 8400,
        .carsFrontToBack = {10, 9, 8, 7, 6, 5},
        .idleCar = false,
        .focus = plainFocusOrder(),
    };
    return d;
}

} // namespace rekenbord
