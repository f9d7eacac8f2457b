// What is said during a visit.

#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "framework/audio/audio_controller_base.h"
#include "game/common/audio_player.h"
#include "game/common/main_game_controller.h"
#include "game/salon/in_salon_scene_controller.h"

namespace game {
namespace {

constexpr std::string_view startSounds[] = {"hp-12", "hp-13", "hp-14", "hp-15"};
constexpr std::string_view randSounds[] = {"hp-44", "hp-45", "hp-46", "hp-47", "hp-48",
                                           "hp-49", "hp-50", "hp-51", "hp-52", "hp-53"};

/// One line, or two with a breath between them.
struct Explanation {
    std::string_view first, second = {};
};

/// In the order of `Instruments`.
constexpr Explanation kExplanations[] = {
    {"hp-16", "hp-17"}, {"hp-18", "hp-19"}, {"hp-20", "hp-21"}, {"hp-22"}, {"hp-23"},          {"hp-24"},
    {"hp-25"},          {"hp-26"},          {"hp-27"},          {"hp-28"}, {"hp-29", "hp-30"}, {"hp-31"},
    {"hp-32"},          {"hp-32"},          {"hp-32"},          {"hp-32"}, {"hp-32"},
};
/// This one and those after it also end the hint of two taps.
constexpr Instruments kFirstToEndTaps = Instruments::straight;
// Spans every line of kExplanations, 16 to 32, and also 33, which FingerOK says. Widen it when a
// hint with a higher number is added.
constexpr int kFirstHintLine = 16, kLastHintLine = 33;

constexpr int kPressesBeforeRemarks = 3;
constexpr float kSecondsBetweenRemarks = 20, kBreathSeconds = 1;

} // namespace

// Earlier sounds are cleared before the music and greeting start; the other way round, the
// greeting would be stopped too.
void InSalonSceneController::StartSounds() {
    AudioPlayer::Instance()->Stop();
    MOX::AudioControllerBase::Release(/*leave_music=*/true);
    MOX::AudioControllerBase::PlayMusic("Loop 6 song");
    RandPhrase(startSounds);
}

// Stops the line said before, so that two calls do not talk over each other. Returns the length in
// seconds, which routines use as their wait.
float InSalonSceneController::Say(std::string_view line) {
    AudioPlayer::Instance()->Stop(_lastLine);
    _lastLine = line;
    return AudioPlayer::Instance()->Play(line);
}

float InSalonSceneController::RandPhrase(std::span<const std::string_view> massPhrases) {
    // Relies on Range leaving out its upper bound: four lines must give indices 0 to 3. The list
    // must not be empty.
    return Say(massPhrases[std::size_t(Random::Range(0, int(massPhrases.size())))]);
}

void InSalonSceneController::PlayRandPhrase() { RandPhrase(randSounds); }

void InSalonSceneController::CanPlayPhrase() {
    if (MainGameController::Instance()->tutorialPlayed) playPhrase = true;
}

// The timer runs on even while no remark is allowed. If 35 seconds have passed when a press sets
// playPhrase, the next update speaks at once; the one after needs both a new press and 20 more
// seconds.
void InSalonSceneController::MakeRemarkWhenDue() {
    timer += Clock::Delta();
    if (timer <= kSecondsBetweenRemarks || !playPhrase) return;
    playPhrase = false;
    PlayRandPhrase();
    timer = 0;
}

void InSalonSceneController::GetHintForInstrument(Instruments instrument) {
    // A new instrument without a row in the table stops the build here.
    static_assert(std::size(kExplanations) == kInstrumentCount);
    _nowInstrument = instrument;
    // The count goes up before the test, so the third press is the first to allow a remark.
    if (++countTakenInstruments >= kPressesBeforeRemarks) CanPlayPhrase();
    if (MainGameController::Instance()->tutorialPlayed) return;
    if (fingerTutorial.IsPlaying()) fingerTutorial.NextStep();

    const auto row = std::size_t(instrument);
    // Each instrument is explained once per controller; values outside the table are ignored.
    if (row >= kInstrumentCount || _explained[row]) return;
    if (instrument >= kFirstToEndTaps && fingerTutorial.IsPlaying()) fingerTutorial.Stop();
    _explained[row] = true;
    StopPhrases();
    // Ends an earlier hint that is still waiting, which would otherwise say its second line over
    // this one.
    StopAllRoutines();
    StartRoutine(InstrumentHint(kExplanations[row].first, kExplanations[row].second));
}

// With a first line of 3 seconds, the second begins after 4. The views stay valid across the wait
// because they point at string literals.
Routine InSalonSceneController::InstrumentHint(std::string_view first, std::string_view second) {
    const float length = Say(first);
    if (second.empty()) co_return;
    co_await Seconds(length + kBreathSeconds);
    Say(second);
}

void InSalonSceneController::StopPhrases() {
    for (int line = kFirstHintLine; line <= kLastHintLine; ++line) {
        const std::string name = "hp-" + std::to_string(line);
        AudioPlayer::Instance()->Stop(name);
    }
}

} // namespace game
