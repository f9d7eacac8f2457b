/*
 * Takes the player between the main menu and the scenes of the journey, and forgets the finished
 * client on the way. The controls that leave a scene share one path: StopTheScene puts the clock
 * and the tweens in order, ResetJourney clears the carried client, and SwitchTo loads the target.
 * The state they share lives in MainGameController, as finishedClient and firstPlay, and reception
 * and street scenes read it later. The home button spreads the path over two steps, with the reset
 * and the switch waiting until the screen is dark.
 */
#include "game/journey/main_menu.h"

#include "engine/animation/tween.h"
#include "engine/core/clock.h"
#include "engine/storage/settings_store.h"
#include "framework/audio/audio_controller_base.h"
#include "framework/core/key_listener.h"
#include "framework/ui/service_fade.h"
#include "game/characters/person_components.h"
#include "game/common/audio_player.h"
#include "game/common/main_game_controller.h"

namespace game {
namespace {

constexpr std::string_view kCutSceneKey = "CutScene", kClientStatusKey = "ClientStatus", kInSalon = "InSalon";
constexpr std::string_view kMenuTune = "Kids melody 30 Loop", kGiggle = "lumpoXixixi";
/// The menu lets a client who came along go a moment after it has appeared.
constexpr float kDismissSeconds = 0.1f;
constexpr float kDarkenSeconds = 0.5f;

/// Time runs again, and nothing that the scene left behind moves on or fires later.
void StopTheScene() {
    Clock::SetScale(1);
    Tweens::KillAll();
}

void SwitchTo(Scenes scene) { MOX::SceneLoader::SwitchToScene(scene); }

} // namespace

// Without a MainGameController this does nothing. Otherwise firstPlay is set even when no client
// is carried, so a second call in a row is harmless.
void ResetJourney(ClientGoes when) {
    const Ref<MainGameController> game = MainGameController::Instance();
    if (!game) return;
    game->firstPlay = true;
    if (!game->finishedClient) return;
    // AtOnce removes the object before the next statement runs, while AtFrameEnd leaves it in
    // place for code that still runs in this frame.
    if (when == ClientGoes::AtOnce)
        DestroyImmediate(game->finishedClient->Self());
    else
        engine::Destroy(game->finishedClient->Self());
    // Other scenes test this reference to learn whether a client is carried, so it must not
    // outlive the object.
    game->finishedClient = nullptr;
}

// ---- MainMenuController

void MainMenuController::Describe(Fields& fields) {
    fields.Method("LoadNextScene", &MainMenuController::LoadNextScene);
}

void MainMenuController::WhenStarted() {
    AudioPlayer::Instance()->Stop();
    MOX::AudioControllerBase::PlayMusic(kMenuTune);
    SettingsStore::SetText(kClientStatusKey, kInSalon);
    const Ref<MainGameController> game = MainGameController::Instance();
    if (!game || !game->finishedClient) return;
    // The object lives for another 0.1 seconds, but the reference is dropped right away, so
    // nothing started from the menu meanwhile finds a client.
    engine::Destroy(game->finishedClient->Self(), kDismissSeconds);
    game->finishedClient = nullptr;
    game->firstPlay = true;
}

void MainMenuController::LoadNextScene() {
    // Only a stored value of exactly 1 leads to the waiting room; any other number plays the
    // story.
    SwitchTo(SettingsStore::GetInt(kCutSceneKey) == 1 ? Scenes::ChooseAClient : Scenes::ShowQueueInSalon);
}

// ---- LumpoMenuController

void LumpoMenuController::SayXixixi() {
    const Ref<AudioPlayer> player = AudioPlayer::Instance();
    // A clip event that comes while the giggle still sounds is ignored, so it neither restarts nor
    // overlaps.
    if (!player->IsSoundPlaying(kGiggle)) player->Play(kGiggle);
}

void LumpoMenuController::Describe(Fields& fields) { fields.Method("SayXixixi", &LumpoMenuController::SayXixixi); }

// ---- BackToScene

void BackToScene::Action() {
    StopTheScene();
    ResetJourney(ClientGoes::AtOnce);
    SwitchTo(target_scene);
}

void BackToScene::Describe(Fields& fields) {
    fields("target_scene", target_scene);
    fields.Method("Action", &BackToScene::Action);
}

void BackToScene::WhenEnabled() { MOX::KeyListener::AddKey(Key::Escape, {this, &BackToScene::ProcessKey}); }

// Must mirror WhenEnabled, or a disabled object would still answer the back key.
void BackToScene::WhenDisabled() { MOX::KeyListener::OnKeyPressed() -= {this, &BackToScene::ProcessKey}; }

void BackToScene::ProcessKey(Key key) {
    if (key == Key::Escape) Action();
}

// ---- GoTosceneBtnExt

void GoTosceneBtnExt::OnButtonClick() {
    StopTheScene();
    ResetJourney(ClientGoes::AtOnce);
    SwitchTo(target);
}

void GoTosceneBtnExt::Describe(Fields& fields) {
    ButtonClickHandler::Describe(fields);
    fields("target", target);
}

// ---- GoToMenuFixer

void GoToMenuFixer::OnButtonClick() {
    StopTheScene();
    // The tweens are killed before the fade is requested, so KillAll cannot touch anything that
    // the fade starts.
    MOX::ServiceFade::FadeScreen(1, kDarkenSeconds, {this, &GoToMenuFixer::WhenDark});
}

void GoToMenuFixer::WhenDark() {
    ResetJourney(ClientGoes::AtFrameEnd);
    SwitchTo(Scenes::MainMenu);
}

// ---- DestroyClinetButton

void DestroyClinetButton::Destroy() { ResetJourney(ClientGoes::AtFrameEnd); }

void DestroyClinetButton::Describe(Fields& fields) { fields.Method("Destroy", &DestroyClinetButton::Destroy); }

// ---- QuitAppController

void QuitAppController::ChangeScene() { SwitchTo(Scenes::MatchThree); }

void QuitAppController::Describe(Fields& fields) { fields.Method("ChangeScene", &QuitAppController::ChangeScene); }

// ---- SettingsPanelExt

// The scene decides when it shows.
void SettingsPanelExt::ShowPannel(bool, bool) {}

void SettingsPanelExt::OnBlockerClick() {
    // Clock, sound and tweens are resumed together; leaving one out would keep that part of the
    // game paused.
    Clock::SetScale(1);
    AudioPlayer::Instance()->UnPause();
    Tweens::PlayAll();
    ShowPannel(false, true);
}

} // namespace game
