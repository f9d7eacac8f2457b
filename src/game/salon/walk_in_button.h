#pragma once

#include "framework/ui/control_handlers.h"
#include "game/common/quendel_helpers.h"

namespace game {

/// The menu's play button: on towards the salon, with a client picked by chance.
class WalkInButton : public MOX::ButtonClickHandler {
public:
    Scenes target = Scenes::InSalon;

    void Describe(engine::Fields& fields) override;
    /// Sends the last visit's client home.
    void WhenCreated() override;
    void OnButtonClick() override;
};

} // namespace game
