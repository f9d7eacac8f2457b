/*
 * Counts the fingers on a control and derives the pressed tint, the squash and the animator's
 * trigger from that count. The spring needs no update of its own: Squash works it out from the
 * time of release whenever it is asked.
 */
#include "engine/ui/selectable.h"

#include "engine/animation/animator.h"
#include "engine/core/clock.h"
#include "engine/input/event_system.h"
#include "engine/ui/lookup.h"
#include "engine/ui/ui_group.h"

namespace engine {
namespace {

constexpr Vec2 kSquash{0.05f, 0.1f};
constexpr float kSpringSeconds = 0.3f;
constexpr float kSpringHalfSwings = 2.5f;

} // namespace

bool Selectable::IsInteractable() const {
    // A single live group that is locked, on this object or any above it, is enough to lock the
    // control.
    for (const SceneObject* object = Self().Get(); object; object = object->Parent().Get())
        if (const UiGroup* group = FindLive<UiGroup>(*object); group && !group->interactable) return false;
    return interactable;
}

bool Selectable::IsSelected() const { return EventSystem::Selected() == Self(); }

Vec2 Selectable::Squash() const {
    if (!squashes) return Vec2(1);
    if (IsPressed()) return 1.0f - kSquash;
    const float progress = _releasedAt ? float(Clock::RealNow() - *_releasedAt) / kSpringSeconds : 1;
    if (progress >= 1) return Vec2(1);
    // A fading cosine that starts at the full squash and overshoots: at progress 0.4 the scale is
    // (1.03, 1.06).
    return 1.0f - kSquash * (1 - progress) * std::cos(progress * kSpringHalfSwings * kPi);
}

Color Selectable::TintOf(const Graphic& graphic) const {
    const bool isTarget = targetGraphic ? targetGraphic == &graphic : graphic.Self() == Self();
    if (!isTarget) return kWhite;
    return IsPressed() ? colors.pressed : colors.normal;
}

void Selectable::Describe(Fields& fields) {
    fields("interactable", interactable)("squashes", squashes)("colors", colors);
    fields("targetGraphic", targetGraphic)("animator", animator);
}

void Selectable::WhenDisabled() {
    // The count is cleared before Animate reads it, so the trigger sent is "Normal".
    if (std::exchange(_fingers, 0) > 0) Animate();
    _releasedAt.reset();
}

void Selectable::WhenPointerDown(const PointerEvent&) {
    if (!IsInteractable()) return;
    if (++_fingers == 1) Animate();
    EventSystem::Select(Self());
}

void Selectable::WhenPointerUp(const PointerEvent&) {
    // Ignores a lift whose press was not counted, as on a locked control, and waits for the last
    // finger.
    if (!IsPressed() || --_fingers > 0) return;
    _releasedAt = Clock::RealNow();
    Animate();
}

void Selectable::Animate() const {
    if (!animator) return;
    // The opposite trigger is withdrawn first, so that a quick tap leaves no stale one waiting.
    animator->ResetTrigger(IsPressed() ? "Normal" : "Pressed");
    animator->SetTrigger(IsPressed() ? "Pressed" : "Normal");
}

} // namespace engine
