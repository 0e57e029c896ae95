#pragma once
// One random generator for the whole program. Tests replace the source with a
// script of values so every draw can be predicted.
#include <functional>
#include <vector>

namespace rekenbord {

// The next real number in [0, 1).
double nextRandom();

// Reseeds the generator from a high-resolution clock.
void reseed();

// trekgetal: uniform in 1..n (n >= 1); trekgetal0: uniform in 0..n-1.
int trekgetal(int n);
int trekgetal0(int n);

// totaan: reseed, then draw 1..n-1; n itself never comes (n >= 2).
int totaan(int n);

// Test seam: while a script is set, nextRandom() returns its values in turn
// (and reseeding does not disturb them). An exhausted script repeats its last
// value. Pass an empty script to return to the real generator.
void scriptRandom(std::vector<double> values);

} // namespace rekenbord
