#include "game/salon/scene_scroll_block.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/scene/stage.h"
#include "game/salon/in_salon_scene_controller.h"

namespace game {

namespace {

constexpr Vec2 kDown{0, -1};
constexpr float kRayLength = 1;

bool IsOverPanel(Vec2 point) {
    const auto hits = Physics::AlongRay(point, kDown, kRayLength);
    return std::ranges::any_of(hits, [](const Ref<Collider>& hit) { return hit->Self()->tag == "PanelToRay"; });
}

} // namespace

// A pick that an earlier scene left open, its finger lifted where no block was listening, belongs to no drag here.
void SceneScrollBlock::WhenEnabled() {
    StartRayCast = false;
    accesory = FindWithTag("AccBlock");
    imageAccesorry = accesory ? accesory->GetComponent<Image>() : nullptr;
}

void SceneScrollBlock::Update() {
    if (!imageAccesorry) return;
    if (Input::WentUp()) {
        StartRayCast = false;
        imageAccesorry->SetEnabled(false);
    }
    if (!StartRayCast || IsOverPanel(Vec2(accesory->Position()))) return;
    if (const Ref<Image>& circle = InSalonSceneController::Instance()->circleTutorial) circle->SetEnabled(true);
    imageAccesorry->SetEnabled(true);
    StartRayCast = false;
}

} // namespace game
