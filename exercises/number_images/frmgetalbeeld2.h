/*
 * Describes the window that flashes a number image and takes the answer as a digit. Compared with
 * the plain-order windows, each level shows its car at once and a new level clears an old verdict.
 * The cars are in a different order with the idle car behind them, and the focus list names that
 * idle car.
 */
#pragma once
#include "exercises/number_images/flash_pick.h"

namespace rekenbord {

// frmgetalbeeld2: a number image is flashed; the child picks its number.
inline const FlashDesign& frmgetalbeeld2()
{
    static const FlashDesign d{
        .name = "frmgetalbeeld2",
        .caption = QStringLiteral("Getalbeeld binnen 10 : kijk, onthoud en kies klik op juiste cijfer of getal"),
        .spot = FlashDesign::Spot::NumberImage,
        .answers = FlashDesign::Answers::Digits,
        .carWithEveryLevel = true,
        .levelHidesVerdict = true,
        .centreOnLoad = false,
        .logoLeft = 8400,
        .carsFrontToBack = {5, 7, 8, 9, 10, 6},
        .idleCar = true,
        .focus = {"cmdstart10", "cmdstart9", "cmdstart8", "cmdstart7", "cmdstart6", "cmdstart5", "cmdstop2",
                  "cmdnieuw", "cmdbeeld9", "cmdbeeld8", "cmdbeeld7", "cmdbeeld6", "cmdbeeld5", "cmdbeeld4",
                  "cmdbeeld3", "cmdbeeld2", "cmdbeeld1", "cmdbeeld10", "cmdstop1", "cmdnieuw6", "cmdnieuw10",
                  "cmdnieuw9", "cmdnieuw8", "cmdnieuw7", "cmdnieuw5"},
    };
    return d;
}

} // namespace rekenbord
