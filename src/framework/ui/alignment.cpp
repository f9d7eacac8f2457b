/*
 * Turns an anchor and an offset into a world position against the camera's view, and back again.
 * An axis is an Anchor, and AnchorPoint joins two of them over one rectangle; the static functions
 * differ in which rectangle they hand it. The components apply the result on creation or on start,
 * so a view that changes later needs another call of SetAlignment.
 */
#include "framework/ui/alignment.h"

#include "engine/core/screen.h"
#include "engine/scene/fields.h"
#include "framework/ui/get_screen.h"

namespace MOX {
namespace {

/// Where an anchor lies on one axis, and the length of a unit of its offset.
struct Anchor {
    // Empty for `none`: Place then keeps the current coordinate and OffsetOf answers 0.
    std::optional<float> point;
    float unit = 1;

    float Place(float current, float offset) const { return point ? *point + unit * offset : current; }
    // Undoes Place. A view with no extent has a unit of 0, which must not be divided by.
    float OffsetOf(float position) const { return point && unit != 0 ? (position - *point) / unit : 0; }
};

/// All four enumerations count alike: none, one edge, the centre, the other edge, the centre with a relative offset.
Anchor AnchorBetween(float firstEdge, float secondEdge, auto alignment) {
    const float center = (firstEdge + secondEdge) / 2;
    // The order must match the enumerators, which are used as indices. Between -8 and 8, `right`
    // with offset -1 gives 7, and `centerRelative` with 0.5 gives 4. The absolute value matters
    // vertically, where the second edge is the lower one: a positive offset still points up.
    const Anchor anchors[] = {{}, {firstEdge}, {center}, {secondEdge}, {center, std::abs(secondEdge - center)}};
    const auto index = std::size_t(alignment);
    // A value outside the table leaves the axis as it is.
    return index < std::size(anchors) ? anchors[index] : Anchor{};
}

/// A point of a rectangle that offsets are measured from.
struct AnchorPoint {
    Anchor x, y;

    // The vertical edges go in from the top down, because `top` comes before `bottom` in the
    // enumerations.
    AnchorPoint(const Rect& area, auto horizontal, auto vertical)
        : x(AnchorBetween(area.min.x, area.max.x, horizontal)), y(AnchorBetween(area.max.y, area.min.y, vertical)) {}

    Vec3 Place(Vec3 current, Vec2 offset) const {
        return {x.Place(current.x, offset.x), y.Place(current.y, offset.y), current.z};
    }
    Vec2 OffsetOf(Vec3 position) const { return {x.OffsetOf(position.x), y.OffsetOf(position.y)}; }
};

Rect SafeView(const Camera& camera) {
    const Rect pixels = Screen::SafeArea();
    return {camera.ScreenToWorld(pixels.min), camera.ScreenToWorld(pixels.max)};
}

} // namespace

void AlignmentBase::Describe(Fields& fields) {
    fields("awakeApply", awakeApply)("xOffset", xOffset)("yOffset", yOffset);
}

void AlignmentBase::WhenCreated() {
    if (awakeApply) SetAlignment();
}

void AlignmentBase::WhenStarted() {
    // The complement of the test in WhenCreated, so that one of the two places the object and the
    // other does nothing.
    if (!awakeApply) SetAlignment();
}

void Alignment::SetAlignment() {
    // The override is not stored, so switching `relative` off brings the chosen anchors back. It
    // also changes what the offsets mean, from world units to fractions.
    const hAlignment horizontal = relative ? hAlignment::centerRelative : hAlign;
    const vAlignment vertical = relative ? vAlignment::centerRelative : vAlign;
    Self()->SetPosition(
        CalculatePosition(Self()->Position(), GetScreen::FindCamera(), horizontal, vertical, xOffset, yOffset));
}

void Alignment::GetRelativePosition() {
    hAlign = hAlignment::centerRelative;
    vAlign = vAlignment::centerRelative;
    // In a view from -8 to 8 an object at x = 4 gets the offset 0.5; SetAlignment in a view from
    // -10 to 10 then puts it at 5.
    const Vec2 offset = CalculateOffsetForPosition(Self()->Position(), GetScreen::FindCamera(), hAlign, vAlign);
    xOffset = offset.x;
    yOffset = offset.y;
}

Vec3 Alignment::CalculatePosition(Vec3 current, const Ref<Camera>& mainCamera, hAlignment horizontal,
                                  vAlignment vertical, float xOffset, float yOffset) {
    return AnchorPoint(mainCamera->View(), horizontal, vertical).Place(current, {xOffset, yOffset});
}

Vec2 Alignment::CalculateOffsetForPosition(Vec3 position, const Ref<Camera>& mainCamera, hAlignment horizontal,
                                           vAlignment vertical) {
    return AnchorPoint(mainCamera->View(), horizontal, vertical).OffsetOf(position);
}

void Alignment::Describe(Fields& fields) {
    AlignmentBase::Describe(fields);
    fields("relative", relative)("vAlign", vAlign)("hAlign", hAlign);
}

namespace Utility {

void SafeAreaAlignment::SetAlignment() {
    Self()->SetPosition(CalculatePosition(Self()->Position(), GetScreen::FindCamera(), hAlign, vAlign, xOffset, yOffset,
                                          relativeSafeArea));
}

Vec3 SafeAreaAlignment::CalculatePosition(Vec3 current, const Ref<Camera>& mainCamera, hAlignment horizontal,
                                          vAlignment vertical, float xOffset, float yOffset, bool relativeSafeArea) {
    // With the view's top at 5 and the safe area's at 4.5, `top` with offset -1 gives 3.5, or 4
    // when the flag is off.
    const Rect area = relativeSafeArea ? SafeView(*mainCamera) : mainCamera->View();
    return AnchorPoint(area, horizontal, vertical).Place(current, {xOffset, yOffset});
}

Vec2 SafeAreaAlignment::CalculateOffsetForPosition(Vec3 position, const Ref<Camera>& mainCamera, hAlignment horizontal,
                                                   vAlignment vertical) {
    // CalculatePosition gives the same position back from this offset when its relativeSafeArea is
    // false.
    return AnchorPoint(mainCamera->View(), horizontal, vertical).OffsetOf(position);
}

void SafeAreaAlignment::Describe(Fields& fields) {
    AlignmentBase::Describe(fields);
    fields("relativeSafeArea", relativeSafeArea)("vAlign", vAlign)("hAlign", hAlign);
}

} // namespace Utility
} // namespace MOX
