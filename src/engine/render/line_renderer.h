#pragma once

#include <optional>

#include "engine/render/drawable.h"
#include "engine/render/material.h"

namespace engine {

/// A ribbon with round ends through points of the world. Width and colour change evenly along its length.
class LineRenderer : public Drawable {
public:
    Color startColor = kWhite, endColor = kWhite;
    float startWidth = 0.1f, endWidth = 0.1f;
    /// Optional. Its texture is stretched along the line, from left to right.
    Ref<Material> material;

    /// A new point is no part of the line until it has been set.
    void SetPointCount(int count) { _points.resize(std::size_t(std::max(count, 0))); }
    /// Throws when there is no such point.
    void SetPoint(int index, Vec3 point) { _points.at(std::size_t(index)) = point; }

    void Draw(Painter& painter) override;
    void Describe(Fields& fields) override;

private:
    std::vector<std::optional<Vec3>> _points;
};

} // namespace engine
