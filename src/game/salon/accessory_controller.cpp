/*
 * Lets a finger pick an item from a panel, as long as the item is unlocked. WhenCreated must run
 * first, since it finds the three children that the other methods use without a check. A press
 * hands the item to the visit and asks the bar for its finish button; a lift close to the press
 * hands it over once more. The flag `buy` means locked, and both handlers test it.
 */
#include "game/salon/accessory_controller.h"

#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_rect.h"
#include "game/salon/button_bar.h"
#include "game/salon/in_salon_scene_controller.h"
#include "game/salon/scene_scroll_block.h"

namespace game {

namespace {

/// A finger that lifts within this of where it pressed has tapped.
constexpr float kTapReach = 0.05f;

} // namespace

Vec3 PointerInWorld(Vec2 screenPoint) { return Camera::Main()->ScreenToWorld(screenPoint); }

void AccessoryController::SetChildImg(const Ref<Sprite>& sprite) {
    for (const Ref<SceneObject>& picture : {child1, child2}) picture->GetComponent<Image>()->sprite = sprite;
}

void AccessoryController::Buy() {
    child3->SetActive(true);
    if (!buy) BuyYes();
}

void AccessoryController::BuyYes() {
    buy = false;
    child3->SetActive(false);
}

void AccessoryController::ActivateButton() {
    child1->SetActive(true);
    child2->SetActive(true);
}

void AccessoryController::DeactivateButton() {
    child1->SetActive(false);
    child2->SetActive(false);
}

bool AccessoryController::IsChildActive() const { return child1->IsActive() && child2->IsActive(); }

void AccessoryController::SetSizeImg(float n) {
    for (const Ref<SceneObject>& picture : {child1, child2}) UiRect::On(picture)->SetSize({n, n});
}

void AccessoryController::WhenPointerDown(const PointerEvent& event) {
    mouseStar = PointerInWorld(event.position);
    if (buy) return;
    Give();
    InstrumentButtonsController::OnShowFinishButton()();
}

void AccessoryController::WhenPointerUp(const PointerEvent& event) {
    mouseEnd = PointerInWorld(event.position);
    // Both points are in world units: a lift 0.03 from the press is a tap, one 0.1 away is the end
    // of a drag and gives nothing.
    if (glm::distance(mouseStar, mouseEnd) <= kTapReach && !buy) Give();
}

void AccessoryController::Give() const {
    InSalonSceneController::Instance()->SetAccesorySprite(Self());
    SceneScrollBlock::StartRayCast = true;
}

void AccessoryController::Describe(Fields& fields) {
    fields("standIn", standIn)("buy", buy)("indexOfElement", indexOfElement);
}

void AccessoryController::WhenCreated() {
    startPos = Self();
    child1 = Self()->Child(0);
    child2 = Self()->Child(1);
    child3 = Self()->Child(2);
    // Comes last because it shows or hides child3, which is empty until the line above.
    Buy();
}

} // namespace game
