#pragma once

#include <string>

namespace engine {

enum class Reachability { None, Mobile, WiFi };

/// How the device is connected, and whom requests may talk to. A change holds for the requests made after it.
struct Network {
    static Network& Current();
    static bool IsReachable() { return Current().reachability != Reachability::None; }

    Reachability reachability = Reachability::WiFi;
    /// For runs whose frames are not paced by a display. Only this machine can be reached; and while a request is
    /// under way each frame waits a moment for it, or its time-out would pass before any server could answer.
    bool loopbackOnly = false;
    /// Certificates in PEM form, trusted beside the system's.
    std::string extraAuthorities;
};

} // namespace engine
