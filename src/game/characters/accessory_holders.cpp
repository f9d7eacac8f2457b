#include "game/characters/accessory_holders.h"

#include "engine/animation/tweens.h"
#include "engine/render/sprite_renderer.h"

namespace game {
namespace {

constexpr float kPopSeconds = 0.35f;
/// Far enough to the sides and below to leave all of a hairstyle under the brim.
constexpr float kFar = 1e4f;
/// What a curl is tagged.
constexpr std::string_view kLockTag = "Hair";

} // namespace

void DressAndAccsesoryHandler::ActiveAccsesory(const Ref<SceneObject>& item) const {
    const Ref<SceneObject> holder = item->Parent();
    const Action settle{holder, [holder, size = _startSize] { holder->SetLocalScale(size); }};
    Tweens::KillOwnedBy(holder); // a pop that is still running would jolt this one when it ends
    settle();
    ScaleTo(holder, _startSize + _scaleSize, kPopSeconds).SetLoops(2, LoopType::Yoyo).OnComplete(settle);
    item->SetActive(true);
}

void DressAndAccsesoryHandler::DeactiveAccesory(const Ref<Image>& image, const Items& list) {
    for (const Ref<SceneObject>& item : list)
        if (item->IsActiveSelf() && item->Name() != image->sprite->Name()) return item->SetActive(false);
}

void DressAndAccsesoryHandler::WhenCreated() {
    _startSize = Self()->LocalScale();
    if (List().empty()) List() = Self()->Children();
}

// After the animation has moved the head, and every frame, so that the cut keeps up with the hat and reaches a
// hairstyle that the elixir brings.
void HairUnderHat::LateUpdate() {
    const Rect hat = Self()->GetComponent<SpriteRenderer>()->WorldBounds();
    const float underBrim = (Self()->Placement() * Vec2(0, brim)).y;
    const float beside = (underBrim + hat.max.y) / 2;
    for (const Ref<Drawable>& drawn : Hair()) {
        // Foam is cut at the brim all over: drawn in the order in which it was made, it would otherwise break into as
        // many batches as it has bubbles.
        const auto* lock = drawn->Self()->tag == kLockTag ? dynamic_cast<const SpriteRenderer*>(drawn.Get()) : nullptr;
        const float middle = lock ? lock->WorldBounds().Center().x : hat.Center().x;
        const bool outside = middle < hat.min.x || middle > hat.max.x;
        drawn->clip = Rect{{-kFar, -kFar}, {kFar, outside ? beside : underBrim}};
    }
}

void HairUnderHat::WhenDisabled() {
    for (const Ref<Drawable>& drawn : Hair()) drawn->clip.reset();
}

std::vector<Ref<Drawable>> HairUnderHat::Hair() const {
    const Ref<AHaracterController> client = Self()->GetComponentInParents<AHaracterController>();
    if (!client || !client->startHairSryle) return {};
    return client->startHairSryle->GetComponentsInChildren<Drawable>(Inactive::Include);
}

} // namespace game
