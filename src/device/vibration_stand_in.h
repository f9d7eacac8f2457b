#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace device {

/// Plays the vibration plug-in. A desktop has no motor, so it only notes what it is asked for, the latest few.
class VibrationStandIn {
public:
    /// Milliseconds: one for a plain vibration, several for a pattern, none for a stop.
    using Request = std::vector<std::int64_t>;
    /// Every tap of a button vibrates: a game played for hours must not keep them all.
    static constexpr std::size_t kKeptRequests = 64;

    static void Install();
    static const std::vector<Request>& Requests();
};

} // namespace device
