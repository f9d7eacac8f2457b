/*
 * Registers the visit's component types with Types, in one call for the controller, widgets and
 * coin counter and another for the cape.
 */
#include "game/salon/visit_registration.h"

#include "game/common/coins_controller.h"
#include "game/salon/cape.h"
#include "game/salon/in_salon_scene_controller.h"
#include "game/salon/visit_widgets.h"

namespace game {

void RegisterVisitTypes() {
    Types::Register<InSalonSceneController, ButtonFinishScalling, PointerFollower, CoinsController>();
    Types::Register<CapeSkin, CapeSkinController, CapeController, CapeStand, ResetMaterials>();
}

} // namespace game
