#pragma once

#include "framework/audio/audio_controller_base.h"

namespace game {

/// Starts the main menu's tune.
class MenuMusic : public engine::Component {
public:
    void WhenStarted() override { MOX::AudioControllerBase::PlayMusic("Kids melody 30 Loop"); }
};

} // namespace game
