#pragma once

#include "engine/ui/ui_rect.h"

namespace engine {

/// Base of what sizes or places rectangles by itself, twice a frame, while it is live.
class Layout : public Component {
public:
    /// For code that needs the outcome before the frame goes on.
    static void RefreshAll();

    void WhenLoaded() override { UiRect::On(Self()); }
    void WhenEnabled() override;
    void WhenDisabled() override;

private:
    /// Whether it changed anything.
    virtual bool Refresh(UiRect& own) = 0;
};

/// Places its active children that have a rectangle. A child is touched only when its place changes, so a tween may
/// move it meanwhile.
class LayoutGroup : public Layout {
public:
    /// Left free at the left and right, and at the bottom and top.
    Vec2 padding{0};
    /// Where the children gather when there is room to spare, in fractions of the rectangle.
    Vec2 align{0.5f};

    /// What the children need, with the padding.
    Vec2 PreferredSize();

    void Describe(Fields& fields) override { fields("padding", padding)("align", align); }

protected:
    struct Cell {
        Ref<UiRect> child;
        /// In this object's space.
        Rect place;

        bool operator==(const Cell&) const = default;
    };

private:
    /// Gives each cell its place, in a block that hangs from the origin to the right and down.
    virtual void Arrange(std::span<Cell> cells, Vec2 room) const = 0;

    /// Answers with the size of the block.
    Vec2 Plan(Vec2 room);
    bool Refresh(UiRect& own) override;

    std::vector<Cell> _planned, _placed;
};

/// Base of rows and columns.
class LineLayout : public LayoutGroup {
public:
    float spacing = 0;
    /// The children share the length evenly and fill the breadth. Otherwise they keep their sizes.
    bool stretches = true;

    void Describe(Fields& fields) override;

protected:
    explicit LineLayout(int axis) : _axis(axis) {}

private:
    void Arrange(std::span<Cell> cells, Vec2 room) const override;

    int _axis;
};

/// From left to right.
class RowLayout : public LineLayout {
public:
    RowLayout() : LineLayout(0) {}
};

/// From the top down.
class ColumnLayout : public LineLayout {
public:
    ColumnLayout() : LineLayout(1) {}
};

/// Cells of one size, row by row from the upper left.
class GridLayout : public LayoutGroup {
public:
    Vec2 cellSize{100}, spacing{0};
    /// 0 for as many as fit.
    int columns = 0;

    void Describe(Fields& fields) override;

private:
    void Arrange(std::span<Cell> cells, Vec2 room) const override;
};

/// Sizes its rectangle to what the layout group on its object needs, or else the graphic.
class ContentFitter : public Layout {
public:
    bool width = false, height = false;

    void Describe(Fields& fields) override { fields("width", width)("height", height); }

private:
    bool Refresh(UiRect& own) override;
};

} // namespace engine
