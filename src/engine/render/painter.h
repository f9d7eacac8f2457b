#pragma once

#include <span>

#include "engine/render/sprite.h"

namespace engine {

/// A corner of something drawn, in world units.
struct Vertex {
    Vec2 position;
    Vec2 uv;
    Color color;
};

/// What a drawable paints with. Things appear in the order they are painted; the painter batches them.
class Painter {
public:
    virtual ~Painter() = default;

    virtual void DrawSprite(const Sprite& sprite, const Affine& placement, Color tint = kWhite) = 0;
    /// A convex polygon. Without a texture it has plain colours.
    virtual void DrawPolygon(const Texture* texture, std::span<const Vertex> corners) = 0;
    /// Until the matching pop, nothing is painted outside this part of the world. Clips nest.
    virtual void PushClip(const Rect& world) = 0;
    virtual void PopClip() = 0;

    /// What is seen of the world, and how large a unit of it is on the screen.
    virtual Rect View() const = 0;
    virtual float PixelsPerUnit() const = 0;
};

} // namespace engine
