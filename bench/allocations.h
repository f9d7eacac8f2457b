#pragma once

#include <cstdint>

namespace bench {

/// How often the calling thread has used `operator new`.
std::uint64_t AllocationsSoFar();

} // namespace bench
