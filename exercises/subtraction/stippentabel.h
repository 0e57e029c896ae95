#pragma once
// The fixed table of the dot problems of frmminpunt: start - taken = left,
// shown as the number image of the start, dots for what is left and empty
// circles for what was taken.
#include <optional>

namespace rekenbord::stippen {

struct Stippensom {
    int start;
    int af;   // taken
    int over; // left
};

// The problems are numbered 0 .. aantal - 1; the start button draws one.
inline constexpr int aantal = 58;

// The problem under `nummer`, or nothing for a number outside the table.
std::optional<Stippensom> stippensom(int nummer);

} // namespace rekenbord::stippen
