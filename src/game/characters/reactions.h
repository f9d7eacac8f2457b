#pragma once

#include <span>

#include "engine/scene/component.h"
#include "engine/sound/sound_clip.h"
#include "game/common/vocabulary.h"

namespace game {

/// A client's voice.
class ReactionsHandler : public Component {
public:
    /// Plays one of the state's clips, unless that one is still playing. A state without clips is silent.
    void PlayReaction(AnimStates animation) const;

    void Describe(Fields& fields) override;

private:
    std::span<const Ref<SoundClip>> ClipsOf(AnimStates state) const;

    std::vector<Ref<SoundClip>> _laughterSounds, _amazementSounds, _pleasureSounds, _angrySounds, _dressSounds;
};

} // namespace game
