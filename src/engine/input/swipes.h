#pragma once

#include "engine/core/event.h"
#include "engine/core/math.h"

namespace engine {

enum class SwipeDirection {
    /// The finger has hardly moved.
    None,
    Right,
    UpRight,
    Up,
    UpLeft,
    Left,
    DownLeft,
    Down,
    DownRight,
    /// The finger is turning back on its own track.
    Other
};

/// Where a finger is heading, in screen pixels.
struct Swipe {
    Vec2 position{0};
    /// The way that it has come in its last few moves.
    Vec2 vector{0};
    SwipeDirection direction = SwipeDirection::None;
};

/// Follows the oldest finger on the screen, whatever lies under it.
class Swipes {
public:
    /// Raised in every frame in which that finger moves.
    static Event<const Swipe&>& Moved();

    /// For the frame loop.
    static void Deliver();
};

} // namespace engine
