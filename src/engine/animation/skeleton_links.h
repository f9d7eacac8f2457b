#pragma once

#include "engine/animation/skeleton.h"

namespace engine {

/// Base of what ties a scene object to the skeleton above it, and works in step with that skeleton's poses.
class SkeletonLink : public Component {
public:
    /// Each frame, before the skeleton takes its pose.
    virtual void Steer() {}
    /// Whenever the skeleton has taken a pose.
    virtual void Follow() {}

    void WhenLoaded() override;

protected:
    Ref<Skeleton> _skeleton;
};

/// Keeps a child of the skeleton's object on a bone: its place, turn and scale.
class BoneFollower : public SkeletonLink {
public:
    void Follow() override;
    void Describe(Fields& fields) override;
    void WhenLoaded() override;

private:
    std::string _boneName;
    std::size_t _bone = 0;
};

/// Moves a bone as far as this object is from its parent. That parent follows the bone's parent, or lies still in
/// an object that does.
class BoneHandle : public SkeletonLink {
public:
    void Steer() override;
    void Describe(Fields& fields) override;
    void WhenLoaded() override;

private:
    std::string _boneName;
    std::size_t _bone = 0;
};

/// Moves eye objects a little way towards a target; a `BoneHandle` on each passes that on to its pupil.
class EyeConstraint : public SkeletonLink {
public:
    std::vector<Ref<SceneObject>> eyes;
    /// For a target that is a world unit away or more. In this object's units, so that it suits a face of any size.
    float radius = 0.1f;
    Ref<SceneObject> target;
    /// Where the target was last seen. Until it has been, the eyes rest.
    std::optional<Vec3> targetPosition;
    /// In world units a second.
    float speed = 1;

    void Steer() final;
    void Describe(Fields& fields) override;
    void WhenLoaded() override;

protected:
    /// One frame's step.
    virtual void DoUpdate();

private:
    /// Where each eye rests, and their middle, in this object's space.
    std::vector<Vec3> _restPoints;
    Vec3 _centerPoint{0};
};

} // namespace engine
