/*
 * Refreshes the live layouts in rounds, until a round changes nothing or the limit is reached. A
 * group plans its children's cells as a block, moves the block into its padded rectangle by
 * `align`, and writes only to children whose cell differs from the last one applied. A fitter
 * works the other way and sizes its own rectangle from what its group or graphic wants, which a
 * group's next plan then takes as its room.
 */
#include "engine/ui/layout.h"

#include "engine/core/lasting.h"
#include "engine/core/live_list.h"
#include "engine/ui/graphic.h"
#include "engine/ui/lookup.h"

namespace engine {
namespace {

/// Layouts feed one another's sizes; this many rounds settle any sane nesting.
constexpr int kMostRounds = 8;
/// Below this a difference is rounding.
constexpr float kSlack = 0.01f;

// Takes a corner measured to the right and down, and answers in a space where y points up: corner
// (10, 20) with size (100, 50) spans y from -70 to -20.
Rect Hanging(Vec2 rightAndDown, Vec2 size) { return Rect::FromSize({rightAndDown.x, -rightAndDown.y - size.y}, size); }

} // namespace

void Layout::RefreshAll() {
    bool changed = true;
    for (int round = 0; changed && round < kMostRounds; ++round) {
        changed = false;
        Lasting<LiveList<Layout>>().ForEach([&](Layout& each) { changed |= each.Refresh(*UiRect::On(each.Self())); });
    }
}

void Layout::WhenEnabled() {
    Lasting<LiveList<Layout>>().Add(this);
    Refresh(*UiRect::On(Self()));
}

void Layout::WhenDisabled() { Lasting<LiveList<Layout>>().Remove(this); }

// This overwrites `_planned` but not `_placed`, so asking for the size moves no child and hides no
// change from the next Refresh.
Vec2 LayoutGroup::PreferredSize() { return Plan(UiRect::On(Self())->Size() - 2.0f * padding) + 2.0f * padding; }

Vec2 LayoutGroup::Plan(Vec2 room) {
    _planned.clear();
    for (const Ref<SceneObject>& child : Self()->Children())
        if (UiRect* rect = Find<UiRect>(*child); rect && child->IsActiveSelf()) _planned.push_back({rect, {}});
    // Padding can exceed the rectangle, hence the floor of 0. Arrange is never given an empty
    // span, as a line divides by the number of cells.
    if (!_planned.empty()) Arrange(_planned, glm::max(room, 0.0f));
    Rect block;
    for (const Cell& cell : _planned) block = block.Union(cell.place);
    return block.Size();
}

bool LayoutGroup::Refresh(UiRect& own) {
    const Rect room{own.Area().min + padding, own.Area().max - padding};
    const Vec2 block = Plan(room.Size());
    // The block's top lies at y 0, so its height is added. In a room from 0 to 300 with a block
    // 100 high and `align` 0.5, the top lands at 200.
    const Vec2 upperLeft = room.min + (room.Size() - block) * align + Vec2(0, block.y);
    for (Cell& cell : _planned) cell.place = {cell.place.min + upperLeft, cell.place.max + upperLeft};
    if (_planned == _placed) return false;

    for (const Cell& cell : _planned) {
        if (std::find(_placed.begin(), _placed.end(), cell) != _placed.end()) continue;
        const Ref<SceneObject>& child = cell.child->Self();
        // Anchored at this object's pivot, it is not carried off when this rectangle changes size.
        cell.child->SetAnchors(Anchors::At(own.Pivot()));
        if (glm::distance(cell.child->Size(), cell.place.Size()) > kSlack) cell.child->SetSize(cell.place.Size());
        child->SetLocalPosition({cell.place.At(cell.child->Pivot()), child->LocalPosition().z});
    }
    _placed = _planned;
    return true;
}

void LineLayout::Arrange(std::span<Cell> cells, Vec2 room) const {
    const int across = 1 - _axis;
    const auto count = float(cells.size());
    Vec2 share = room;
    // Three children in a room of 320 with spacing 10 get (320 - 20) / 3 = 100 each.
    share[_axis] = std::max(0.0f, (room[_axis] - spacing * (count - 1)) / count);
    const auto sizeOf = [&](const Cell& cell) { return stretches ? share : cell.child->Size(); };

    float breadth = 0;
    for (const Cell& cell : cells) breadth = std::max(breadth, sizeOf(cell)[across]);
    // `align` counts up from the bottom but `corner` counts down from the top, so y is turned
    // round.
    const Vec2 fromUpperLeft(align.x, 1 - align.y);
    Vec2 corner(0);
    for (Cell& cell : cells) {
        const Vec2 size = sizeOf(cell);
        corner[across] = (breadth - size[across]) * fromUpperLeft[across];
        cell.place = Hanging(corner, size);
        corner[_axis] += size[_axis] + spacing;
    }
}

void LineLayout::Describe(Fields& fields) {
    LayoutGroup::Describe(fields);
    fields("spacing", spacing)("stretches", stretches);
}

void GridLayout::Arrange(std::span<Cell> cells, Vec2 room) const {
    const Vec2 step = cellSize + spacing;
    // The last column needs no spacing after it, so one is added to the room: 320 with cells of
    // 100 and spacing 10 gives 330 / 110 = 3. The slack keeps an exact fit from being cut to 2.
    const int fitting = int((room.x + spacing.x + kSlack) / std::max(step.x, 1.0f));
    const auto perRow = std::size_t(columns > 0 ? columns : std::max(fitting, 1));
    for (std::size_t i = 0; i < cells.size(); ++i)
        cells[i].place = Hanging(step * Vec2(i % perRow, i / perRow), cellSize);
}

void GridLayout::Describe(Fields& fields) {
    LayoutGroup::Describe(fields);
    fields("cellSize", cellSize)("spacing", spacing)("columns", columns);
}

bool ContentFitter::Refresh(UiRect& own) {
    LayoutGroup* group = Find<LayoutGroup>(*Self());
    const Graphic* graphic = Find<Graphic>(*Self());
    if (!group && !graphic) return false;
    const Vec2 wanted = group ? group->PreferredSize() : graphic->PreferredSize();
    const Vec2 size(width ? wanted.x : own.Size().x, height ? wanted.y : own.Size().y);
    // A difference within the slack counts as no change, so rounding alone does not keep the
    // rounds going.
    if (glm::distance(size, own.Size()) <= kSlack) return false;
    own.SetSize(size);
    return true;
}

} // namespace engine
