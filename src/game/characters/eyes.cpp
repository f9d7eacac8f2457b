/*
 * Turns pupils towards something worth watching, for eyes made of sprites and for eyes on a
 * skeleton. EyesAdjuster runs two routines side by side, one that aims the pupils and one that
 * blinks; LookAtStart begins them, called from WhenStarted in the salon and by the startGo event
 * while the component is enabled. EyesMovement aims at the pointer instead, frame by frame, while
 * an instrument is working in the salon. The skeleton's constraint leaves the aiming to its base
 * class and adds the rest pose and the search for a target. Start positions are taken at creation,
 * so that the eyes can be put back later.
 */
#include "game/characters/eyes.h"

#include "engine/input/input.h"
#include "engine/scene/stage.h"
#include "game/salon/in_salon_scene_controller.h"

namespace game {
namespace {

constexpr float kGlanceSeconds = 0.02f, kLidSeconds = 0.04f;
/// Both a tag and a name.
constexpr std::string_view kFinger = "Finger";

void Look(SceneObject& pupil, const SceneObject& eye, Vec3 direction, float radius) {
    pupil.SetPosition(eye.Position() + ClampLength(direction, radius));
}

} // namespace

void EyesAdjuster::LookAtStart() {
    // Fills in only a missing target, so the finger found in WhenCreated, or one given by
    // SetTarget, is kept.
    if (!target) target = FindWithTag("Client");
    StartRoutine(FollowTarget());
    if (canToBlink) StartRoutine(Blink());
}

void EyesAdjuster::LookAtStop() {
    // The routines stop first; a glance still to come would move the pupils off the positions
    // restored below.
    StopAllRoutines();
    ShowLid(nullptr);
    rightPupil->SetLocalPosition(startRightPupilPosition);
    leftPupil->SetLocalPosition(startLeftPupilPosition);
}

Routine EyesAdjuster::FollowTarget() {
    for (;; co_await Seconds(kGlanceSeconds)) {
        // The wait stands in the loop's step, so this still pauses for 0.02 s before it looks
        // again, and a target set later is picked up.
        if (!target) continue;
        const Vec3 direction = target->Position() - adjustmentPoint->Position();
        Look(*rightPupil, *rightEye, direction, rightBorderRadius);
        Look(*leftPupil, *leftEye, direction, leftBorderRadius);
    }
}

Routine EyesAdjuster::Blink() {
    for (;;) {
        // The wait comes first, so the eyes start open. Each blink then takes two steps of 0.04 s,
        // which makes a round 5.08 s at the default interval.
        co_await Seconds(blinkingInterval);
        ShowLid(eyesHalfClosed);
        co_await Seconds(kLidSeconds);
        ShowLid(eyesClosed);
        co_await Seconds(kLidSeconds);
        ShowLid(nullptr);
    }
}

// Shows the given lid and hides the other. Null hides both, since a lid that exists never equals
// null; a lid that isn't set is passed over.
void EyesAdjuster::ShowLid(const Ref<SpriteRenderer>& lid) const {
    for (const Ref<SpriteRenderer>& each : {eyesHalfClosed, eyesClosed})
        if (each) each->SetEnabled(each == lid);
}

void EyesAdjuster::Describe(Fields& fields) {
    fields("rightEye", rightEye)("rightPupil", rightPupil)("leftEye", leftEye)("leftPupil", leftPupil);
    fields("adjustmentPoint", adjustmentPoint);
    fields("rightBorderRadius", rightBorderRadius)("leftBorderRadius", leftBorderRadius);
    fields("canToBlink", canToBlink)("blinkingInterval", blinkingInterval);
    fields("eyesHalfClosed", eyesHalfClosed)("eyesClosed", eyesClosed);
    fields.Method("LookAtStart", &EyesAdjuster::LookAtStart).Method("LookAtStop", &EyesAdjuster::LookAtStop);
    fields.Method("SetTarget", &EyesAdjuster::SetTarget);
}

void EyesAdjuster::WhenCreated() {
    // Local positions stay right when the character walks or is mirrored.
    startRightPupilPosition = rightPupil->LocalPosition();
    startLeftPupilPosition = leftPupil->LocalPosition();
    if (IsInSalon()) target = FindWithTag(kFinger);
}

void EyesAdjuster::WhenEnabled() { AHaracterController::startGo() += {this, &EyesAdjuster::LookAtStart}; }

void EyesAdjuster::WhenStarted() {
    if (IsInSalon()) LookAtStart();
}

void EyesAdjuster::WhenDisabled() {
    // Must match the subscription in WhenEnabled, or the event would go on calling a disabled
    // component.
    AHaracterController::startGo() -= {this, &EyesAdjuster::LookAtStart};
    ShowLid(nullptr); // a blink that is cut short would leave them shut
}

void EyesMovement::Update() {
    const Ref<InSalonSceneController> visit = InSalonSceneController::Instance();
    if (visit && visit->instrumentWorking && IsInSalon()) LookAtTool();
}

void EyesMovement::LookAtTool() {
    const Vec3 tool = _camera->ScreenToWorld(Input::PointerPosition());
    Look(*_pupils, *_eyes, tool - _centerPoint->Position(), _movementRadius);
}

void EyesMovement::Describe(Fields& fields) {
    fields("_pupils", _pupils)("_eyes", _eyes)("_movementRadius", _movementRadius)("_centerPoint", _centerPoint);
    fields.Method("LookAtTool", &EyesMovement::LookAtTool);
}

void SceletonUtilityEyeConstraintExt::SetStartEyesPosition() {
    for (std::size_t i = 0; i < startPoses.size(); ++i) eyes[i]->SetLocalPosition(startPoses[i]);
}

void SceletonUtilityEyeConstraintExt::DoUpdate() {
    // A client who is carried into another scene would otherwise go on staring at a point of the last one.
    if (target.Life().IsSet() && !target) {
        // Reached only when a target was once set and its object has since gone.
        SetStartEyesPosition();
        targetPosition.reset();
        target = FindObject(kFinger);
    }
    // Without a touch the eyes keep their last pose, but the check above runs all the same.
    if (Input::IsHeld()) EyeConstraint::DoUpdate();
}

void SceletonUtilityEyeConstraintExt::Describe(Fields& fields) {
    EyeConstraint::Describe(fields);
    fields.Method("SetStartEyesPosition", &SceletonUtilityEyeConstraintExt::SetStartEyesPosition);
}

void SceletonUtilityEyeConstraintExt::WhenLoaded() {
    // The loops over startPoses index eyes without a check of their own and rely on this one. More
    // than two eyes pass, but only the first two are remembered and reset.
    if (eyes.size() < startPoses.size()) throw std::invalid_argument("it needs two eyes");
    EyeConstraint::WhenLoaded();
}

void SceletonUtilityEyeConstraintExt::WhenCreated() {
    for (std::size_t i = 0; i < startPoses.size(); ++i) startPoses[i] = eyes[i]->LocalPosition();
    target = FindObject(kFinger);
}

} // namespace game
