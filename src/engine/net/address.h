#pragma once

#include <optional>
#include <string>

namespace engine {

/// An absolute http or https address, read by the same parser that will fetch it.
struct Address {
    static std::optional<Address> Parse(const std::string& url);

    bool isSecure = false;
    /// Told from its spelling alone: no name is looked up.
    bool isLoopback = false;
};

} // namespace engine
