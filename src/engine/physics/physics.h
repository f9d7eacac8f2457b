#pragma once

#include <limits>

#include "engine/physics/collider.h"

namespace engine {

/// One bit for each of the objects' layers.
using LayerMask = std::uint32_t;
inline constexpr LayerMask kAllLayers = ~LayerMask(0);
constexpr LayerMask MaskOf(int layer) { return LayerMask(1) << layer; }

/// Gravity, and questions about the live colliders, answered from where their objects are at this very moment.
class Physics {
public:
    using Colliders = std::vector<Ref<Collider>>;
    static constexpr float kUnlimited = std::numeric_limits<float>::infinity();

    /// It outlasts scenes. A change wakes the bodies that have come to rest.
    static inline Vec2 gravity{0, -9.81f};

    // Overlaps include triggers, and list colliders in the order in which they were enabled.

    static Colliders AtPoint(Vec2 point, LayerMask layers = kAllLayers);
    static Colliders InCircle(Vec2 center, float radius, LayerMask layers = kAllLayers);

    // Casts pass through triggers, and list the nearest first, beginning with those that they start in.

    /// Empty when the line is clear.
    static Ref<Collider> FirstOnLine(Vec2 from, Vec2 to, LayerMask layers = kAllLayers);
    static Colliders AlongRay(Vec2 start, Vec2 direction, float length = kUnlimited, LayerMask layers = kAllLayers);
    /// What a box, turned by `degrees`, meets as it slides.
    static Colliders AlongBoxPath(Vec2 center, Vec2 size, float degrees, Vec2 direction, float length = kUnlimited,
                                  LayerMask layers = kAllLayers);

    /// For the frame loop: one fixed step, and then its collisions and triggers.
    static void Step();
    /// For the frame loop, after the fixed steps: puts moving objects between their last two steps.
    static void Smooth();
};

} // namespace engine
