#pragma once

#include "framework/ui/control_handlers.h"

namespace game {

/// The menu's play button: straight into the salon, with a client picked by chance.
class WalkInButton : public MOX::ButtonClickHandler {
public:
    /// Sends the last visit's client home.
    void WhenCreated() override;
    void OnButtonClick() override;
};

} // namespace game
