#include "exercises/subtraction/stippentabel.h"

namespace rekenbord::stippen {

namespace {

// Consecutive numbers share a start, and the number taken rises by one from
// number to number.
struct Reeks {
    int eerste;   // the first number of the run
    int laatste;  // its last
    int start;
    int eersteAf; // what the first number takes
};

// No start of 3. The start 8 runs 8 - 0 .. 8 - 6 and then comes as 8 - 8
// under number 36: 8 - 7 is not in the table.
constexpr Reeks tabel[] = {
    {0, 0, 1, 1},
    {1, 2, 2, 1},
    {3, 7, 4, 0},
    {8, 13, 5, 0},
    {14, 20, 6, 0},
    {21, 28, 7, 0},
    {29, 35, 8, 0},
    {36, 36, 8, 8},
    {37, 46, 9, 0},
    {47, 57, 10, 0},
};

} // namespace

std::optional<Stippensom> stippensom(int nummer)
{
    for (const Reeks& r : tabel) {
        if (nummer >= r.eerste && nummer <= r.laatste) {
            const int af = r.eersteAf + (nummer - r.eerste);
            return Stippensom{r.start, af, r.start - af};
        }
    }
    return std::nullopt;
}

} // namespace rekenbord::stippen
