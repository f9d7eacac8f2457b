/*
 * Each way of changing level ends in the same pair of steps, stopping the player and then
 * switching scene, either at once or from a delayed call.
 */
#include "game/common/quendel_helpers.h"

#include "game/common/audio_player.h"

namespace game {
namespace {

constexpr float kBreathSeconds = 0.7f;

void SilenceAndSwitch(Scenes scene, float soundFade) {
    AudioPlayer::Instance()->Stop(soundFade);
    SceneLoader::SwitchToScene(scene);
}

} // namespace

void QuendelHelpers::ChangeLevel(Scenes scene) { SilenceAndSwitch(scene, 0); }

void QuendelHelpers::ChangeLevel(Scenes scene, float delay) { ChangeLevel(scene, delay, Owner()); }

void QuendelHelpers::ChangeLevel(Scenes scene, float delay, engine::Owner owner) {
    // A delay of 2 switches after 2.7 seconds; the sound then fades for the loader's transition
    // time.
    DelayedCall(owner, delay + kBreathSeconds,
                [scene] { SilenceAndSwitch(scene, SceneLoader::transition_duration()); });
}

} // namespace game
