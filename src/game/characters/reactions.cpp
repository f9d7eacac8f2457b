/*
 * Picks a random clip from the list that belongs to a client's state and plays it. A state without
 * a list, or with an empty one, ends the call before a clip is drawn.
 */
#include "game/characters/reactions.h"

#include "engine/scene/fields.h"
#include "framework/core/collections.h"
#include "game/common/audio_player.h"

namespace game {

void ReactionsHandler::PlayReaction(AnimStates animation) const {
    const auto clips = ClipsOf(animation);
    if (clips.empty()) return;
    const Ref<SoundClip> clip = MOX::Utils::GetRandomElement(clips);
    // Only the drawn clip is checked, so a different clip of the same state may start while
    // another is playing.
    if (!AudioPlayer::Instance()->IsSoundPlaying(clip)) AudioPlayer::Instance()->Play(clip);
}

// The spans point into the member lists, so nothing is copied.
std::span<const Ref<SoundClip>> ReactionsHandler::ClipsOf(AnimStates state) const {
    switch (state) {
    case AnimStates::Fen: return _laughterSounds;
    case AnimStates::Amaze: return _amazementSounds;
    case AnimStates::Pleasure: return _pleasureSounds;
    case AnimStates::Discontent: return _angrySounds;
    case AnimStates::Dress: return _dressSounds;
    default: return {};
    }
}

void ReactionsHandler::Describe(Fields& fields) {
    fields("_laughterSounds", _laughterSounds)("_amazementSounds", _amazementSounds);
    fields("_pleasureSounds", _pleasureSounds)("_angrySounds", _angrySounds)("_dressSounds", _dressSounds);
}

} // namespace game
