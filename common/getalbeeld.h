#pragma once
// The number image: two rows of five cells, filled column by column from the
// left, the top cell before the bottom one. Place 2c is the top cell of
// column c, place 2c+1 the bottom cell.
#include "common/twips.h"

namespace rekenbord::getalbeeld {

inline constexpr int places = 10;

inline constexpr int column(int place) { return place / 2; }
inline constexpr int row(int place) { return place % 2; } // 0 top, 1 bottom
inline constexpr int place(int column, int row) { return 2 * column + row; }

// Whether place i is filled in the number image of quantity k.
inline constexpr bool filled(int k, int place) { return place >= 0 && place < k; }

// A tienvak: ten places laid out in number-image order, so that showing the
// places 0..k-1 shows the number image of k. A window gives the left of each
// column and the top of each row, as its design has them.
struct Tienvak {
    int left[5];
    int top[2];
    int width;
    int height;
    constexpr Twips at(int place) const { return {left[column(place)], top[row(place)], width, height}; }
};

// The two frames of ten that several windows stack (the upper and the lower
// one): where a figure stands in either frame, and the outlines of the ten
// squares, which the lower frame draws a little differently.
inline constexpr Tienvak figuurplaatsen{{240, 1440, 2640, 3960, 5160}, {720, 1680}, 480, 480};
inline constexpr Tienvak vakkenBoven{{120, 1350, 2580, 3810, 5040}, {600, 1560}, 735, 735};
inline constexpr Tienvak vakkenOnder{{120, 1320, 2520, 3840, 5040}, {600, 1560}, 735, 735};

} // namespace rekenbord::getalbeeld
