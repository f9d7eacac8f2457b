#pragma once

#include <array>

#include "engine/scene/component.h"
#include "engine/scene/fields.h"

namespace engine {

/// Where a rectangle holds on to its parent's, in fractions of that. Along an axis where they part, it stretches.
struct Anchors {
    Vec2 min{0.5f}, max{0.5f};

    static constexpr Anchors At(Vec2 fraction) { return {fraction, fraction}; }
    static constexpr Anchors Stretch() { return {Vec2(0), Vec2(1)}; }
    bool operator==(const Anchors&) const = default;
};

/// `stretch`, `[x, y]`, or `[min x, min y, max x, max y]`.
template <>
struct Codec<Anchors> {
    static void Read(Anchors& anchors, const Data& data, const Scope&);
    static Data Write(const Anchors& anchors);
};

/// The rectangle of an interface object. Its pivot is the object's own position, which anything may move; when the
/// parent's rectangle changes, it follows at once. In content, the object's `position` is its anchored position:
///
///     Home: {position: [80, -80], UiRect: {anchors: [0, 1], size: 120}}
class UiRect final : public Component {
public:
    /// The object's rectangle; it is given one if it has none.
    static Ref<UiRect> On(const Ref<SceneObject>& object);

    // Each setter keeps the other three of anchors, pivot, anchored position and size offset.

    const Anchors& GetAnchors() const { return _anchors; }
    void SetAnchors(const Anchors& anchors);
    void SetAnchorMax(Vec2 max) { SetAnchors({_anchors.min, max}); }
    /// In fractions of its own size.
    Vec2 Pivot() const { return _pivot; }
    void SetPivot(Vec2 pivot);
    /// The pivot's way from the anchors.
    Vec2 AnchoredPosition() const { return Vec2(Self()->LocalPosition()) - _anchorPoint; }
    void SetAnchoredPosition(Vec2 position);
    /// How much larger it is than the span of its anchors. Until it is set: 0 where it stretches, otherwise 100.
    Vec2 SizeOffset() const;
    void SetSizeOffset(Vec2 offset);
    bool HasSizeOffset() const { return _sizeOffset.has_value(); }

    /// Places its lower left and upper right corners by their ways from the two anchors.
    void SetOffsets(Vec2 min, Vec2 max);

    Vec2 Size() const { return _area.Size(); }
    void SetSize(Vec2 size) { SetSizeOffset(size - Span()); }
    /// In the object's own space, with the pivot at the origin.
    const Rect& Area() const { return _area; }
    /// Clockwise from the lower left.
    std::array<Vec3, 4> WorldCorners() const;

    void Describe(Fields& fields) override;
    void WhenLoaded() override { Refresh(); }
    void WhenCreated() override { Refresh(); }
    void WhenParentChanged(Keep kept) override;

private:
    Vec2 Span() const { return _parentArea.Size() * (_anchors.max - _anchors.min); }
    void FindAnchorPoint();
    void Refresh();

    Anchors _anchors;
    Vec2 _pivot{0.5f};
    std::optional<Vec2> _sizeOffset;
    /// The point of the parent from which the local position was last measured.
    Vec2 _anchorPoint{0};
    Rect _parentArea, _area;
};

} // namespace engine
