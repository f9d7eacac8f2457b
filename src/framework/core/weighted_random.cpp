/*
 * Draws an index by weight: CalcLookups makes running shares, and BinarySearch finds the first
 * share that is not below a random value. RandomW does both on each call, while
 * PrecalculatedRandomW reuses shares made earlier.
 */
#include "framework/core/weighted_random.h"

#include <numeric>

#include "engine/core/random.h"

namespace MOX {

std::vector<float> WeightedRandom::CalcLookups(const std::vector<float>& weights) {
    const float sum = std::accumulate(weights.begin(), weights.end(), 0.0f);
    std::vector<float> lookups(weights.size());
    float total = 0;
    // Weights 1, 3 and 4 give 0.125, 0.5 and 1.
    for (std::size_t i = 0; i < weights.size(); ++i) lookups[i] = total += weights[i] / sum;
    return lookups;
}

int WeightedRandom::RandomW(const std::vector<float>& weights) { return PrecalculatedRandomW(CalcLookups(weights)); }

int WeightedRandom::PrecalculatedRandomW(const std::vector<float>& lookups) {
    if (lookups.empty()) return -1;
    return BinarySearch(engine::Random::Value(), lookups);
}

// The lookups must be in ascending order. With 0.125, 0.5 and 1, a needle of 0.3 first moves hi to
// 0, then passes 0.125 and gives index 1.
int WeightedRandom::BinarySearch(float needle, const std::vector<float>& lookups) {
    const int count = int(lookups.size());
    if (count < 2) return 0;
    int lo = 0, hi = count - 1, mid = 0;
    while (lo < hi) {
        mid = (lo + hi) / 2;
        const float at = lookups[std::size_t(mid)];
        if (at < needle)
            lo = mid + 1;
        else if (needle < at)
            hi = mid - 1;
        else
            return mid;
    }
    // The bounds cross only after a step to the left, when mid was the lowest index still open.
    if (lo > hi) return mid;
    // The sums may end just below 1 while a draw can be exactly 1: that is the last index.
    return needle <= lookups[std::size_t(lo)] ? lo : std::min(lo + 1, count - 1);
}

} // namespace MOX
