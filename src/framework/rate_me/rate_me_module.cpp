/*
 * Runs the rating dialogue from one shared state, which is set up on first use and then listens to
 * the stars, the rate button and the close button. A star records the verdict, and a good one also
 * starts a delayed rating. Rating and closing count their outcome and lead to OnReviewCompleted, a
 * good rating by way of the store review. That last step hides the dialogue and hands the verdict
 * to the close listeners; without any, it switches to the first scene unless the dialogue came
 * from the prefab.
 */
#include "framework/rate_me/rate_me_module.h"

#include <fmt/format.h>

#include <limits>

#include "device/device.h"
#include "engine/assets/resources.h"
#include "engine/core/clock.h"
#include "engine/core/lasting.h"
#include "engine/core/log.h"
#include "engine/net/network.h"
#include "engine/scene/stage.h"
#include "engine/storage/settings_store.h"
#include "framework/audio/audio_controller_base.h"
#include "framework/core/delayed_call_handler.h"
#include "framework/core/next_frame_call.h"
#include "framework/core/settings.h"
#include "framework/core/utils.h"
#include "framework/localization/languages.h"
#include "framework/localization/localization_manager.h"
#include "framework/rate_me/rate_me_views.h"
#include "framework/scenes/scene_loader_base.h"
#include "framework/services/in_app_review.h"

