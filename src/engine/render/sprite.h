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

    Ref<Texture> texture;
    /// What it covers, with the pivot at the origin.
    Rect bounds;
    /// The texture points of the lower left and of the upper right corner of `bounds`.
    Vec2 uvMin{0, 1}, uvMax{1, 0};
    Border border;

    /// The texture point at a fraction of `bounds`.
    Vec2 UvAt(Vec2 fraction) const { return uvMin + (uvMax - uvMin) * fraction; }
};

} // namespace engine
