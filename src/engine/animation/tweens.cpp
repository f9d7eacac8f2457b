/*
 * Makes the common tweens of a scene object: moves, scalings, turns and punches. Most makers pair
 * the target with a Property, a getter and a setter, which TweenVector, TweenAxis or TweenAngle
 * binds into a ValueMotion; the punches bring a motion of their own. The closures hold copies of
 * what they use, since they are called after the maker has returned.
 */
#include "engine/animation/tweens.h"

namespace engine {
namespace {

/// One of an object's vectors, or one of its angles.
template <class Value>
struct Property {
    Value (SceneObject::*get)() const;
    void (SceneObject::*set)(Value);
};

constexpr Property<Vec3> kPosition{&SceneObject::Position, &SceneObject::SetPosition};
constexpr Property<Vec3> kLocalPosition{&SceneObject::LocalPosition, &SceneObject::SetLocalPosition};
constexpr Property<Vec3> kScale{&SceneObject::LocalScale, &SceneObject::SetLocalScale};
constexpr Property<float> kAngle{&SceneObject::Angle, &SceneObject::SetAngle};
constexpr Property<float> kLocalAngle{&SceneObject::LocalAngle, &SceneObject::SetLocalAngle};

constexpr int kX = 0, kY = 1;

Tween TweenVector(const Ref<SceneObject>& target, Property<Vec3> vector, Vec3 to, float seconds) {
    return TweenProperty(target, vector.get, vector.set, to, seconds);
}

Tween TweenAxis(const Ref<SceneObject>& target, Property<Vec3> vector, int axis, float to, float seconds) {
    const auto get = [=] { return ((*target).*vector.get)()[axis]; };
    const auto set = [=](float value) {
        // Read afresh in every move, so that tweens of x and y can run on one object without
        // undoing each other.
        Vec3 whole = ((*target).*vector.get)();
        whole[axis] = value;
        ((*target).*vector.set)(whole);
    };
    return TweenValue(&*target, get, set, to, seconds);
}

// The signed turn: 350 to 10 gives 20. A half turn could go either way and rounding could tip it,
// so within 0.01 of 180 the sign comes from the plain difference: 0 to 180 turns by 180, and 180
// to 0 by -180.
float ShortestTurn(float from, float to) {
    constexpr float kHalfTurn = 180, kRounding = 0.01f;
    const float turn = DeltaAngle(from, to);
    return std::abs(turn) > kHalfTurn - kRounding ? std::copysign(turn, to - from) : turn;
}

Tween TweenAngle(const Ref<SceneObject>& target, Property<float> angle, float to, float seconds) {
    // The start is shifted, not the goal, so that the angle ends at exactly `to`: from 350 to 10
    // it runs from -10 to 10.
    const auto get = [=] { return to - ShortestTurn(((*target).*angle.get)(), to); };
    const auto set = [=](float degrees) { ((*target).*angle.set)(degrees); };
    return TweenValue(&*target, get, set, to, seconds);
}

class PunchMotion final : public TweenMotion {
public:
    // A vibration is two swings, one to each side; a count below 1 is taken as 1.
    PunchMotion(const Ref<SceneObject>& target, Property<Vec3> vector, Vec3 punch, int vibrations)
        : _target(target), _vector(vector), _punch(punch), _swings(2 * float(std::max(vibrations, 1))) {}

    void Begin() override { _rest = ((*_target).*_vector.get)(); }

    // Each swing is weaker than the one before; the strength changes as it passes the rest.
    void Show(float share, float) override {
        // Two vibrations make four swings, which peak at 1, -0.75, 0.5 and -0.25 times the punch.
        // At share 1 the strength is 0, so it lands on the rest however the sine is rounded.
        const float swing = Clamp01(share) * _swings;
        const float strength = 1 - std::floor(swing) / _swings;
        ((*_target).*_vector.set)(_rest + _punch * (std::sin(swing * kPi) * strength));
    }

private:
    Ref<SceneObject> _target;
    Property<Vec3> _vector;
    Vec3 _punch, _rest{0};
    float _swings;
};

} // namespace

Tween MoveTo(const Ref<SceneObject>& target, Vec3 position, float seconds) {
    return TweenVector(target, kPosition, position, seconds);
}

Tween MoveLocalTo(const Ref<SceneObject>& target, Vec3 position, float seconds) {
    return TweenVector(target, kLocalPosition, position, seconds);
}

Tween MoveXTo(const Ref<SceneObject>& target, float x, float seconds) {
    return TweenAxis(target, kPosition, kX, x, seconds);
}

Tween MoveYTo(const Ref<SceneObject>& target, float y, float seconds) {
    return TweenAxis(target, kPosition, kY, y, seconds);
}

Tween MoveLocalXTo(const Ref<SceneObject>& target, float x, float seconds) {
    return TweenAxis(target, kLocalPosition, kX, x, seconds);
}

Tween MoveLocalYTo(const Ref<SceneObject>& target, float y, float seconds) {
    return TweenAxis(target, kLocalPosition, kY, y, seconds);
}

Tween ScaleTo(const Ref<SceneObject>& target, Vec3 scale, float seconds) {
    return TweenVector(target, kScale, scale, seconds);
}

Tween ScaleTo(const Ref<SceneObject>& target, float scale, float seconds) {
    // Sets all three axes alike, depth included.
    return ScaleTo(target, Vec3(scale), seconds);
}

Tween RotateTo(const Ref<SceneObject>& target, float degrees, float seconds) {
    return TweenAngle(target, kAngle, degrees, seconds);
}

Tween RotateLocalTo(const Ref<SceneObject>& target, float degrees, float seconds) {
    return TweenAngle(target, kLocalAngle, degrees, seconds);
}

Tween PunchPosition(const Ref<SceneObject>& target, Vec3 punch, float seconds, int vibrations) {
    // Local, because the rest read at the start is written again in every move, and a world
    // position would pin the object there.
    return StartTween(&*target, seconds, std::make_unique<PunchMotion>(target, kLocalPosition, punch, vibrations));
}

Tween PunchScale(const Ref<SceneObject>& target, Vec3 punch, float seconds, int vibrations) {
    // The punch is added, not multiplied: 0.2 on a scale of 2 first peaks at 2.2.
    return StartTween(&*target, seconds, std::make_unique<PunchMotion>(target, kScale, punch, vibrations));
}

} // namespace engine
