#pragma once

#include "engine/animation/tween_motion.h"
#include "engine/render/camera.h"

// The makers of tweens. A shortcut's target is its owner; one that is empty or destroyed throws.

namespace engine {

/// The general form, for a float, a vector or a colour. `get` and `set` are never called once the owner is gone.
template <std::invocable Get, class Set, class Value = std::remove_cvref_t<std::invoke_result_t<Get>>>
Tween TweenValue(Owner owner, Get get, Set set, std::type_identity_t<Value> to, float seconds) {
    using Motion = ValueMotion<Value, Get, Set>;
    return StartTween(owner, seconds, std::make_unique<Motion>(std::move(get), std::move(set), to));
}

/// `TweenProperty(source, &Source::Volume, &Source::SetVolume, 0, 2)`
template <class Target, class Get, class Set>
Tween TweenProperty(const Ref<Target>& target, Get get, Set set,
                    std::remove_cvref_t<std::invoke_result_t<Get, Target&>> to, float seconds) {
    return TweenValue(
        &*target, [=] { return ((*target).*get)(); }, [=](const auto& value) { ((*target).*set)(value); }, to, seconds);
}

/// `TweenField(image, &Image::fill, 1, 2)`
template <class Target, class Class, class Value>
Tween TweenField(const Ref<Target>& target, Value Class::*field, std::type_identity_t<Value> to, float seconds) {
    return TweenValue(
        &*target, [=] { return (*target).*field; }, [=](const Value& value) { (*target).*field = value; }, to, seconds);
}

Tween MoveTo(const Ref<SceneObject>& target, Vec3 position, float seconds);
Tween MoveLocalTo(const Ref<SceneObject>& target, Vec3 position, float seconds);
/// These leave the other coordinates to whoever else moves them.
Tween MoveXTo(const Ref<SceneObject>& target, float x, float seconds);
Tween MoveYTo(const Ref<SceneObject>& target, float y, float seconds);
Tween MoveLocalXTo(const Ref<SceneObject>& target, float x, float seconds);
Tween MoveLocalYTo(const Ref<SceneObject>& target, float y, float seconds);

Tween ScaleTo(const Ref<SceneObject>& target, Vec3 scale, float seconds);
Tween ScaleTo(const Ref<SceneObject>& target, float scale, float seconds);

/// About the view axis, the shortest way. A half turn is clockwise if `degrees` is less than the angle it starts from.
Tween RotateTo(const Ref<SceneObject>& target, float degrees, float seconds);
Tween RotateLocalTo(const Ref<SceneObject>& target, float degrees, float seconds);

/// Swings out by `punch` and to the other side, `vibrations` times and ever less, and ends where it began. Local.
Tween PunchPosition(const Ref<SceneObject>& target, Vec3 punch, float seconds, int vibrations);
Tween PunchScale(const Ref<SceneObject>& target, Vec3 punch, float seconds, int vibrations);

enum class PathType { Linear, CatmullRom };
/// A flat path ignores the depth of its points and keeps the target's.
enum class PathMode { Full3D, Flat };

/// From where it stands through the world points. With a linear ease its speed is constant.
Tween MoveAlong(const Ref<SceneObject>& target, std::vector<Vec3> points, float seconds,
                PathType type = PathType::Linear, PathMode mode = PathMode::Full3D);

/// Whatever has a public `color`.
template <class T>
concept Tinted = std::same_as<decltype(T::color), Color>;

template <Tinted Target>
Tween ColorTo(const Ref<Target>& target, Color color, float seconds) {
    return TweenField(target, &Target::color, color, seconds);
}

template <Tinted Target>
Tween FadeTo(const Ref<Target>& target, float alpha, float seconds) {
    return TweenValue(
        &*target, [=] { return target->color.a; }, [=](float value) { target->color.a = value; }, alpha, seconds);
}

inline Tween ZoomTo(const Ref<Camera>& camera, float size, float seconds) {
    return TweenField(camera, &Camera::size, size, seconds);
}

} // namespace engine
