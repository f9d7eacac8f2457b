#pragma once

#include "engine/animation/skeleton.h"

/// An animated finger that shows a player who cannot read which gesture to make, and where.
namespace MOX_Tutorials {

using namespace engine;

/// Named as the clips of the finger's rig.
enum class FingerAnimations {
    Tap_Down,
    Tap,
    Tap_Up,
    Tap_Down_Idle,
    Idle,
    Zoom_In,
    Zoom_Out,
    Double_Tap,
    Tap_Scaling,
    Point_Up,
    Point_Down,
    Point_Left,
    Point_Right,
    Swipe_Up,
    Swipe_Down,
    Swipe_Left,
    Swipe_Right,
    Swipe_Up_Stationary,
    Swipe_Down_Stationary,
    Swipe_Left_Stationary,
    Swipe_Right_Stationary,
    Twist_ClockWise,
    Twist_AntiClockWise,
    Shake,
    Clean,
    Wipe,
    None,
};

/// A finger of the pool. Its object's position is the fingertip.
class Finger : public Component {
public:
    Ref<Skeleton> skeleton;

    bool isAvaliable() const { return avaliable; }
    void Ocupy() { avaliable = false; }
    /// Free again, and hidden.
    void Release();

    void Show() { Self()->SetActive(true); }
    void Hide() { Self()->SetActive(false); }
    void Pause() { skeleton->timeScale = 0; }
    void Resume() { skeleton->timeScale = 1; }

    /// Plays `anim` and then `anim2`; `loop` is for the last of them.
    void SetAnimation(FingerAnimations anim, FingerAnimations anim2 = FingerAnimations::None, bool loop = false);
    void SetAnimation(std::string_view anim, std::string_view anim2 = "", bool loop = false);

    void Describe(Fields& fields) override;

private:
    bool avaliable = true;
};

} // namespace MOX_Tutorials
