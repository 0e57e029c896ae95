/*
 * Gives the program one random source: a 64-bit Mersenne Twister seeded from the device at first
 * use, or, while a test script is set, that script's values in turn, clamped into [0, 1). Every
 * integer draw scales one nextRandom value.
 */
#include "common/random.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <random>

namespace rekenbord {
namespace {

std::mt19937_64& engine()
{
    static std::mt19937_64 e{std::random_device{}()};
    return e;
}

struct Script {
    std::vector<double> values;
    std::size_t next = 0;
};

Script& script()
{
    static Script s;
    return s;
}

int scaled(double r, int n)
{
    // r < 1 always, so the product stays below n; clamp guards a rounding edge.
    return std::clamp(int(std::floor(r * n)), 0, std::max(0, n - 1));
}

} // namespace

double nextRandom()
{
    Script& s = script();
    if (!s.values.empty()) {
        // Once past the end, next stops at size, so the last value repeats: {0.2, 0.7} gives 0.2,
        // 0.7, 0.7.
        double v = s.values[std::min(s.next, s.values.size() - 1)];
        if (s.next < s.values.size())
            ++s.next;
        return std::clamp(v, 0.0, std::nextafter(1.0, 0.0));
    }
    return std::uniform_real_distribution<double>(0.0, 1.0)(engine());
}

void reseed()
{
    auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    engine().seed(static_cast<std::uint64_t>(ticks));
}

int trekgetal(int n) { return scaled(nextRandom(), n) + 1; }

int trekgetal0(int n) { return scaled(nextRandom(), n); }

int totaan(int n)
{
    reseed();
    // With n = 5 the draw covers 0..3, giving 1..4, so n itself never comes.
    return scaled(nextRandom(), n - 1) + 1;
}

void scriptRandom(std::vector<double> values)
{
    script() = Script{std::move(values), 0};
}

} // namespace rekenbord
