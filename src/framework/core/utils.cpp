/*
 * Gathers helpers for text, animation, fading and aspect ratios. CalcMultiplier turns a distance
 * and a time into a speed, which FadeAction here and DoSmoothInstruction elsewhere feed to
 * MoveTowards frame by frame.
 */
#include "framework/core/utils.h"

#include "engine/animation/animator.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/net/encoding.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_group.h"

namespace MOX::Utils {

std::string Md5Sum(std::string_view strToEncrypt) { return Md5Hex(strToEncrypt); }

std::string UnencodeHtml(std::string str) {
    for (std::size_t start = 0; (start = str.find("&#", start)) != std::string::npos;) {
        const std::size_t end = str.find(';', start);
        if (end == std::string::npos) throw std::invalid_argument("A character reference has no end");
        // The rest of the text moves up to start, so the search goes on from the same place:
        // "a&#39;b" becomes "ab".
        str.erase(start, end + 1 - start);
    }
    return str;
}

float GetClipLength(const Ref<Animator>& animator, std::string_view clipName) {
    const std::optional<float> length = animator->ClipLength(clipName);
    if (!length) Log::Error(fmt::format("Animator [{}] have no clip with name: {}", animator->Name(), clipName));
    return length.value_or(0);
}

// The speed comes from the present alpha, so going from 0.5 to 1 in one second runs at 0.5 a
// second. A target such as 0.5 toggles nothing, even with toggle_object.
Routine FadeAction(Ref<UiGroup> group, float target, float duration, Action callback, bool toggle_object) {
    constexpr float kHidden = 0.01f, kShown = 0.99f;
    target = Clamp01(target);
    if (toggle_object && target > kShown) group->Self()->SetActive(true);
    // Setting alpha here makes the loop below end before its first pass, so the callback comes
    // without a wait.
    if (duration <= 0) group->alpha = target;
    const float rate = CalcMultiplier(group->alpha, target, duration);
    while (group->alpha != target) {
        group->alpha = MoveTowards(group->alpha, target, Clock::RealDelta() * rate);
        co_await NextFrame();
        // The group may have been destroyed during the wait; the fade then ends without its
        // callback.
        if (!group) co_return;
    }
    if (toggle_object && target < kHidden) group->Self()->SetActive(false);
    callback();
}

// A negative duration would give a negative speed, so callers deal with that case themselves.
float CalcMultiplier(float current, float target, float duration) {
    return duration == 0 ? 0 : std::abs(target - current) / duration;
}

float CalcMultiplier(Vec3 current, Vec3 target, float duration) {
    return duration == 0 ? 0 : glm::distance(current, target) / duration;
}

float GetAspectDelta(float min_aspect, float max_aspect) {
    const Ref<Camera> camera = Camera::Main();
    // The limits may come in either order: 2 and 1.5 with an aspect of 1.75 give 0.5.
    const auto [low, high] = std::minmax(min_aspect, max_aspect);
    return camera ? InverseLerp(low, high, camera->Aspect()) : 0;
}

} // namespace MOX::Utils
