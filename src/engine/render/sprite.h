#pragma once

#include "engine/render/texture.h"

namespace engine {

/// A picture on a texture, with a size in world units around its pivot.
class Sprite : public Asset {
public:
    /// The widths of the edges that a sliced image does not stretch, in world units.
    struct Border {
        float left = 0, bottom = 0, right = 0, top = 0;
    };

    /// The share of the picture that a tint leaves as it is. The picture itself includes it.
    struct Gloss {
        Ref<Texture> texture;
        Rect bounds;
        Vec2 uvMin, uvMax;
        /// As the sprite's, in fractions of its own bounds.
        std::vector<Vec2> outline;
    };

    /// A new sprite of a whole texture. The pivot is a fraction of its size, from the lower left.
    static Ref<Sprite> Of(const Ref<Texture>& texture, Vec2 pivot = Vec2(0.5f), float pixelsPerUnit = 100);

    Ref<Texture> texture;
    /// What it covers, with the pivot at the origin.
    Rect bounds;
    /// The texture points of the lower left and of the upper right corner of `bounds`.
    Vec2 uvMin{0, 1}, uvMax{1, 0};
    Border border;
    /// Whether a picture sliced along its length repeats its middle, rather than stretching it.
    bool tiles = false;
    /// A convex polygon around all that shows, in fractions of `bounds`; when empty, `bounds` itself.
    std::vector<Vec2> outline;
    /// Whether it hides all that lies behind `bounds`.
    bool opaque = false;
    Gloss gloss;

    /// The texture point at a fraction of `bounds`.
    Vec2 UvAt(Vec2 fraction) const { return uvMin + (uvMax - uvMin) * fraction; }
    /// As a fraction of `bounds`.
    Vec2 Pivot() const { return -bounds.min / bounds.Size(); }
    float PixelsPerUnit() const;
    /// Its own stretch of the texture, which it may share with other sprites.
    Bitmap CopyPixels() const;
};

/// Teaches `Resources` the kinds "sprite" and "texture".
void RegisterPictureKinds();

} // namespace engine
