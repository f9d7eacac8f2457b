#pragma once

#include "engine/render/painter.h"

namespace engine {

/// A frame as the graphics device takes it: triangles on the screen, in batches that share their settings.
/// It keeps its memory from frame to frame.
class DrawList final : public Painter {
public:
    /// In pixels from the lower left, with a premultiplied colour.
    struct Point {
        Vec2 position, uv;
        Pixel color;
    };
    struct Settings {
        /// None for plain colours.
        const Texture* texture;
        /// In whole pixels.
        Rect clip;
        bool blends;

        bool operator==(const Settings&) const = default;
    };
    struct Batch {
        Settings settings;
        std::uint32_t firstIndex, indexCount;
        /// The box around all of it.
        Rect area;
    };

    /// Starts again, with a screen of that size filled with black.
    void Begin(Vec2 screenSize);
    /// What is painted from here on shows this part of the world.
    void SetView(const Rect& world);
    /// Fills the screen, over all that was painted.
    void Clear(Color color);
    /// Closes the clips that were left open.
    void ResetClips() { _clips.resize(1); }

    void DrawSprite(const Sprite& sprite, const Affine& placement, Color tint) override;
    void DrawBands(const Sprite& sprite, const Affine& placement, Color tint, std::span<const Band> bands,
                   KeptBands* kept = nullptr) override;
    void DrawPolygon(const Texture* texture, std::span<const Vertex> corners) override;
    void PushClip(const Rect& world) override;
    void PopClip() override;
    Rect View() const override { return _view; }
    float PixelsPerUnit() const override { return _toScreen.y.y; }

    Vec2 ScreenSize() const { return _clips.front().max; }
    /// None when an opaque picture fills the screen anyway.
    const std::optional<Color>& Background() const { return _background; }
    std::span<const Point> Points() const { return _points; }
    std::span<const std::uint32_t> Indices() const;
    std::span<const Batch> Batches() const;

private:
    void DropAll();
    bool FillsScreen(const Affine& unitSquare) const;
    void AddPatch(const auto& patch, std::span<const Vec2> outline, const Affine& toScreen, Color premultiplied,
                  bool blends);
    /// Cuts the sprite and its gloss into the pieces that draw those bands, unless `kept` holds them already.
    void KeepCut(const Sprite& sprite, std::span<const Band> bands, KeptBands& kept);
    /// The part of the patch that lies in bands that follow on from each other, with its outline cut to them.
    void CutBands(const auto& patch, std::span<const Vec2> outline, std::span<const Band> bands,
                  KeptBands::Piece& piece);
    /// Keeps the part of the outline in `_cut` that lies below `limit`, or with a `side` of -1 above it.
    void Cut(float limit, float side);
    /// Draws a piece, each of its corners placed by the band it lies in.
    void PlaceBands(const KeptBands::Piece& piece, const Affine& toScreen, std::span<const Band> bands,
                    const Texture* texture, Color premultiplied);
    /// Makes a fan of triangles of the points from `first` on, which lie in `box`, or drops them when they are out of
    /// sight.
    void ClosePolygon(std::size_t first, const Rect& box, const Texture* texture, bool blends);
    /// Gives room for that many indices of triangles among those points, counted from `first`; or drops the points
    /// and gives none when they are out of sight.
    std::uint32_t* Close(std::size_t first, const Rect& box, const Texture* texture, bool blends, std::size_t count);
    /// The batch that a polygon joins: the latest with its settings, unless a later one lies in its way; or a new one.
    std::vector<Batch>::iterator BatchFor(const Settings& settings, const Rect& box);
    /// Puts the triangles in the order of their batches, once a frame is asked for.
    void Sort() const;

    Rect _view;
    Affine _toScreen;
    /// The screen, then each open clip.
    std::vector<Rect> _clips{Rect()};
    std::optional<Color> _background;
    std::vector<Point> _points;
    /// Batch by batch; until sorted, in the order they were painted, each run of them in `_runs`.
    mutable std::vector<std::uint32_t> _indices, _painted;
    struct Run {
        std::uint32_t batch, count;
    };
    std::vector<Run> _runs;
    mutable std::vector<Batch> _batches;
    mutable bool _sorted = true;
    /// Room for cutting outlines.
    std::vector<Vec2> _cut, _kept;
    /// The pieces of the latest sprite drawn in bands by one that keeps none of its own.
    KeptBands _bands;
};

} // namespace engine
