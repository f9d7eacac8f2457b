#pragma once

// All of `Utils`. Each group can also be included by itself.
#include "framework/core/collections.h"
#include "framework/core/enums.h"
#include "framework/core/exceptions.h"
#include "framework/core/settings_assets.h"
#include "framework/core/stored_values.h"

namespace engine {
class Animator;
class UiGroup;
} // namespace engine

namespace MOX::Utils {

/// 32 lower-case hexadecimal digits.
std::string Md5Sum(std::string_view strToEncrypt);
/// Deletes the numeric character references. Throws `std::invalid_argument` for one that never ends.
std::string UnencodeHtml(std::string str);

/// 0, with an error line, when the animator has no such clip.
float GetClipLength(const Ref<Animator>& animator, std::string_view clipName);
/// Fades in real time. With `toggle_object` the object is on from the start of a fade-in, and off after a fade-out.
Routine FadeAction(Ref<UiGroup> group, float target, float duration, Action callback, bool toggle_object);

/// The speed that covers the way in that time; 0 for no time.
float CalcMultiplier(float current, float target, float duration);
float CalcMultiplier(Vec3 current, Vec3 target, float duration);
/// Where the main camera's aspect lies between the two, from 0 to 1; 0 without a main camera.
[[deprecated]] float GetAspectDelta(float min_aspect, float max_aspect);

} // namespace MOX::Utils
