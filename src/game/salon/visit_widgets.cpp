/*
 * Animates two small components of the visit: one pulses its object in endless bursts, the other
 * moves its object to the pointer while it is held.
 */
#include "game/salon/visit_widgets.h"

#include "engine/animation/tweens.h"
#include "engine/input/input.h"
#include "engine/scene/fields.h"

namespace game {

void ButtonFinishScalling::Describe(Fields& fields) { fields("timerToScall", timerToScall); }

Routine ButtonFinishScalling::KeepPulsing() {
    constexpr int kPulses = 3;
    constexpr float kSwollen = 1.3f, kScaleSeconds = 0.3f, kBeatSeconds = 0.4f, kRestSeconds = 10;
    co_await Seconds(timerToScall);
    for (;; co_await Seconds(kRestSeconds)) {
        // Even beats swell and odd ones shrink back, so six steps of 0.4 seconds make three pulses
        // and end at normal size.
        for (int beat = 0; beat < 2 * kPulses; ++beat) {
            const float scale = beat % 2 == 0 ? kSwollen : 1;
            ScaleTo(Self(), Vec3(scale, scale, 1), kScaleSeconds);
            co_await Seconds(kBeatSeconds);
        }
    }
}

void PointerFollower::Update() {
    if (Input::IsHeld()) Self()->SetPosition({Vec2(Camera::Main()->ScreenToWorld(Input::PointerPosition())), 0});
}

} // namespace game
