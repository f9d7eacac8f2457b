/*
 * Registers the component types of the salon's bar in one function, which RegisterGameTypes calls
 * along with those of the other areas. `Types` needs no engine prefix, because
 * accessory_controller.h brings namespace engine into game.
 */
#include "game/salon/bar_registration.h"

#include "game/salon/accessory_controller.h"
#include "game/salon/button_bar.h"
#include "game/salon/carousel.h"
#include "game/salon/item_panels.h"
#include "game/salon/panel_controller.h"
#include "game/salon/scene_scroll_block.h"
#include "game/salon/scroll_helpers.h"
#include "game/salon/small_buttons.h"

namespace game {

void RegisterBarTypes() {
    Types::Register<InstrumentButtonsController, ButtonsAccesoryDown, PictureByGender>();
    Types::Register<APanelController, BantsHatsPanelController, BusiCravatsPanelController, GlassesPanelController>();
    Types::Register<DressPersController, ShooseController, TrousesController, AccessoryController, SceneScrollBlock>();
    Types::Register<ScrollingController, ScrollingColourController>();
    Types::Register<ScrollDetect, ScrollOnButton, ScrollingScrollBarController>();
    Types::Register<ButtonPunch, RestartLevelButton, BtnFinishController, FingerOnFinishButton>();
}

} // namespace game
