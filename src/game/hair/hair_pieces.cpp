#include "game/hair/hair_pieces.h"

#include "engine/animation/tweens.h"
#include "engine/core/clock.h"
#include "engine/scene/fields.h"
#include "engine/scene/stage.h"
#include "game/salon/in_salon_scene_controller.h"

namespace game {
namespace {

constexpr float kFadeDelay = 0.3f, kFadeSeconds = 1, kSpinPerStep = 5;

constexpr float kSampleSeconds = 0.5f, kSwayEasing = 0.1f, kLeastSwing = 0.5f;
/// Two rotations whose dot product is greater count as one.
constexpr float kSameRotation = 0.999999f;
/// A head at a greater angle leans clockwise.
constexpr float kClockwiseFrom = 175;

float AngleBetween(Quat a, Quat b) {
    const float likeness = std::abs(glm::dot(a, b));
    return likeness > kSameRotation ? 0 : 2 * std::acos(likeness) / kRadiansPerDegree;
}

} // namespace

void HairStartInform::GetPositons() {
    hairPosition = Self()->Position();
    // The far end of the picture on the curl's own axis. A corner of its upright bounds would lie off
    // that axis, the more so the wider or the more slanting the curl, and a cut would end short of the blades.
    const float end = sprite && sprite->sprite ? sprite->sprite->bounds.max.y : 0;
    pointPosition = Vec3(Vec2(Self()->ToWorld({0, end, 0})), hairPosition.z);
}

void HairStartInform::WhenStarted() {
    sprite = GetComponent<SpriteRenderer>();
    startRotation = Self()->Rotation();
}

void BubbleDectroyer::Describe(Fields& fields) { fields.Method("Destroy", &BubbleDectroyer::Destroy); }

void BubbleDectroyer::WhenStarted() {
    if (const auto salon = InSalonSceneController::Instance()) salon->onFinish += {this, &BubbleDectroyer::Destroy};
}

void BubbleDectroyer::WhenDisabled() {
    if (const auto salon = InSalonSceneController::Instance()) salon->onFinish -= {this, &BubbleDectroyer::Destroy};
}

void HairPartDestroyer::Destroy() {
    FadeTo(sprite, 0, kFadeSeconds).OnComplete([clipping = Self()] { engine::Destroy(clipping); });
}

void HairPartDestroyer::WhenStarted() {
    sprite = GetComponent<SpriteRenderer>();
    CallAfter(kFadeDelay, {this, &HairPartDestroyer::Destroy});
}

void HairPartDestroyer::FixedUpdate() { Self()->SetRotation(Self()->Rotation() * RotationZ(kSpinPerStep)); }

void HairsMover::WhenStarted() {
    startRotation = Self()->Rotation();
    head = FindObject("Golova");
    if (head) startHeadRotation = lastHeadRotation = head->Rotation();
}

void HairsMover::Update() {
    if (!head) return;
    WatchHead();
    const float angle = AngleBetween(head->Rotation(), startHeadRotation);
    const float direction = head->Angle() > kClockwiseFrom ? 1 : -1;
    const Quat goal = angle > kLeastSwing ? RotationZ(angle * direction) : startRotation;
    Self()->SetRotation(BlendRotation(Self()->Rotation(), goal, kSwayEasing));
}

void HairsMover::WatchHead() {
    timer += Clock::Delta();
    if (timer > kSampleSeconds) {
        timer = 0;
        lastHeadRotation = head->Rotation();
    }
    if (glm::dot(lastHeadRotation, head->Rotation()) > kSameRotation) startHeadRotation = head->Rotation();
}

} // namespace game
