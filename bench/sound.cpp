// Frames are not drawn here, and pass in real time, so that the mixer's thread works as it does in the game.
//
//   sound.start_up_decoded_bytes  until the first scene shows; the bench's scene plays nothing
//   sound.set_up_ms               the first use of both players, which the main menu makes behind its fade
//   sound.start_ms                the longest frame in which both players start a clip, of all clips in all languages
//   sound.start_median_ms         the median of those frames, which a busy machine disturbs less
//   sound.held_mb                 the most decoded sound in memory, with music and sixteen more sounds at once
//   sound.files_mb                all the sound files that the game ships

#include "sound.h"

#include <chrono>
#include <filesystem>
#include <set>
#include <thread>

#include <fmt/core.h>

#include "app/game.h"
#include "engine/assets/resources.h"
#include "engine/runtime/runtime.h"
#include "engine/sound/sound_output.h"
#include "engine/sound/sound_statistics.h"
#include "framework/localization/languages.h"
#include "game/common/audio_controller.h"
#include "game/common/audio_player.h"

namespace bench {

using namespace MOX;
using game::AudioPlayer;

namespace {

constexpr std::chrono::duration<double> kFrame{1.0 / 60};
constexpr int kMostStartUpFrames = 600;
/// For each of the two players.
constexpr std::size_t kSoundsAtOnce = 8;

struct Figures {
    std::multiset<double> ms;
    std::size_t heldBytes = 0;
};

void StartUp() {
    setenv("ALSOFT_DRIVERS", "null", 1);
    SoundOutput::OpenDevice();
    app::StartGame();
    for (int frame = 0; frame == 0 || !SoundOutput::IsOpen() || app::IsSwitchingScenes(); ++frame) {
        if (frame == kMostStartUpFrames) throw std::runtime_error("The game or its sound never started");
        Runtime::Step(kFrame.count());
        std::this_thread::sleep_for(kFrame);
    }
}

void MeasureFrame(Figures& figures, auto&& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    Runtime::Step(kFrame.count());
    figures.ms.insert(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    std::this_thread::sleep_for(kFrame);
    figures.heldBytes = std::max(figures.heldBytes, SoundStatistics::heldBytes.load());
}

void StartEach(const std::string& folder, Figures& figures) {
    const Audio::Clips clips = Resources::LoadAll<SoundClip>(folder);
    for (std::size_t i = 0; i < clips.size(); ++i)
        MeasureFrame(figures, [&] {
            AudioController::PlaySound(clips[i]->Name());
            AudioPlayer::Instance()->Play(clips[i]->Name());
            if (i < kSoundsAtOnce) return;
            AudioController::StopSound(clips[i - kSoundsAtOnce]->Name(), StreamGroup::FX);
            AudioPlayer::Instance()->Stop(clips[i - kSoundsAtOnce]);
        });
    AudioController::ReleaseLeaveMusic();
    AudioPlayer::Instance()->Stop();
}

/// The game's packed content holds its sound files as they are committed.
std::uintmax_t ShippedBytes() {
    namespace fs = std::filesystem;
    const fs::path sounds = fs::read_symlink("/proc/self/exe").parent_path() / "content" / "sounds";
    std::uintmax_t bytes = 0;
    for (const auto& entry : fs::recursive_directory_iterator(sounds))
        if (entry.is_regular_file()) bytes += entry.file_size();
    return bytes;
}

} // namespace

void MeasureSound() {
    StartUp();
    fmt::print("sound.start_up_decoded_bytes={}\n", SoundStatistics::decodedBytes.load());

    Figures setUp, figures;
    MeasureFrame(setUp, [] {
        AudioController::Release();
        AudioPlayer::Instance()->Stop();
    });
    fmt::print("sound.set_up_ms={:.3f}\n", *setUp.ms.begin());
    MeasureFrame(figures, [] { AudioController::PlayMusic("Kids melody 30 Loop"); });
    StartEach("Sounds/NonLanguage", figures);
    for (const Language language : Languages::available_languages()) {
        Languages::SetLanguage(language);
        Runtime::Step(kFrame.count()); // the choice is saved in this one
        StartEach("Sounds/MultiLanguage/" + Languages::GetLanguageName(), figures);
    }
    fmt::print("sound.start_ms={:.3f}\n", *figures.ms.rbegin());
    fmt::print("sound.start_median_ms={:.3f}\n", *std::next(figures.ms.begin(), std::ssize(figures.ms) / 2));
    fmt::print("sound.held_mb={:.1f}\n", double(figures.heldBytes) / 1e6);
    fmt::print("sound.files_mb={:.1f}\n", double(ShippedBytes()) / 1e6);
}

} // namespace bench
