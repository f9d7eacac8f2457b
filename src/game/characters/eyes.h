#pragma once

#include "engine/animation/skeleton_links.h"
#include "engine/render/sprite_renderer.h"

namespace game {

using namespace engine;

/// Eyes made of sprites, which follow a target and blink: in the salon from the start, elsewhere once a client walks
/// in.
class EyesAdjuster : public Component {
public:
    Ref<SceneObject> rightEye, rightPupil, leftEye, leftPupil;
    /// Where the direction to the target is measured from.
    Ref<SceneObject> adjustmentPoint;
    /// How far a pupil may be from its eye, in world units.
    float rightBorderRadius = 0.08f, leftBorderRadius = 0.08f;
    bool canToBlink = true;
    float blinkingInterval = 5;
    Ref<SpriteRenderer> eyesHalfClosed, eyesClosed;

    /// Without a target it takes the object tagged "Client".
    void LookAtStart();
    /// Leaves the eyes open, looking as they did at first.
    void LookAtStop();
    void SetTarget(const Ref<SceneObject>& target) { this->target = target; }

    void Describe(Fields& fields) override;
    void WhenCreated() override;
    void WhenEnabled() override;
    void WhenStarted() override;
    void WhenDisabled() override;

private:
    Routine FollowTarget();
    Routine Blink();
    void ShowLid(const Ref<SpriteRenderer>& lid) const;

    Ref<SceneObject> target;
    Vec3 startRightPupilPosition{0}, startLeftPupilPosition{0};
};

/// Pupils that watch the tool under the finger.
class EyesMovement : public Component {
public:
    void LookAtTool();

    void Describe(Fields& fields) override;
    void WhenCreated() override { _camera = Camera::Main(); }
    void Update() override;

private:
    Ref<SceneObject> _pupils, _eyes;
    /// In world units.
    float _movementRadius = 0;
    Ref<SceneObject> _centerPoint;
    Ref<Camera> _camera;
};

/// A skeleton's eyes, which follow the scene's object "Finger" while the screen is touched.
class SceletonUtilityEyeConstraintExt : public EyeConstraint {
public:
    void SetStartEyesPosition();

    void Describe(Fields& fields) override;
    void WhenLoaded() override;
    void WhenCreated() override;

protected:
    void DoUpdate() override;

private:
    std::array<Vec3, 2> startPoses{};
};

} // namespace game
