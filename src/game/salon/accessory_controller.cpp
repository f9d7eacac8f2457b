#include "game/salon/accessory_controller.h"

#include "engine/ui/image.h"

namespace game {

void AccessoryController::SetChildImg(const Ref<Sprite>& sprite) {
    for (const Ref<SceneObject>& picture : {child1, child2}) picture->GetComponent<Image>()->sprite = sprite;
}

void AccessoryController::BuyYes() {
    buy = false;
    child3->SetActive(false);
}

void AccessoryController::Describe(Fields& fields) { fields("buy", buy); }

void AccessoryController::WhenCreated() {
    child1 = Self()->Child(0);
    child2 = Self()->Child(1);
    child3 = Self()->Child(2);
    Buy();
}

} // namespace game
