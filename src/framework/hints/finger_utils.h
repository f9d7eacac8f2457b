#pragma once

#include "engine/animation/tween.h"
#include "engine/core/random.h"
#include "framework/hints/finger.h"

namespace MOX_Tutorials {

/// How long the gestures last, and small helpers for clips, tweens and lists.
class FingerUtils {
public:
    /// Seconds; 0 until the first `Init`.
    static inline float SWIPE_ANIM_LEENGTH = 0, TAP_ANIM_LENGTH = 0, TAP_DOWN_ANIM_LENGTH = 0, TAP_UP_ANIM_LENGTH = 0,
                        SHAKE_ANIM_LENGTH = 0, ZOOM_ANIM_LENGTH = 0, DOUBLE_TAP_ANIM_LENGTH = 0, TWIST_ANIM_LENGTH = 0,
                        POINT_ANIM_LENGTH = 0, WIPE_ANIM_LENGTH = 0;
    /// Stands for an endless time. The bare word is a macro of the standard library.
    static constexpr float INFINITY_SECONDS = 1000;

    /// Measures the lengths above. Throws at the first clip that the rig lacks.
    static void Init(const Ref<Rig>& finger);
    static float GetAnimLength(const Ref<Rig>& asset, std::string_view name);

    /// Plays `clip1` and then `clip2`; `loop` is for the last of them. With `delay`, after a random time.
    static void SetSkeletonAnimation(const Ref<Skeleton>& anim, std::string_view clip1, std::string_view clip2 = "",
                                     bool delay = false, float delayFrom = 0, float delayTo = 0, bool loop = false);
    static Ref<TrackEntry> SetAnimationAtRandomFrame(const Ref<Skeleton>& state, int trackIndex,
                                                     std::string_view animationName, bool loop);

    /// Ends a tween or a sequence without completing it, and empties the handle.
    static void KillAndClear(Tween& tween) { std::exchange(tween, {}).Kill(); }

    /// For a vector or an array.
    template <class Items>
    static Items Copy(const Items& items) {
        return items;
    }
    template <class T, std::size_t Size>
    static std::array<T, Size> CopyArray(const std::array<T, Size>& array) {
        return array;
    }
    template <class T>
    static std::vector<T> CopyList(const std::vector<T>& list) {
        return list;
    }

    /// A shuffled copy of a vector or an array.
    template <class Items>
    static Items Shuffle(Items items) {
        for (int left = int(items.size()); left > 0; --left)
            std::iter_swap(items.begin() + Random::Range(0, left), items.begin() + (left - 1));
        return items;
    }
};

} // namespace MOX_Tutorials
