#pragma once

#include <functional>
#include <span>
#include <string_view>

namespace bench {

/// Called before each frame; its time counts as the frame's.
using EachFrame = std::function<void(int frame)>;

/// A scene, and what goes on in it while it is measured.
struct Case {
    std::string_view name, scene;
    /// Called after the scene's first frame. None for a scene that is left to itself.
    EachFrame (*stage)() = nullptr;
    /// For a case with figures of its own: starts the game, measures and prints.
    void (*measure)() = nullptr;
    /// Where the game starts, when the scene is reached by playing: by `script`, in the player's commands, one a
    /// line. Its last command sets off the load that is measured.
    std::string_view from = {}, script = {};
    /// The switches of the ads' stand-in, for a case that asks for its own.
    const char* ads = nullptr;
};

/// One opaque sprite that fills the screen: the yardstick of the machine's speed.
inline constexpr Case kQuad{"quad", "BenchQuad"};

std::span<const Case> Cases();

} // namespace bench
