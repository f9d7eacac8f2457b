#include "game/characters/accessory_holders.h"

#include "engine/animation/tweens.h"

namespace game {
namespace {

constexpr float kPopSeconds = 0.35f;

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

} // namespace game
