#pragma once

#include "engine/scene/fields.h"
#include "framework/audio/audio_controller_base.h"
#include "game/common/audio_player.h"

namespace game {

/// Lets a sample's buttons play clips by name, on either player.
class SoundSampler : public Component {
public:
    static void Say(const std::string& line) { MOX::AudioControllerBase::PlayVoice(line); }
    static void Play(const std::string& effect) { AudioPlayer::Instance()->Play(effect); }

    void Describe(Fields& fields) override { fields.Method("Say", &Say).Method("Play", &Play); }
};

} // namespace game
