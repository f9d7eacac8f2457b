#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/routine.h"
#include "engine/scene/scene_object.h"
#include "engine/sound/sound_clip.h"
#include "framework/audio/playing_sound.h"
#include "framework/core/safe_event.h"

/// The dialogue that asks the player for stars, and hands a good rating to the store's review.
namespace RateMePlugin {

using namespace engine;
using MOX::SafeEvent;

/// Ties the dialogue's parts together, keeps its counters in the settings store and decides when it may show.
/// It sets itself up on first use.
class RateMeModule {
public:
    enum class DialogState : std::uint8_t { Hide = 0, ShowWithScene = 1, ShowPrefabOnly = 2 };

    static constexpr std::string_view prefPositiveCountKey = "RateMeModule:positive";
    static constexpr std::string_view prefNegativeCountKey = "RateMeModule:negative";
    static constexpr std::string_view prefCloseCountKey = "RateMeModule:closed";
    static constexpr std::string_view resourcesFolderName = "RateMeModuleRes/";
    static constexpr std::string_view audioFileMOXName = "mox_rateme_dialogue";
    static constexpr int blockDialogAfterNegativeReviewLimit = 2;
    static constexpr int blockDialogAfterCloseLimit = 3;
    /// Seconds of real time from a good star to the rating that follows by itself.
    static constexpr float autoReviewDelay = 1;

    /// Hides it, or shows it as part of the scene or from its template, when it may show or `ignoreInternalDelay`.
    static bool ShowDialogue(bool show, bool ignoreInternalDelay = false, bool load_scene = true);
    /// Online, past its quiet time, and not yet rated or refused too often.
    static bool CanShow(double t);
    static bool IsValidEvaluation();
    static bool IsVisible() { return GetDialogState() != DialogState::Hide; }
    static bool IsOnline();
    static DialogState GetDialogState();
    /// Changes the state; false on a platform that has no store to rate in, and whenever it hides.
    static bool SetDialogueState(DialogState state);

    /// Seconds of game time after it hid during which it keeps quiet.
    static void SetIntervalNotScene(float delay);
    [[deprecated("An offer sets its own interval.")]] static void SetInterval(float delay) {
        SetIntervalNotScene(delay);
    }

    static void RateApplication();

    /// From the loaded text table when it has the key, otherwise from the module's own text file.
    static std::string GetLocalisedText(std::string_view localizedTextKey);
    static std::string GetLocalisedText();
    static Ref<SoundClip> GetLocalisedAudio();
    /// Stops the voice line, and with `play` starts it again from the beginning.
    static void PlaySound(bool play);

    static SafeEvent<Handler<bool>>& OnCloseDialogue();

    // What the dialogue has counted and chosen so far.

    static int countOfPositiveReview();
    static int countOfNegativeReview();
    static int countOfCloseDialog();
    /// The verdict of the last star chosen in the open dialogue.
    static bool positive();
    static void SetPositive(bool value);
    static double lastDialogTime();
    static float dialogInterval();
    static bool IsAutoReviewPending();
    static const MOX::Audio::PlayingSound& activeSound();
    /// The copy of the template, once the dialogue has shown without its scene.
    static Ref<SceneObject> rate_me_panel();

    /// Reads the counters and listens to the dialogue's parts; done by the first use of any of the above.
    static void Start();

private:
    static void OnRateButtonClicked();
    static void OnDialogClosed();
    static void OnRateStarClicked(bool positive, float xOffset);
    static void OnReviewCompleted();
    static void CancelAutoReview();
    static void Count(int& counter, std::string_view key);
    static bool LoadTemplate();
};

} // namespace RateMePlugin
