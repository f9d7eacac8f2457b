// The transform of a scene object. World values are worked out when asked for, and kept until something moves.

#include <utility>

#include "engine/scene/scene_object.h"

namespace engine {
namespace {

// A scale this small or smaller counts as none, since dividing by it would give huge or infinite
// values.
constexpr float kNoScale = 1e-12f;

/// A child's turn as it looks through its parent's mirroring. Its own inverse.
Quat Mirrored(Quat turn, Vec3 scale) {
    const Vec3 sign(scale.x < 0 ? -1 : 1, scale.y < 0 ? -1 : 1, scale.z < 0 ? -1 : 1);
    // Under a scale of (-1, 1, 1) a turn of 30 degrees about z becomes -30; with x and y both
    // negative it stays 30.
    return {turn.w, turn.x * sign.y * sign.z, turn.y * sign.x * sign.z, turn.z * sign.x * sign.y};
}

// Undoes the ancestors from the root down, each one's rotation first and then its mirroring, the
// reverse of how Rotation() applies them.
Quat ToParentsRotation(const Ref<SceneObject>& parent, Quat world) {
    if (!parent) return world;
    const Quat outer = ToParentsRotation(parent->Parent(), world);
    return Mirrored(glm::conjugate(parent->LocalRotation()) * outer, parent->LocalScale());
}

// An axis without a usable scale takes its value from whereFlat: 0 for ToLocal, the object's
// former scale for KeepWorld.
Vec3 Divide(Vec3 value, Vec3 scale, Vec3 whereFlat) {
    for (int axis = 0; axis < 3; ++axis)
        value[axis] = std::abs(scale[axis]) > kNoScale ? value[axis] / scale[axis] : whereFlat[axis];
    return value;
}

} // namespace

void SceneObject::SetLocalPosition(Vec3 position) {
    if (std::exchange(_position, position) != position) MarkMoved();
}

void SceneObject::SetLocalRotation(Quat rotation) {
    if (rotation == _rotation) return;
    _rotation = glm::normalize(rotation);
    MarkMoved();
}

void SceneObject::SetLocalScale(Vec3 scale) {
    if (std::exchange(_scale, scale) != scale) MarkMoved();
}

Quat SceneObject::Rotation() const {
    Quat rotation = _rotation;
    for (const SceneObject* above = _parent.Get(); above; above = above->_parent.Get())
        rotation = above->_rotation * Mirrored(rotation, above->_scale);
    return rotation;
}

Vec3 SceneObject::WorldScale() const {
    // Turning the basis back leaves the scale on the diagonal; what skew there is lies beside it
    // and is dropped.
    const glm::mat3 unturned = glm::mat3_cast(glm::conjugate(Rotation())) * World().basis;
    return {unturned[0][0], unturned[1][1], unturned[2][2]};
}

void SceneObject::SetPosition(Vec3 position) { SetLocalPosition(_parent ? _parent->ToLocal(position) : position); }

void SceneObject::SetRotation(Quat rotation) { SetLocalRotation(ToParentsRotation(_parent, rotation)); }

Vec3 SceneObject::ToLocal(Vec3 worldPoint) const {
    // The root's placement is undone first, then each one below it: position, rotation, scale.
    const Vec3 inParent = _parent ? _parent->ToLocal(worldPoint) : worldPoint;
    return Divide(glm::conjugate(_rotation) * (inParent - _position), _scale, Vec3(0));
}

Affine SceneObject::Placement() const {
    const WorldTransform& world = World();
    return {Vec2(world.basis[0]), Vec2(world.basis[1]), Vec2(world.origin)};
}

void SceneObject::KeepWorld(Vec3 position, Quat rotation, Vec3 scale) {
    const Vec3 ownScale = _scale;
    SetPosition(position);
    SetRotation(rotation);
    // With its own scale at 1, WorldScale() shows what the ancestors contribute: a wanted 6 under
    // a parent scaled by 2 gives 3. The rotation must be set by then, as WorldScale() depends on
    // it.
    SetLocalScale(Vec3(1));
    SetLocalScale(Divide(scale, WorldScale(), ownScale));
}

void SceneObject::ComputeWorld() const {
    glm::mat3 basis = glm::mat3_cast(_rotation);
    for (int axis = 0; axis < 3; ++axis) basis[axis] *= _scale[axis];
    const SceneObject* parent = _parent.Get();
    // Asking the parent refreshes it first, so no fresh object lies below a stale one. MarkMoved
    // relies on this when it stops early.
    _world.basis = parent ? parent->World().basis * basis : basis;
    _world.origin = parent ? parent->ToWorld(_position) : _position;
    _world.stale = false;
}

// Below a stale object all is stale already.
void SceneObject::MarkMoved() {
    if (std::exchange(_world.stale, true)) return;
    for (const Ref<SceneObject>& child : _children) child->MarkMoved();
}

} // namespace engine
