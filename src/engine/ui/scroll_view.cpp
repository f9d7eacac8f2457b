/*
 * Moves `content` within the limits that Range works out. During a drag `_hold` is set:
 * WhenDragged places the content and LateUpdate measures its velocity. Once the hold is gone,
 * LateUpdate lets Glide use up that velocity and spring back whatever lies past an end. LateUpdate
 * also brings the bar up to date through Show, which does not raise `moved`, so the two do not
 * drive each other in a circle.
 */
#include "engine/ui/scroll_view.h"

#include "engine/core/clock.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"

namespace engine {
namespace {

// Rates of exponential decay, a second.
constexpr float kFriction = 2.5f;
// Much stronger than the friction within the range, so a fling dies soon after it passes an end.
constexpr float kFrictionPastEnd = 25;
constexpr float kSpringRate = 12;
constexpr float kSpeedSmoothing = 20;

/// In canvas units, and those a second.
constexpr float kRestDistance = 0.1f;
constexpr float kRestSpeed = 5;
/// The share of the view that the content can at most be pulled past an end.
constexpr float kLongestPull = 0.4f;

float Decay(float rate, float seconds) { return std::exp(-rate * seconds); }

/// Follows the finger at first, then less and less.
float Resisted(float pull, float limit) { return limit > 0 ? pull * limit / (std::abs(pull) + limit) : 0; }

} // namespace

void ScrollView::SetBar(const Ref<ScrollBar>& bar) {
    const Handler<float> follow{this, &ScrollView::FollowBar};
    // The old bar must be let go before `_bar` is replaced, or it would go on moving this content.
    if (_bar) _bar->moved -= follow;
    _bar = bar;
    if (_bar) _bar->moved += follow;
}

// The limits are for the content's local position, which is that of its pivot. With a view from 0
// to 300 and content 1000 long with its pivot at 0, they are -700 and 0. Content 200 long with its
// pivot in the middle has the single position 150.
Rect ScrollView::Range() const {
    const Rect view = View()->Area();
    const Rect covered = Affine::From(Vec2(0), 0, content->Self()->LocalScale()) * content->Area();
    // Content that fits has one place, which its pivot chooses.
    const Vec2 spare = glm::max(view.Size() - covered.Size(), 0.0f);
    const Vec2 highest = view.min - covered.min + spare * content->Pivot();
    const Vec2 hidden = glm::max(covered.Size() - view.Size(), 0.0f);
    return {highest - hidden, highest};
}

Vec2 ScrollView::NormalizedPosition() const {
    const Rect range = Range();
    // Counted down from the highest position, where the content's lower left shows: in a range
    // from -700 to 0, a position of -350 gives 0.5.
    const Vec2 way = range.max - ContentPosition(), length = range.Size();
    return {length.x > kRestDistance ? way.x / length.x : 0, length.y > kRestDistance ? way.y / length.y : 0};
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    for (const int axis : {0, 1})
        if (Scrolls(axis)) SetAxisPosition(axis, position[axis]);
}

void ScrollView::SetAxisPosition(int axis, float normalized) {
    // A pending layout could still resize the content, and the range must be measured after that.
    Layout::RefreshAll();
    const Rect range = Range();
    PlaceContent(axis, Lerp(range.max[axis], range.min[axis], normalized));
    // Otherwise an earlier glide would carry the content away from the place just set.
    _velocity[axis] = 0;
}

void ScrollView::PlaceContent(int axis, float position) {
    Vec3 local = content->Self()->LocalPosition();
    local[axis] = position;
    content->Self()->SetLocalPosition(local);
}

Vec2 ScrollView::InView(Vec2 screenPoint) const {
    return Canvas::Of(Self())->ScreenToLocal(screenPoint, *View()->Self());
}

void ScrollView::WhenDragBegins(const PointerEvent& event) {
    // Taken from the press, not from the present position, so movement before the drag began
    // counts too.
    if (content) _hold = Hold{ContentPosition(), InView(event.pressPosition)};
}

void ScrollView::WhenDragged(const PointerEvent& event) {
    if (!_hold || !content) return;
    const Vec2 wanted = _hold->content + InView(event.position) - _hold->finger;
    const Rect range = Range();
    const Vec2 allowed = glm::clamp(wanted, range.min, range.max);
    // A limit of 0 makes Resisted answer 0, which stops the content dead at its ends. In an
    // elastic view 300 long the limit is 120, and a pull of 100 past an end shows as about 55.
    const Vec2 limit = View()->Size() * (elastic ? kLongestPull : 0);
    for (const int axis : {0, 1})
        if (Scrolls(axis)) PlaceContent(axis, allowed[axis] + Resisted(wanted[axis] - allowed[axis], limit[axis]));
}

void ScrollView::Glide(int axis, float seconds) {
    const Rect range = Range();
    float& speed = _velocity[axis];
    if (!inertia || std::abs(speed) < kRestSpeed) speed = 0;
    const float position = ContentPosition()[axis] + speed * seconds;
    const float allowed = std::clamp(position, range.min[axis], range.max[axis]);
    // Only the part past the end shrinks, so the content settles on the nearest end, even if
    // `inertia` is off.
    const float past = elastic ? (position - allowed) * Decay(kSpringRate, seconds) : 0;
    speed *= Decay(position == allowed ? kFriction : kFrictionPastEnd, seconds);
    PlaceContent(axis, std::abs(past) < kRestDistance ? allowed : allowed + past);
}

void ScrollView::LateUpdate() {
    if (!content) return;
    const float seconds = Clock::RealDelta();
    for (const int axis : {0, 1})
        if (!_hold && Scrolls(axis)) Glide(axis, seconds);
    const Vec2 position = ContentPosition();
    // The first time there is no last position, so the present one stands in and nothing counts as
    // moved.
    const Vec2 moved = position - std::exchange(_lastPosition, position).value_or(position);
    // Blending by elapsed time smooths alike at different frame rates. At 60 frames a second the
    // newest measurement weighs about 28%.
    if (_hold && seconds > 0) _velocity = Lerp(moved / seconds, _velocity, Decay(kSpeedSmoothing, seconds));

    const Vec2 normalized = NormalizedPosition();
    if (_bar) UpdateBar();
    if (moved != Vec2(0)) scrolled(normalized);
}

void ScrollView::UpdateBar() {
    const int axis = _bar->vertical;
    const float hidden = Range().Size()[axis], seen = View()->Size()[axis];
    const bool needed = hidden > kRestDistance;
    // With 300 seen and 700 hidden the handle takes 0.3 of the track.
    if (needed) _bar->Show(NormalizedPosition()[axis], seen / (seen + hidden));
    if (_bar->Self()->IsActiveSelf() != needed) _bar->Self()->SetActive(needed);
}

void ScrollView::WhenDisabled() {
    _hold.reset();
    _velocity = Vec2(0);
}

void ScrollView::Describe(Fields& fields) {
    fields("content", content)("horizontal", horizontal)("vertical", vertical);
    fields("elastic", elastic)("inertia", inertia)("bar", _bar);
}

} // namespace engine
