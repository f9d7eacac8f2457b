#pragma once

#include "framework/core/safe_event.h"

namespace MOX {

/// The game's pause: time and sound stand still. It follows the application into the background and back, except
/// while the game holds the pause itself or a full-screen ad shows.
class PauseManager {
public:
    static void StaticAwake();

    static SafeEvent<Handler<bool>>& OnPause();
    static void SetPause(bool pause);
    static void TogglePause() { SetPause(!pauseState); }
    static bool IsPaused() { return pauseState; }

private:
    static void FollowApplication(bool paused);
    static void Apply(bool pause);

    static inline bool pauseState = false, allowAppPause = true;
};

} // namespace MOX
