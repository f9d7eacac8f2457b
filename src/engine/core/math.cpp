/*
 * Builds, applies and inverts placements in the plane, and does the arithmetic of angles, steps
 * and rotations. Angles enter and leave in degrees and become radians only around the
 * trigonometry. Flat placements, equal ends and zero vectors get a fixed answer instead of a
 * division by zero.
 */
#include "engine/core/math.h"

#include <limits>

namespace engine {

Affine Affine::From(Vec2 position, float degrees, Vec2 scale) {
    const float sine = std::sin(degrees * kRadiansPerDegree);
    const float cosine = std::cos(degrees * kRadiansPerDegree);
    return {Vec2(cosine, sine) * scale.x, Vec2(-sine, cosine) * scale.y, position};
}

Rect Affine::operator*(const Rect& rect) const {
    // Adding the absolute reach of both edges covers turned and mirrored placements: a 2 by 1
    // rectangle turned by 90 degrees needs a box of 1 by 2.
    const Vec2 size = glm::abs(x * rect.Width()) + glm::abs(y * rect.Height());
    return Rect::Around(*this * rect.Center(), size);
}

Affine Affine::Inverse() const {
    const float determinant = Determinant();
    if (std::abs(determinant) < std::numeric_limits<float>::min()) return {Vec2(0), Vec2(0), Vec2(0)};
    Affine inverse{Vec2(y.y, -x.y) / determinant, Vec2(-y.x, x.x) / determinant, Vec2(0)};
    // Uses the axes just inverted, so they must be set first: undoing `origin + Direction(v)`
    // takes away the origin as seen through the inverse.
    inverse.origin = -inverse.Direction(origin);
    return inverse;
}

float InverseLerp(float from, float to, float value) { return from == to ? 0 : Clamp01((value - from) / (to - from)); }

float Repeat(float value, float length) {
    const float wrapped = value - std::floor(value / length) * length;
    // Rounding can land on `length` itself: -1e-9 wrapped at 360 comes out as 360, which is
    // outside the range, so it becomes 0.
    return wrapped >= 0 && wrapped < length ? wrapped : 0;
}

float DeltaAngle(float from, float to) {
    // From 350 to 10 the difference -340 wraps to 20; from 10 to 350 it is 340, which becomes -20.
    // A half turn gives 180 either way.
    const float turn = Repeat(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}

bool Approximately(float a, float b) {
    const float tolerance = 1e-6f * std::max(std::abs(a), std::abs(b));
    // The comparison is strict, so two zeros count as equal only because of the small lower bound
    // on the tolerance.
    return std::abs(b - a) < std::max(tolerance, 8 * std::numeric_limits<float>::denorm_min());
}

float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + std::copysign(maxStep, to - from);
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
    return glm::distance(from, to) <= maxStep ? to : from + ClampLength(to - from, maxStep);
}

Vec3 ClampLength(Vec3 vector, float maxLength) {
    const float length = glm::length(vector);
    return length > maxLength && length > 0 ? vector * (maxLength / length) : vector;
}

float DirectionAngle(Vec2 direction) {
    return direction == Vec2(0) ? 0 : std::atan2(direction.y, direction.x) / kRadiansPerDegree;
}

Quat RotationZ(float degrees) { return glm::angleAxis(degrees * kRadiansPerDegree, Vec3(0, 0, 1)); }

Quat FromEuler(Vec3 degrees) {
    const Vec3 radians = degrees * kRadiansPerDegree;
    // The rightmost factor of a quaternion product turns first.
    return glm::angleAxis(radians.y, Vec3(0, 1, 0)) * glm::angleAxis(radians.x, Vec3(1, 0, 0)) * RotationZ(degrees.z);
}

Vec3 ToEuler(Quat rotation) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    // Rounding may push the sine slightly past 1, where `asin` gives NaN.
    const float sineX = std::clamp(-m[2][1], -1.0f, 1.0f);
    // Looking straight along y, the other two turns are about the same axis; y takes all of it.
    const bool locked = std::abs(sineX) > 0.99999f;
    const float y = locked ? std::atan2(-m[0][2], m[0][0]) : std::atan2(m[2][0], m[2][2]);
    const float z = locked ? 0 : std::atan2(m[0][1], m[1][1]);
    const Vec3 degrees = Vec3(std::asin(sineX), y, z) / kRadiansPerDegree;
    return {Repeat(degrees.x, 360), Repeat(degrees.y, 360), Repeat(degrees.z, 360)};
}

Quat BlendRotation(Quat from, Quat to, float factor) {
    const float share = Clamp01(factor);
    // A quaternion and its negative are the same rotation; a negative dot product means that the
    // negated one is nearer. The weighted sum is not of unit length, hence the normalizing.
    return glm::normalize(from * (1 - share) + (glm::dot(from, to) < 0 ? -to : to) * share);
}

} // namespace engine
