#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace game {

using namespace engine;

/// An item's button on a panel. Its first two children picture the item; the third is its lock.
class AccessoryController : public Component {
public:
    /// It is locked.
    bool buy = false;

    void SetChildImg(const Ref<Sprite>& sprite);
    /// Shows the lock if it is locked.
    void Buy() { child3->SetActive(buy); }
    /// Unlocks it.
    void BuyYes();

    void Describe(Fields& fields) override;
    void WhenCreated() override;

private:
    Ref<SceneObject> child1, child2, child3;
};

} // namespace game
