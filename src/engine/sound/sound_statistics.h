#pragma once

#include <atomic>
#include <cstddef>

namespace engine {

/// What decoding costs, for measuring. The mixer's thread writes it.
struct SoundStatistics {
    /// Since the application started.
    static inline std::atomic<std::size_t> decodedBytes = 0;
    /// The decoded sound that the voices have room for now.
    static inline std::atomic<std::size_t> heldBytes = 0;
};

} // namespace engine
