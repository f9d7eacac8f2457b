#pragma once

#include "framework/audio/audio_controller_base.h"
#include "game/common/audio_player.h"

namespace game {

/// Greets the main menu with silence from the salon, and its own tune.
class MenuMusic : public Component {
public:
    void WhenStarted() override {
        AudioPlayer::Instance()->Stop();
        MOX::AudioControllerBase::PlayMusic("Kids melody 30 Loop");
    }
};

} // namespace game
