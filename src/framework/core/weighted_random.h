#pragma once

#include <vector>

namespace MOX {

/// Picks an index with a chance in proportion to its weight.
class WeightedRandom {
public:
    /// Entry i is the share of the weights 0 to i in them all. The weights must have a positive sum.
    static std::vector<float> CalcLookups(const std::vector<float>& weights);
    static int RandomW(const std::vector<float>& weights);
    /// For lookups made once and drawn from often; -1 for none.
    static int PrecalculatedRandomW(const std::vector<float>& lookups);

private:
    static int BinarySearch(float needle, const std::vector<float>& lookups);
};

} // namespace MOX
