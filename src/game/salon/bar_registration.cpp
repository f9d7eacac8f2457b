#include "game/salon/bar_registration.h"

#include "game/salon/button_bar.h"
#include "game/salon/carousel.h"
#include "game/salon/panel_controller.h"
#include "game/salon/small_buttons.h"

namespace game {

void RegisterBarTypes() {
    Types::Register<InstrumentButtonsController, ButtonsAccesoryDown, APanelController, ScrollingController>();
    Types::Register<ButtonPunch, RestartLevelButton, BtnFinishController, FingerOnFinishButton>();
}

} // namespace game
