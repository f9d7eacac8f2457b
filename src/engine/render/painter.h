#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/sprite.h"

namespace engine {

/// A corner of something drawn, in world units.
struct Vertex {
    Vec2 position;
    Vec2 uv;
    Color color;
};

/// A stretch of a sprite along its own y axis: the part of it from `from` to `to` is drawn from `drawnFrom` to
/// `drawnTo`, all in the units of its bounds. Across, it is drawn as it is.
struct Band {
    float from, to, drawnFrom, drawnTo;
};

/// A sprite drawn in bands and cut to its outline, as a painter keeps it for whoever draws that sprite frame after
/// frame: while the sprite and the edges of its bands stay, the same pieces are only placed anew. Only the painter
/// reads or writes what is inside.
struct KeptBands {
    /// What the pieces were cut for: each band's stretch of the sprite, whether it shows, and whether it follows on
    /// from the band before it.
    struct Edge {
        float from, to;
        bool shows, follows;

        bool operator==(const Edge&) const = default;
    };
    /// A patch cut to some bands that follow on from each other, in the units of its bounds.
    struct Piece {
        struct Corner {
            Vec2 at, uv;
            /// Counted from the first of the run.
            std::uint32_t band;
        };
        std::vector<Corner> corners;
        /// Counted from the first corner.
        std::vector<std::uint32_t> triangles;
    };

    Lifeline sprite;
    std::vector<Edge> edges;
    /// Whether the sprite had a gloss to cut.
    bool gloss = false;
    /// For each run of bands, the piece of the picture and then that of its gloss.
    std::vector<Piece> pieces;
};

/// What a drawable paints with. Things appear in the order they are painted; the painter batches them.
class Painter {
public:
    virtual ~Painter() = default;

    virtual void DrawSprite(const Sprite& sprite, const Affine& placement, Color tint = kWhite) = 0;
    /// The sprite in bands, each stretched on its own. Here without its outline and gloss. A painter may keep what it
    /// works out in `kept`, for the next time the same sprite is drawn with it.
    virtual void DrawBands(const Sprite& sprite, const Affine& placement, Color tint, std::span<const Band> bands,
                           [[maybe_unused]] KeptBands* kept = nullptr) {
        const Rect& bounds = sprite.bounds;
        for (const Band& band : bands) {
            const float from = (band.from - bounds.min.y) / bounds.Height(),
                        to = (band.to - bounds.min.y) / bounds.Height();
            const Rect drawn{{bounds.min.x, band.drawnFrom}, {bounds.max.x, band.drawnTo}};
            DrawRect(sprite.texture.Get(), placement, drawn, tint, sprite.UvAt({0, from}), sprite.UvAt({1, to}));
        }
    }
    /// A convex polygon. Without a texture it has plain colours.
    virtual void DrawPolygon(const Texture* texture, std::span<const Vertex> corners) = 0;
    /// `uvMin` and `uvMax` are the texture points of the lower left and the upper right corner.
    void DrawRect(const Texture* texture, const Affine& placement, const Rect& area, Color color, Vec2 uvMin = {0, 1},
                  Vec2 uvMax = {1, 0}) {
        const auto corner = [&](Vec2 at) { return Vertex{placement * area.At(at), glm::mix(uvMin, uvMax, at), color}; };
        DrawPolygon(texture, std::array{corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})});
    }
    /// Until the matching pop, nothing is painted outside this part of the world. Clips nest.
    virtual void PushClip(const Rect& world) = 0;
    virtual void PopClip() = 0;

    /// What is seen of the world, and how large a unit of it is on the screen.
    virtual Rect View() const = 0;
    virtual float PixelsPerUnit() const = 0;
};

} // namespace engine
