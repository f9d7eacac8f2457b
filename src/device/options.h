#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/net/network.h"

namespace device {

enum class Platform { Android, IOS, Linux, Windows, MacOS, Editor };

/// The device to play, as the command line describes it.
struct Options {
    Platform platform = Platform::Android;
    int width = 1280, height = 720;
    std::string language = "English";
    engine::Reachability network = engine::Reachability::WiFi;
    /// Empty for the user's data folder.
    std::string dataFolder;
    /// Empty for the game's own first scene.
    std::string scene;
    std::optional<std::uint64_t> seed;
    bool help = false;
};

class BadOption : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Throws `BadOption`.
Options ParseOptions(std::span<const char* const> arguments);
std::string Usage(std::string_view program);

} // namespace device
