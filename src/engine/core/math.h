#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Quat = glm::quat;

inline constexpr float kPi = std::numbers::pi_v<float>;
inline constexpr float kRadiansPerDegree = kPi / 180.0f;

/// Red, green, blue and opacity from 0 to 1, not premultiplied.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color FromBytes(int r, int g, int b, int a = 255) {
        return {float(r) / 255, float(g) / 255, float(b) / 255, float(a) / 255};
    }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float f) const { return {r * f, g * f, b * f, a * f}; }
    constexpr Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

/// An upright rectangle. Like everything in the engine, y grows upwards.
struct Rect {
    Vec2 min{0}, max{0};

    static Rect FromSize(Vec2 corner, Vec2 size) { return {corner, corner + size}; }
    static Rect Around(Vec2 center, Vec2 size) { return {center - size / 2.0f, center + size / 2.0f}; }
    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) / 2.0f; }
    float Width() const { return max.x - min.x; }
    float Height() const { return max.y - min.y; }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    /// The point at a fraction of the width and of the height.
    Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool Overlaps(const Rect& o) const {
        return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y;
    }
    Rect Intersection(const Rect& o) const { return {glm::max(min, o.min), glm::min(max, o.max)}; }
    Rect Union(const Rect& o) const { return {glm::min(min, o.min), glm::max(max, o.max)}; }
    bool operator==(const Rect&) const = default;
};

/// A placement in the plane: where the two axes and the origin land.
struct Affine {
    Vec2 x{1, 0}, y{0, 1}, origin{0};

    static Affine From(Vec2 position, float degrees = 0, Vec2 scale = Vec2(1));
    Vec2 Direction(Vec2 v) const { return x * v.x + y * v.y; }
    Vec2 operator*(Vec2 point) const { return origin + Direction(point); }
    Affine operator*(const Affine& inner) const {
        return {Direction(inner.x), Direction(inner.y), *this * inner.origin};
    }
    /// The upright box around the placed rectangle.
    Rect operator*(const Rect& rect) const;
    float Determinant() const { return x.x * y.y - x.y * y.x; }
    /// A placement that squashes the plane flat has no inverse; it gives one that maps everything to zero.
    Affine Inverse() const;
    bool operator==(const Affine&) const = default;
};

inline float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

/// Not clamped: a factor outside 0 to 1 overshoots.
template <class T>
T Lerp(const T& from, const T& to, float factor) {
    return from + (to - from) * factor;
}

/// Where `value` lies between the two ends, from 0 to 1; 0 when they are equal.
float InverseLerp(float from, float to, float value);
/// Wraps `value` into [0, length).
float Repeat(float value, float length);
/// The shortest turn between two angles, in degrees.
float DeltaAngle(float from, float to);
bool Approximately(float a, float b);
float MoveTowards(float from, float to, float maxStep);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);
Vec3 ClampLength(Vec3 vector, float maxLength);
/// Degrees from the x axis, anticlockwise; 0 for the zero vector.
float DirectionAngle(Vec2 direction);

/// A turn about the view axis, anticlockwise.
Quat RotationZ(float degrees);
/// Turns about z, then x, then y.
Quat FromEuler(Vec3 degrees);
/// The angles that `FromEuler` takes, each in [0, 360).
Vec3 ToEuler(Quat rotation);
/// Blends the short way round; the factor is clamped to 0 to 1.
Quat BlendRotation(Quat from, Quat to, float factor);

} // namespace engine
