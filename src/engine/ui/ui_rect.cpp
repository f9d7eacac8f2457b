/*
 * Works out a rectangle from its parent's area and its own anchors, pivot and size offset. Setters
 * of these store the value and call `Refresh`, which finds the anchor point anew, moves the object
 * so that its anchored position holds, and goes on to the children only when the area has changed.
 */
#include "engine/ui/ui_rect.h"

#include "engine/ui/lookup.h"

namespace engine {
namespace {

constexpr float kDefaultSide = 100;

} // namespace

void Codec<Anchors>::Read(Anchors& anchors, const Data& data, const Scope&) {
    if (data.IsScalar() && data.AsText() == "stretch") {
        anchors = Anchors::Stretch();
        return;
    }
    const std::size_t count = data.IsList() ? data.Items().size() : 0;
    if (count != 2 && count != 4) data.FailExpecting("stretch, [x, y] or [min x, min y, max x, max y]");
    // The index wraps around the count, so [0, 1] is read as 0, 1, 0, 1 and both anchors meet in
    // one point.
    const auto number = [&](std::size_t index) { return data.Items()[index % count].AsFloat(); };
    anchors = {{number(0), number(1)}, {number(2), number(3)}};
}

Data Codec<Anchors>::Write(const Anchors& anchors) {
    return Data::List({anchors.min.x, anchors.min.y, anchors.max.x, anchors.max.y});
}

Ref<UiRect> UiRect::On(const Ref<SceneObject>& object) {
    UiRect* rect = Find<UiRect>(*object);
    if (!rect) rect = &*object->AddComponent<UiRect>();
    rect->Refresh();
    return rect;
}

void UiRect::SetAnchors(const Anchors& anchors) {
    _anchors = anchors;
    Refresh();
}

void UiRect::SetPivot(Vec2 pivot) {
    _pivot = pivot;
    Refresh();
}

void UiRect::SetAnchoredPosition(Vec2 position) {
    Self()->SetLocalPosition({_anchorPoint + position, Self()->LocalPosition().z});
}

Vec2 UiRect::SizeOffset() const {
    const auto side = [&](int axis) { return _anchors.min[axis] == _anchors.max[axis] ? kDefaultSide : 0; };
    return _sizeOffset.value_or(Vec2(side(0), side(1)));
}

void UiRect::SetSizeOffset(Vec2 offset) {
    _sizeOffset = offset;
    Refresh();
}

void UiRect::SetOffsets(Vec2 min, Vec2 max) {
    SetSizeOffset(max - min);
    // Offsets of 10 and -10 with a pivot of 0.5 give a size offset of -20 and a position of 10 -
    // 20 * 0.5 = 0.
    SetAnchoredPosition(min + (max - min) * _pivot);
}

std::array<Vec3, 4> UiRect::WorldCorners() const {
    const auto corner = [&](float x, float y) { return Self()->ToWorld({_area.At({x, y}), 0}); };
    return {corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)};
}

void UiRect::Describe(Fields& fields) {
    fields("anchors", _anchors)("pivot", _pivot)("size", _sizeOffset).Unnamed(_anchorPoint);
}

void UiRect::WhenParentChanged(Keep kept) {
    if (kept == Keep::Local) return Refresh();
    // One that had nothing to stretch over has no size worth keeping.
    const bool keepsSize = !_parentArea.IsEmpty();
    // Moves the anchor point without the object, so that `Refresh` sees no difference and leaves
    // the local position alone.
    FindAnchorPoint();
    // `Size` still tells the old area, `Span` already the new parent's: 300 wide, stretched over
    // 200, gives an offset of 100.
    if (keepsSize) _sizeOffset = Size() - Span();
    Refresh();
}

void UiRect::FindAnchorPoint() {
    const UiRect* parent = Self()->Parent() ? Find<UiRect>(*Self()->Parent()) : nullptr;
    _parentArea = parent ? parent->_area : Rect();
    _anchorPoint = _parentArea.At(_anchors.min + (_anchors.max - _anchors.min) * _pivot);
}

void UiRect::Refresh() {
    // Both must be read before `FindAnchorPoint` replaces the point they depend on.
    const Vec2 position = AnchoredPosition(), oldAnchorPoint = _anchorPoint;
    FindAnchorPoint();
    if (_anchorPoint != oldAnchorPoint) SetAnchoredPosition(position);

    const Vec2 size = Span() + SizeOffset();
    // A side of 100 with a pivot of 0.25 runs from -25 to 75.
    const Rect area{-size * _pivot, size * (1.0f - _pivot)};
    if (std::exchange(_area, area) == area) return;
    for (const Ref<SceneObject>& child : Self()->Children())
        if (UiRect* rect = Find<UiRect>(*child)) rect->Refresh();
}

} // namespace engine
