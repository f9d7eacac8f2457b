/*
 * Bridges the `FingerAnimations` enum to the clip names that `FingerUtils` plays on the skeleton,
 * and puts a finger back in the pool.
 */
#include "framework/hints/finger.h"

#include "engine/scene/fields.h"
#include "framework/hints/finger_utils.h"

namespace MOX_Tutorials {
namespace {

// `None` becomes an empty name, which `SetSkeletonAnimation` takes as no clip, so that the rig is
// not asked for a clip called "None".
std::string_view ClipName(FingerAnimations anim) { return anim == FingerAnimations::None ? "" : EnumName(anim); }

} // namespace

void Finger::Release() {
    avaliable = true;
    Hide();
}

void Finger::SetAnimation(FingerAnimations anim, FingerAnimations anim2, bool loop) {
    SetAnimation(ClipName(anim), ClipName(anim2), loop);
}

void Finger::SetAnimation(std::string_view anim, std::string_view anim2, bool loop) {
    FingerUtils::SetSkeletonAnimation(skeleton, anim, anim2, /*delay=*/false, 0, 0, loop);
}

void Finger::Describe(Fields& fields) { fields("skeleton", skeleton)("avaliable", avaliable); }

} // namespace MOX_Tutorials