namespace RateMePlugin {

namespace {

using MOX::Audio::PlayingSound;
using MOX::Languages::Language;
using MOX::Localization::LocalizationManager;

constexpr float kDefaultDialogInterval = 60;

struct State {
    bool started = false;
    int countOfPositiveReview = 0, countOfNegativeReview = 0, countOfCloseDialog = 0;
    float dialogInterval = kDefaultDialogInterval;
    // The moment the quiet time ends, not the moment of the last dialogue: hiding at 100 with an
    // interval of 60 stores 160, so CanShow(160) is still false and 161 passes this test.
    double lastDialogTime = 0;
    RateMeModule::DialogState dialogState = RateMeModule::DialogState::Hide;
    bool positive = false;
    PlayingSound activeSound;
    RoutineHandle delayToAutoReciew;
    /// From a rating that was sent until the review has answered: further taps are not counted again.
    bool awaitingReview = false;
    Ref<SceneObject> rate_me_panel;
    SafeEvent<Handler<bool>> onCloseDialogue;
};

State& The() { return Lasting<State>(); }

/// Its first use, whatever it is, sets the module up.
State& Module() {
    // Start works on The() directly, because going through Module() before the flag is set would
    // call Start again without end.
    if (!The().started) RateMeModule::Start();
    return The();
}

std::string ResourcePath(std::string_view name) {
    return std::string(RateMeModule::resourcesFolderName) + std::string(name);
}

/// The text after the language's name and one separator character, from the first line that starts with the name.
std::optional<std::string> LineFor(std::string_view content, std::string_view language) {
    std::size_t begin = 0;
    while (begin <= content.size()) {
        std::size_t end = content.find('\n', begin);
        if (end == std::string_view::npos) end = content.size();
        std::string_view line = content.substr(begin, end - begin);
        if (line.ends_with('\r')) line.remove_suffix(1);
        // With "English" as the language, the line "English Rate us" is cut at 7 + 1 and gives
        // "Rate us". A line holding just the name is cut at its own length and gives an empty
        // text, where a start past the end would make substr throw.
        if (line.starts_with(language)) return std::string(line.substr(std::min(line.size(), language.size() + 1)));
        begin = end + 1;
    }
    return std::nullopt;
}

} // namespace

void RateMeModule::Start() {
    State& state = The();
    state = State{};
    state.started = true;
    state.countOfPositiveReview = SettingsStore::GetInt(prefPositiveCountKey);
    state.countOfNegativeReview = SettingsStore::GetInt(prefNegativeCountKey);
    state.countOfCloseDialog = SettingsStore::GetInt(prefCloseCountKey);
    RateButtonScript::OnRateClicked() += Handler<>(&RateMeModule::OnRateButtonClicked);
    CloseButton::OnClose() += Handler<>(&RateMeModule::OnDialogClosed);
    StarScript::OnStarClicked() += Handler<bool, float>(&RateMeModule::OnRateStarClicked);
}

// One good rating is enough to stop the asking. The other limits are exclusive: one bad rating and
// two closes still pass, while a second bad rating or a third close does not.
bool RateMeModule::IsValidEvaluation() {
    const State& state = Module();
    return state.countOfPositiveReview <= 0 && state.countOfNegativeReview < blockDialogAfterNegativeReviewLimit &&
           state.countOfCloseDialog < blockDialogAfterCloseLimit;
}

bool RateMeModule::CanShow(double t) { return IsOnline() && t > Module().lastDialogTime && IsValidEvaluation(); }

bool RateMeModule::IsOnline() { return Network::IsReachable(); }

RateMeModule::DialogState RateMeModule::GetDialogState() { return Module().dialogState; }

// ignoreInternalDelay skips all of CanShow, so the network and the stored counts are not asked
// either. A false result can mean a refusal, a failed prefab load or simply a hide.
bool RateMeModule::ShowDialogue(bool show, bool ignoreInternalDelay, bool load_scene) {
    if (!show) return SetDialogueState(DialogState::Hide);
    if (!ignoreInternalDelay && !CanShow(Clock::Now())) return false;
    return SetDialogueState(load_scene ? DialogState::ShowWithScene : DialogState::ShowPrefabOnly);
}

bool RateMeModule::LoadTemplate() {
    State& state = Module();
    if (state.rate_me_panel) return true;
    const Ref<SceneObject> found = Resources::Load<SceneObject>(ResourcePath("RateMeCanvas"));
    if (!found) {
        Log::Error("RateMeCanvas prefab not found in Resources/RateMeModuleRes/ directory.");
        return false;
    }
    found->SetActive(false);
    state.rate_me_panel = Instantiate(found);
    Stage::KeepAcrossLoads(state.rate_me_panel);
    return true;
}

bool RateMeModule::SetDialogueState(DialogState target) {
    if (!device::Device::IsMobile() && !device::Device::IsEditor()) return false;
    State& state = Module();
    if (target != DialogState::Hide) {
        // A verdict left from the previous dialogue would otherwise make a plain close count as a
        // good rating.
        state.positive = false;
        if (target == DialogState::ShowPrefabOnly) {
            if (!LoadTemplate()) return false;
            state.rate_me_panel->SetActive(true);
        }
        state.dialogState = target;
        return true;
    }
    // Hiding what is already hidden must not extend the quiet time, so this looks at the old state
    // before it is overwritten below. The verdict is left alone, since OnReviewCompleted passes it
    // on after the hide.
    if (state.dialogState != DialogState::Hide) state.lastDialogTime = Clock::Now() + state.dialogInterval;
    PlaySound(false);
    if (state.dialogState == DialogState::ShowPrefabOnly && state.rate_me_panel) state.rate_me_panel->SetActive(false);
    state.dialogState = DialogState::Hide;
    return false;
}

void RateMeModule::SetIntervalNotScene(float delay) { Module().dialogInterval = delay; }

// Goes straight to the review with no callback, so no count, verdict or dialogue state changes
// here.
void RateMeModule::RateApplication() { MOX::Services::InAppReview::Launch({}); }

void RateMeModule::CancelAutoReview() {
    State& state = Module();
    if (state.delayToAutoReciew) MOX::DelayedCallHandler::StopDelayedCall(state.delayToAutoReciew);
    state.delayToAutoReciew = {};
}

void RateMeModule::OnRateStarClicked(bool positive, float /*xOffset*/) {
    State& state = Module();
    if (state.awaitingReview) return; // the verdict that was sent stands
    state.positive = positive;
    // Each accepted tap replaces the pending rating. Good stars at 0 and 0.5 seconds send it at
    // 1.5, while a bad star at 0.5 leaves nothing pending and the player has to press the button.
    CancelAutoReview();
    if (positive)
        state.delayToAutoReciew = MOX::DelayedCallHandler::DelayedCall(&RateMeModule::OnRateButtonClicked,
                                                                       autoReviewDelay, /*undestroyable=*/false);
}

void RateMeModule::Count(int& counter, std::string_view key) {
    SettingsStore::SetInt(key, ++counter);
    MOX::NextFrameCall::SavePrefs();
}

void RateMeModule::OnRateButtonClicked() {
    State& state = Module();
    CancelAutoReview();
    if (state.awaitingReview) return;
    if (state.positive) {
        // Raised before Launch, so that an answer arriving during the call can lower it again;
        // raised afterwards, it would stay up and block later ratings.
        state.awaitingReview = true;
        Count(state.countOfPositiveReview, prefPositiveCountKey);
        MOX::Services::InAppReview::Launch(&RateMeModule::OnReviewCompleted);
        return;
    }
    Count(state.countOfNegativeReview, prefNegativeCountKey);
    OnReviewCompleted();
}

void RateMeModule::OnDialogClosed() {
    State& state = Module();
    // Closing after a good star sends that rating instead of counting a close. While a review is
    // pending, OnRateButtonClicked returns early, so the dialogue stays open until the answer. A
    // bad star followed by a close counts as a close, not as a bad rating.
    if (state.positive || state.awaitingReview) return OnRateButtonClicked();
    CancelAutoReview();
    Count(state.countOfCloseDialog, prefCloseCountKey);
    OnReviewCompleted();
}

void RateMeModule::OnReviewCompleted() {
    State& state = Module();
    // Taken before the hide, which resets dialogState and would make a prefab dialogue look like
    // one from a scene.
    const DialogState shown = state.dialogState;
    state.awaitingReview = false;
    SetDialogueState(DialogState::Hide);
    if (state.onCloseDialogue) return state.onCloseDialogue.Invoke(state.positive);
    // A dialogue that is part of a scene, with no offer waiting for it, still has to lead somewhere.
    if (shown != DialogState::ShowPrefabOnly)
        MOX::SceneManagement::SceneLoaderBase::SwitchToScene(MOX::MOXSettings::settings().first_scene_name);
}

std::string RateMeModule::GetLocalisedText(std::string_view localizedTextKey) {
    if (!localizedTextKey.empty())
        if (const auto table = LocalizationManager::localization_text()) {
            const auto entry = std::ranges::find(table->data, localizedTextKey, &MOX::Localization::LocalTextData::key);
            // A table without the key leaves the text to the module's own file.
            if (entry != table->data.end()) return entry->text;
        }
    // Reached for an empty key, a missing table or an unknown key alike.
    return GetLocalisedText();
}

std::string RateMeModule::GetLocalisedText() {
    const Ref<TextAsset> file = Resources::Load<TextAsset>(ResourcePath("RateMeText"));
    if (!file) {
        Log::Error("RateMeText not found in Resources/RateMeModuleRes/ directory.");
        return {};
    }
    std::string language = MOX::Languages::GetLanguageName();
    if (auto line = LineFor(file->text, language)) return *std::move(line);
    const std::string english = MOX::Utils::EnumText(Language::English);
    if (language != english) {
        language = english;
        if (auto line = LineFor(file->text, language)) return *std::move(line);
    }
    Log::Error("RateMeText have no text for " + language + " language.");
    return {};
}

// Tries the framework's sounds for the language, then its language-free ones, the module's own
// clip and last the English one. A hit without a clip counts as a miss. The result can still be
// empty, which PlaySound checks.
Ref<SoundClip> RateMeModule::GetLocalisedAudio() {
    Ref<SoundClip> clip;
    if (const auto storage = LocalizationManager::storage())
        if ((storage->TryGetSoundLang(audioFileMOXName, clip) && clip) ||
            (storage->TryGetSoundNonLang(audioFileMOXName, clip) && clip))
            return clip;
    const std::string language = MOX::Languages::GetLanguageName();
    if (clip = Resources::Load<SoundClip>(ResourcePath("rateme_" + language)); clip) return clip;
    Log::Error("Sound rateme_" + language + " not found in Resources/RateMeModuleRes/ directory.");
    return Resources::Load<SoundClip>(ResourcePath("rateme_" + MOX::Utils::EnumText(Language::English)));
}

void RateMeModule::PlaySound(bool play) {
    State& state = Module();
    // The old line stops first, so two started here never overlap. A second call with false, as
    // when hiding disables the panel, finds nothing left to stop.
    if (state.activeSound) state.activeSound.Stop();
    state.activeSound = {};
    if (!play) return;
    if (const Ref<SoundClip> clip = GetLocalisedAudio())
        state.activeSound = MOX::AudioControllerBase::Play(MOX::Audio::Clips{clip}).LikeVoice().Start();
}

// Going through Module() matters here: Start replaces the whole state, so a listener added before
// it would be lost.
SafeEvent<Handler<bool>>& RateMeModule::OnCloseDialogue() { return Module().onCloseDialogue; }

int RateMeModule::countOfPositiveReview() { return Module().countOfPositiveReview; }
int RateMeModule::countOfNegativeReview() { return Module().countOfNegativeReview; }
int RateMeModule::countOfCloseDialog() { return Module().countOfCloseDialog; }
bool RateMeModule::positive() { return Module().positive; }
void RateMeModule::SetPositive(bool value) { Module().positive = value; }
double RateMeModule::lastDialogTime() { return Module().lastDialogTime; }
float RateMeModule::dialogInterval() { return Module().dialogInterval; }
bool RateMeModule::IsAutoReviewPending() { return Module().delayToAutoReciew.IsRunning(); }
const PlayingSound& RateMeModule::activeSound() { return Module().activeSound; }
Ref<SceneObject> RateMeModule::rate_me_panel() { return Module().rate_me_panel; }

} // namespace RateMePlugin
