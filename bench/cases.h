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
};

/// One opaque sprite that fills the screen: the yardstick of the machine's speed.
inline constexpr Case kQuad{"quad", "BenchQuad"};

std::span<const Case> Cases();

} // namespace bench
