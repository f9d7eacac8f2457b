#pragma once

namespace MOX::Initialize {

/// Holds all tweens still during the game's pause, those in real time too.
class TweenInit {
public:
    static void InitDefault();
    /// A tween that was paused before stays paused afterwards.
    static void OnPause(bool paused);
};

} // namespace MOX::Initialize
