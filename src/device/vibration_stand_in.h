#pragma once

#include <cstdint>
#include <vector>

namespace device {

/// Plays the vibration plug-in. A desktop has no motor, so it only notes what it is asked for.
class VibrationStandIn {
public:
    /// Milliseconds: one for a plain vibration, several for a pattern, none for a stop.
    using Request = std::vector<std::int64_t>;

    static void Install();
    static const std::vector<Request>& Requests();
};

} // namespace device
