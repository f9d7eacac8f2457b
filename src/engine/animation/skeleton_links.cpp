/*
 * Ties scene objects to bones, in both directions. A link enters itself in its skeleton's list
 * when it loads, and the skeleton then calls `Steer` before a pose and `Follow` after it, in the
 * order of loading. Handles and eyes feed movement in, while followers copy the finished pose out.
 */
#include "engine/animation/skeleton_links.h"

#include "engine/core/clock.h"
#include "engine/scene/fields.h"

namespace engine {

void SkeletonLink::WhenLoaded() {
    _skeleton = Self()->GetComponentInParents<Skeleton>();
    if (!_skeleton) throw std::invalid_argument("it needs a Skeleton above it");
    _skeleton->_links.emplace_back(this);
}

void BoneFollower::Follow() {
    SceneObject& object = *Self();
    if (object.Parent() != _skeleton->Self()) return; // it has been taken off
    const BonePose& pose = _skeleton->PoseOf(_bone);
    // A bone has no depth, so the object keeps its own z.
    object.SetLocalPosition({pose.position, object.LocalPosition().z});
    object.SetLocalAngle(pose.angle);
    object.SetLocalScale({pose.scale, 1});
}

void BoneFollower::Describe(Fields& fields) { fields("bone", _boneName); }

void BoneFollower::WhenLoaded() {
    SkeletonLink::WhenLoaded();
    if (Self()->Parent() != _skeleton->Self())
        throw std::invalid_argument("it must be on a child of the Skeleton's object");
    _bone = _skeleton->GetRig()->BoneIndex(_boneName);
    // Puts the object on the bone at once, without waiting for the next pose.
    Follow();
}

// The shift is replaced, not added to, so calling this each frame does not pile it up.
void BoneHandle::Steer() { _skeleton->SetBoneShift(_bone, Self()->LocalPosition()); }

void BoneHandle::Describe(Fields& fields) { fields("bone", _boneName); }

void BoneHandle::WhenLoaded() {
    SkeletonLink::WhenLoaded();
    _bone = _skeleton->GetRig()->BoneIndex(_boneName);
}

void EyeConstraint::Steer() {
    if (IsLive()) DoUpdate();
}

void EyeConstraint::DoUpdate() {
    if (target) targetPosition = target->Position();
    // A target nearer than one unit moves the eyes less: with a reach of 0.2, one at 0.3 units
    // shifts them by 0.06, and one at 5 units by the full 0.2.
    const Vec3 look = targetPosition ? ClampLength(*targetPosition - Self()->ToWorld(_centerPoint), 1) : Vec3(0);
    const float reach = radius * std::abs(Self()->WorldScale().y);
    // The list of eyes is public and may have grown since the rest points were taken.
    for (std::size_t i = 0; i < std::min(eyes.size(), _restPoints.size()); ++i) {
        const Vec3 goal = Self()->ToWorld(_restPoints[i]) + look * reach;
        if (eyes[i]) eyes[i]->SetPosition(MoveTowards(eyes[i]->Position(), goal, speed * Clock::Delta()));
    }
}

void EyeConstraint::Describe(Fields& fields) {
    fields("eyes", eyes)("radius", radius)("target", target)("targetPosition", targetPosition)("speed", speed);
    fields("restPoints", _restPoints);
}

void EyeConstraint::WhenLoaded() {
    SkeletonLink::WhenLoaded();
    // A copy brings the rest points along, since its eyes may be looking somewhere.
    for (std::size_t i = _restPoints.size(); i < eyes.size(); ++i)
        _restPoints.push_back(Self()->ToLocal(eyes[i]->Position()));
    // The middle is not among the described fields, so each load sums it up from 0. Without points
    // the loop never divides.
    for (const Vec3& point : _restPoints) _centerPoint += point / float(_restPoints.size());
}

} // namespace engine
