/*
 * Derives whole numbers and fractions from one 64-bit counter, so the order of the calls decides
 * what each one gets.
 */
#include "engine/core/random.h"

#include <cstdlib>

namespace engine {

int Dice::Range(int first, int last) {
    // In 64 bits the difference of any two ints fits. For 5 and 2 the span is -3, the step 0 to 2,
    // and the result 5, 4 or 3.
    const std::int64_t span = std::int64_t(last) - first;
    if (span == 0) return first;
    const auto step = std::int64_t(Bits() % std::uint64_t(std::abs(span)));
    return int(span > 0 ? first + step : first - step);
}

float Dice::Value() {
    constexpr std::uint64_t kLargest = (1 << 24) - 1; // as many as a float tells apart
    return float(Bits() & kLargest) / float(kLargest);
}

// SplitMix64: a counter, scrambled.
std::uint64_t Dice::Bits() {
    std::uint64_t bits = _state += 0x9E3779B97F4A7C15;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    return bits ^ (bits >> 31);
}

} // namespace engine
