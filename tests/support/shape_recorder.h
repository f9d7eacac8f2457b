/*
 * Keeps each painted polygon as a record of its texture, colour, clip and bounds, to be examined
 * after the drawing is over. Clips form a stack that starts with the whole view, and a shape notes
 * the one on top when it is painted.
 */
#pragma once

#include <vector>

#include "engine/core/screen.h"
#include "engine/render/painter.h"

/// Notes the polygons that are painted on an overlay, in place of drawing them.
class ShapeRecorder : public engine::Painter {
public:
    struct Shape {
        const engine::Texture* texture;
        engine::Rect bounds, uvBounds, clip;
        engine::Color color;
        std::vector<engine::Vertex> corners = {};
    };

    std::vector<Shape> shapes;
    // While pushes and pops are balanced, the view stays at the bottom and DrawPolygon has a clip
    // to read.
    std::vector<engine::Rect> clips{View()};

    /// The box around all shapes.
    engine::Rect Bounds() const {
        // Starts from a real shape, as an empty box at the origin would stretch the result. Throws
        // std::out_of_range if nothing was painted.
        engine::Rect bounds = shapes.at(0).bounds;
        for (const Shape& shape : shapes) bounds = bounds.Union(shape.bounds);
        return bounds;
    }

    void DrawPolygon(const engine::Texture* texture, std::span<const engine::Vertex> corners) override {
        // There must be at least one corner. The shape's colour is that of the first; the others
        // keep theirs in the list of corners.
        const engine::Vertex& first = corners.front();
        // Both boxes begin as a single point and grow: corners (2, 3) and (5, 1) give (2, 1) to
        // (5, 3).
        Shape shape{texture, {first.position, first.position}, {first.uv, first.uv}, clips.back(), first.color};
        for (const engine::Vertex& corner : corners) {
            shape.bounds = shape.bounds.Union({corner.position, corner.position});
            shape.uvBounds = shape.uvBounds.Union({corner.uv, corner.uv});
        }
        shape.corners.assign(corners.begin(), corners.end());
        shapes.push_back(shape);
    }
    void DrawSprite(const engine::Sprite& sprite, const engine::Affine& placement, engine::Color tint) override {
        DrawRect(sprite.texture.Get(), placement, sprite.bounds, tint, sprite.uvMin, sprite.uvMax);
    }
    // Kept as given, not cut down to the clip beneath it.
    void PushClip(const engine::Rect& world) override { clips.push_back(world); }
    void PopClip() override { clips.pop_back(); }
    engine::Rect View() const override { return {{0, 0}, engine::Screen::Size()}; }
    float PixelsPerUnit() const override { return 1; }
};
