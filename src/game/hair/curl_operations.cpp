/*
 * Changes a single curl under each hair tool: Hair hands a curl and the finger's point to one of
 * these operations, while Comb is driven by swipes. A curl's vertical scale is its length, a
 * disabled renderer means it is shaved, and its children are foam bubbles. Hair also lists wet and
 * shaved curls, so an operation that dries or regrows a curl must take it off its list. Clippings
 * and new bubbles wait for flags that Hair's throttle sets again.
 */
#include "engine/animation/animator.h"
#include "engine/core/clock.h"
#include "game/hair/hair.h"
#include "game/hair/hair_pieces.h"
#include "game/salon/colour_panel.h"

namespace game {
namespace {

using enum Mode;

/// A shaved curl comes back this long, which is just too short to drop a clipping.
constexpr float kStubble = 0.05f, kShortestClipped = 0.051f;
constexpr float kHanging = -180;
constexpr float kCombReach = 0.1f, kCombEasing = 0.2f;
constexpr int kBubblesPerCurl = 5;
constexpr Vec3 kBubbleScale{2, 2, 1};
/// In world units a second.
constexpr float kBlownSpeed = 10;
/// The triggers of a bubble's animator.
constexpr const char *kBurst = "Death", *kWashOff = "WashOff";

SpriteRenderer& LookOf(const SceneObject& curl) { return *curl.GetComponent<SpriteRenderer>(); }
bool IsShown(const SceneObject& curl) { return LookOf(curl).IsEnabled(); }
float LengthOf(const SceneObject& curl) { return curl.LocalScale().y; }
void SetLength(SceneObject& curl, float length) { curl.SetLocalScale({curl.LocalScale().x, length, 0}); }

Quat Toward(const SceneObject& object, Vec2 point) { return Pointing(point - Vec2(object.Position())); }
Quat AwayFrom(const SceneObject& object, Vec2 point) { return Pointing(Vec2(object.Position()) - point); }
// Repeated steps slow down near the goal: with a share of 0.1 and 90 degrees to go, 81 remain
// after one step and 72.9 after two.
void Turn(SceneObject& object, Quat goal, float share) {
    object.SetRotation(BlendRotation(object.Rotation(), goal, share));
}

} // namespace

void Hair::Cut(SceneObject& curl, Vec2 point) {
    Sound(MODE_CUTTING);
    const auto ends = curl.GetComponent<HairStartInform>();
    ends->GetPositons();
    // Measured along the curl, so that blades closing near its edge cut where they close.
    const Vec2 root = ends->hairPosition, along = Vec2(ends->pointPosition) - root;
    // Root (0, 0), tip (0, -2), a whole of 2 and a cut at (0.5, -0.5) give 1 / 2 = 0.5 kept, so a
    // length of 1 becomes 0.25. A whole of 0 keeps 0, which skips the shortening and its division.
    const float whole = ends->GetMaxDistance(), kept = whole > 0 ? glm::dot(point - root, along) / whole : 0;
    // A point beyond the tip shortens nothing, and one behind the root leaves _minLength.
    if (kept < whole) SetLength(curl, std::max(LengthOf(curl) * kept / whole, _kit._minLength));
    if (LengthOf(curl) > kShortestClipped && IsShown(curl)) DropClipping(curl, point);
    EndBubbles(curl, kBurst);
}

void Hair::Shave(SceneObject& curl, Vec2 point) {
    Sound(MODE_SHAVING);
    // Tested before the renderer goes off, so a curl already shaved drops nothing.
    if (IsShown(curl)) DropClipping(curl, point);
    LookOf(curl).SetEnabled(false);
    _inactiveCurls.emplace_back(&curl);
    EndBubbles(curl, kBurst);
}

void Hair::Grow(SceneObject& curl, Vec2) {
    Sound(MODE_GROWING);
    const float grown = Lerp(LengthOf(curl), _kit._maxLength, Clamp01(_kit._growingSpeed));
    if (grown >= _kit._minLength && grown <= _kit._maxLength) {
        // IsShown still tells here whether the curl was shaved, since the renderer goes on further
        // down; the other way round, the curl would return at its old angle and without the
        // stubble.
        SetLength(curl, IsShown(curl) ? grown : kStubble);
        if (!IsShown(curl)) curl.SetRotation(curl.GetComponent<HairStartInform>()->startRotation);
    }
    if (const auto shaved = std::find(_inactiveCurls.begin(), _inactiveCurls.end(), &curl);
        shaved != _inactiveCurls.end()) {
        LookOf(curl).SetEnabled(true);
        _inactiveCurls.erase(shaved);
    }
    EndBubbles(curl, kBurst);
}

void Hair::Wash(SceneObject& curl, Vec2) {
    for (const Ref<SceneObject>& bubble : curl.Children()) bubble->SetAngle(0);
    EndBubbles(curl, kWashOff);
    // Listed once, because DroopWetCurls turns each entry: a curl listed twice would sink faster.
    if (std::count(_washedCurls.begin(), _washedCurls.end(), &curl) == 0) _washedCurls.emplace_back(&curl);
}

void Hair::DroopWetCurls() const {
    for (const Ref<SceneObject>& curl : _washedCurls)
        if (curl) Turn(*curl, RotationZ(kHanging), _kit._rotationSpeed);
}

void Hair::Dry(SceneObject& curl, Vec2 point) {
    std::erase(_washedCurls, &curl);
    LookOf(curl).flipX = Random::Range(0, 2) == 1;
    Turn(curl, AwayFrom(curl, point), _kit._rotationSpeed);
    for (const Ref<SceneObject>& bubble : curl.Children()) {
        Turn(*bubble, AwayFrom(*bubble, point), _kit._rotationSpeed);
        // Turned first, so the bubble flies along its new heading; a frame of 0.02 seconds moves
        // it 0.2 units.
        bubble->SetPosition(bubble->Position() + bubble->Rotation() * Self()->Up() * (kBlownSpeed * Clock::Delta()));
    }
    EndBubbles(curl, kWashOff);
}

void Hair::Straighten(SceneObject& curl, Vec2 point) {
    Sound(MODE_STRAIGHTENING);
    Restyle(curl, point, _kit._stragihtCurlSprite);
}

void Hair::Curl(SceneObject& curl, Vec2 point) {
    Sound(MODE_SCREWING);
    Restyle(curl, point, _kit._screwedCurlSprite);
}

void Hair::Restyle(SceneObject& curl, Vec2 point, const Ref<Sprite>& sprite) {
    Turn(curl, Toward(curl, point), _kit._rotationSpeed);
    LookOf(curl).sprite = sprite;
    EndBubbles(curl, kBurst);
}

void Hair::Colour(SceneObject& curl, Vec2) {
    Sound(MODE_COLORING);
    LookOf(curl).color = ColourPanelController::colour;
    EndBubbles(curl, kBurst);
}

void Hair::Towel(SceneObject& curl, Vec2 point) {
    Sound(MODE_TOWEL);
    std::erase(_washedCurls, &curl);
    EndBubbles(curl, kBurst);
    curl.SetRotation(Toward(curl, point));
}

void Hair::Foam(SceneObject& curl, Vec2 point) {
    // On a shaved curl it would hang in the air.
    if (!createBubble || !IsShown(curl)) return;
    Sound(MODE_FOAM);
    // The sound has been seen to by now, so a curl with five bubbles is heard but gets no sixth.
    if (curl.ChildCount() >= kBubblesPerCurl) return;
    ++countBubbles;
    // Being a child of the curl is what lets Wash, Dry and EndBubbles reach the bubble.
    const auto bubble = Instantiate(_kit.foamBrefab, Vec3(point, 0), RotationZ(float(Random::Range(0, 360))), &curl);
    bubble->SetLocalScale(kBubbleScale);
    bubble->layer = curl.layer;
    startTimer = true;
    // One bubble at a time: further curls under the same finger wait until RunThrottle sets this
    // again.
    createBubble = false;
}

void Hair::Comb(const Swipe& swipe) {
    using enum SwipeDirection;
    // UseTool raises swipeCheckComb while the comb is dragged, so other swipes change nothing.
    if (!swipeCheckComb || swipe.direction == None || swipe.direction == Other) return;
    for (const Ref<Collider>& hit : Physics::InCircle(Camera::Main()->ScreenToWorld(swipe.position), kCombReach)) {
        SceneObject& curl = *hit->Self();
        if (curl.tag != kCurlTag) continue;
        if (swipe.direction == UpLeft || swipe.direction == DownLeft) LookOf(curl).flipX = false;
        if (swipe.direction == UpRight || swipe.direction == DownRight) LookOf(curl).flipX = true;
        Sound(MODE_COMB);
        std::erase(_washedCurls, &curl);
        Turn(curl, Pointing(swipe.vector), kCombEasing);
        EndBubbles(curl, kBurst);
    }
}

void Hair::DropClipping(const SceneObject& curl, Vec2 point) {
    // Reading the flag also clears it, so one clipping falls until the throttle allows the next.
    if (!std::exchange(createHairPart, false)) return;
    startTimer = true;
    LookOf(*Instantiate(_kit.HairPart, Vec3(point, 0), curl.Rotation())).color = LookOf(curl).color;
}

void Hair::EndBubbles(const SceneObject& curl, const std::string& trigger) {
    for (const Ref<SceneObject>& bubble : curl.Children()) bubble->GetComponent<Animator>()->SetTrigger(trigger);
    // The floor keeps the count from going negative: 3 counted bubbles less 5 children gives 0.
    countBubbles = std::max(countBubbles - curl.ChildCount(), 0);
}

} // namespace game
