#pragma once

#include <cstdint>

namespace bench {

/// How often the calling thread has used `operator new`.
std::uint64_t AllocationsSoFar();

/// How often the calling thread has taken a mutex, leaving out what it took while `LocksUncounted` was alive.
std::uint64_t LocksSoFar();

/// While alive, the calling thread's mutexes are not counted: the graphics driver's are not the game's.
class LocksUncounted {
public:
    LocksUncounted();
    ~LocksUncounted();
    LocksUncounted(const LocksUncounted&) = delete;
    LocksUncounted& operator=(const LocksUncounted&) = delete;
};

} // namespace bench
