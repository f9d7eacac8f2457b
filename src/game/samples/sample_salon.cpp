/*
 * Plays a small salon in which a dragged tool drives everything else. Picking it up starts its
 * sound and trail and turns the client's eyes to it; each drag bends the curls in reach and,
 * depending on the tool, adds or washes off foam; letting go undoes the pick-up. Bubbles hang as
 * children on the curls, which is how rinsing finds them again, and their tag marks those that
 * still count.
 */
#include "game/samples/sample_salon.h"

#include "engine/animation/tweens.h"
#include "engine/physics/physics.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/stage.h"
#include "engine/sound/sound_source.h"
#include "engine/ui/ui_rect.h"

namespace game {

using namespace engine;

namespace {

constexpr float kWidestTurn = 45, kTurnPerUnit = 2, kSettleDelay = 0.2f, kSettleSeconds = 0.9f;
constexpr std::string_view kFoamTag = "Foam";
constexpr std::size_t kMostBubbles = 200;
constexpr float kFoamScatter = 0.3f, kLeastFoamScale = 1.3f, kMostFoamScale = 2.5f, kFoamSeconds = 0.35f;
constexpr Vec2 kShowerJet{1, 1}, kDown{0, -1};
constexpr float kToolReach = 0.3f, kHeldScale = 1.2f, kLiftSeconds = 0.2f, kHomeSeconds = 0.4f;

// Looks through the colliders tagged as hair for the highest drawing order; at a tie the later one
// in the query wins. The result is empty where there is no hair.
Ref<SpriteRenderer> FrontmostCurlAt(Vec2 point) {
    Ref<SpriteRenderer> front;
    for (const Ref<Collider>& collider : Physics::AtPoint(point))
        if (const auto curl = collider->GetComponent<SpriteRenderer>(); collider->Self()->tag == "Hair")
            if (!front || curl->order >= front->order) front = curl;
    return front;
}

void WashOff(const Ref<SceneObject>& bubble) {
    // Without its tag the bubble no longer counts towards the limit, and a second rinse during its
    // fall passes it over.
    bubble->tag.clear();
    // A bubble may still be growing, and that tween would work against the shrinking.
    Tweens::KillOwnedBy(bubble.Get());
    MoveYTo(bubble, bubble->Position().y - 1, kFoamSeconds).SetEase(Ease::InQuad);
    ScaleTo(bubble, 0, kFoamSeconds).SetEase(Ease::InQuad);
    Destroy(bubble, kFoamSeconds);
}

} // namespace

void SampleCurl::Stroke(Vec2 way) {
    // The parent's angle is taken off because the rest angle is local too.
    const float along = DirectionAngle(way) - 90 - Self()->Parent()->Angle();
    // A curl turns at most 45 degrees from its rest. At rest angle 10, a stroke along 100 is 90
    // away, so the goal becomes 55.
    const float goal = _restAngle + std::clamp(DeltaAngle(_restAngle, along), -kWidestTurn, kWidestTurn);
    // Longer moves turn it further towards the goal: 0.25 units blend by 0.5.
    Self()->SetLocalRotation(BlendRotation(Self()->LocalRotation(), RotationZ(goal), glm::length(way) * kTurnPerUnit));
    // Each stroke replaces the pending return, so the curl springs back 0.2 seconds after the last
    // one.
    Tweens::KillOwnedBy(Self().Get());
    RotateLocalTo(Self(), _restAngle, kSettleSeconds).SetDelay(kSettleDelay).SetEase(Ease::OutBack);
}

void SampleClient::Describe(Fields& fields) { fields("eyes", _eyes)("foam", _foam); }

void SampleClient::Watch(const Ref<SceneObject>& tool, std::string_view reaction, const Ref<SoundClip>& voice) {
    _eyes->target = tool;
    GetComponent<Skeleton>()->KeepLooping(reaction);
    GetComponent<SoundSource>()->SetClip(voice);
    GetComponent<SoundSource>()->Play();
}

void SampleClient::Relax() {
    _eyes->SetStartEyesPosition();
    _eyes->target = nullptr;
    _eyes->targetPosition.reset();
    GetComponent<Skeleton>()->KeepLooping("Idle3");
}

void SampleClient::Lather(Vec2 point) {
    // The scatter comes before the search for hair, so a bubble near the edge of the hair can miss
    // it and is then dropped.
    for (const int axis : {0, 1}) point[axis] += Random::Range(-kFoamScatter, kFoamScatter);
    const Ref<SpriteRenderer> curl = FrontmostCurlAt(point);
    if (!curl || FindAllWithTag(kFoamTag).size() >= kMostBubbles) return;
    // As a child of the curl, the bubble moves with it and can be found by `Rinse`.
    const Ref<SceneObject> bubble =
        Instantiate(_foam, Vec3(point, 0), RotationZ(Random::Range(0.f, 360.f)), curl->Self());
    bubble->GetComponent<SpriteRenderer>()->order = curl->order + 1;
    // Starts at nothing and pops up to a random size.
    bubble->SetLocalScale(Vec3(0));
    ScaleTo(bubble, Random::Range(kLeastFoamScale, kMostFoamScale), kFoamSeconds).SetEase(Ease::OutBack);
}

void SampleClient::Rinse(Vec2 point) {
    // Sweeps a box of one by one unit straight down from the point, so curls below the tool are
    // rinsed as well.
    for (const Ref<Collider>& curl : Physics::AlongBoxPath(point, kShowerJet, 0, kDown))
        for (const Ref<SceneObject>& bubble : curl->Self()->Children())
            if (bubble->tag == kFoamTag) WashOff(bubble);
}

void SampleTool::Describe(Fields& fields) {
    fields("client", _client)("trail", _trail)("voice", _voice)("reaction", _reaction)("effect", _effect);
}

// Taken before any drag, since this is where the tool flies back to.
void SampleTool::WhenCreated() { _home = GetComponent<UiRect>()->AnchoredPosition(); }

void SampleTool::WhenPointerDown(const PointerEvent&) {
    // The flight home belongs to the `UiRect`; left running, it would pull a tool caught on its
    // way out of the finger's hold.
    Tweens::KillOwnedBy(GetComponent<UiRect>().Get());
    Self()->SetAsLastSibling();
    ScaleTo(Self(), kHeldScale, kLiftSeconds).SetEase(Ease::OutBack);
    GetComponent<SoundSource>()->Play();
    _trail->Play();
    _client->Watch(Self(), _reaction, _voice);
}

void SampleTool::WhenDragged(const PointerEvent& event) {
    const Vec2 point = Camera::Main()->ScreenToWorld(event.position);
    // Must be measured before the tool is moved to the point, or the stroke would have no length.
    const Vec2 way = point - Vec2(Self()->Position());
    Self()->SetPosition(Vec3(point, Self()->Position().z));
    for (const Ref<Collider>& collider : Physics::InCircle(point, kToolReach))
        if (const auto curl = collider->GetComponent<SampleCurl>()) curl->Stroke(way);
    if (_effect == Effect::Lather) _client->Lather(point);
    if (_effect == Effect::Rinse) _client->Rinse(point);
}

void SampleTool::WhenPointerUp(const PointerEvent&) {
    TweenProperty(GetComponent<UiRect>(), &UiRect::AnchoredPosition, &UiRect::SetAnchoredPosition, _home, kHomeSeconds);
    ScaleTo(Self(), 1, kHomeSeconds);
    GetComponent<SoundSource>()->Stop();
    _trail->Stop();
    _client->Relax();
}

} // namespace game
