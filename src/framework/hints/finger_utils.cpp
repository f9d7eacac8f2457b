/*
 * Measures the clips that time the gestures, and starts clips on a skeleton at once, after a
 * random wait or at a random frame. The lengths are shared statics, so `Init` has to run before a
 * gesture that relies on them is played.
 */
#include "framework/hints/finger_utils.h"

#include "engine/core/log.h"

namespace MOX_Tutorials {

void FingerUtils::Init(const Ref<Rig>& finger) {
    // One clip stands for its whole family: the length of "Swipe_Up" also times the other
    // directions and the stationary swipes, so those clips should last equally long.
    SWIPE_ANIM_LEENGTH = GetAnimLength(finger, "Swipe_Up");
    TAP_ANIM_LENGTH = GetAnimLength(finger, "Tap");
    TAP_DOWN_ANIM_LENGTH = GetAnimLength(finger, "Tap_Down");
    TAP_UP_ANIM_LENGTH = GetAnimLength(finger, "Tap_Up");
    SHAKE_ANIM_LENGTH = GetAnimLength(finger, "Shake");
    ZOOM_ANIM_LENGTH = GetAnimLength(finger, "Zoom_In");
    DOUBLE_TAP_ANIM_LENGTH = GetAnimLength(finger, "Double_Tap");
    TWIST_ANIM_LENGTH = GetAnimLength(finger, "Twist_ClockWise");
    POINT_ANIM_LENGTH = GetAnimLength(finger, "Point_Up");
    WIPE_ANIM_LENGTH = GetAnimLength(finger, "Wipe");
}

float FingerUtils::GetAnimLength(const Ref<Rig>& asset, std::string_view name) {
    if (!asset) Log::Error("Finger Manager Is Not Initialised. Call  \"FingerManager.Init()\" in the main thread once");
    return asset->Duration(name);
}

void FingerUtils::SetSkeletonAnimation(const Ref<Skeleton>& anim, std::string_view clip1, std::string_view clip2,
                                       bool delay, float delayFrom, float delayTo, bool loop) {
    if (!anim) return Log::Info("SetAnimation: Anim is null");
    if (delay) {
        // The names are copied into strings because the views may point at text that is gone when
        // the call runs. The inner call passes `delay` as false, or it would wait again.
        DelayedCall(anim, Random::Range(delayFrom, delayTo),
                    [anim, first = std::string(clip1), second = std::string(clip2), loop] {
                        SetSkeletonAnimation(anim, first, second, /*delay=*/false, 0, 0, loop);
                    });
    } else if (!clip1.empty()) {
        // With "Tap_Down", "Tap_Down_Idle" and `loop`, the first plays once and the second
        // repeats. Looping the first would keep the queued clip waiting. An empty `clip1` plays
        // nothing, even if `clip2` is given.
        anim->Play(clip1, loop && clip2.empty());
        if (!clip2.empty()) anim->Queue(clip2, loop);
    }
}

Ref<TrackEntry> FingerUtils::SetAnimationAtRandomFrame(const Ref<Skeleton>& state, int trackIndex,
                                                       std::string_view animationName, bool loop) {
    const Ref<TrackEntry> entry = state->Play(animationName, loop, trackIndex);
    // Starting somewhere within the clip keeps objects that share it from moving in step.
    entry->SetTime(Random::Range(0.0f, entry->Duration()));
    return entry;
}

} // namespace MOX_Tutorials
