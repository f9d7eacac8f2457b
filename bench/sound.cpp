// Frames are not drawn here, and pass in real time, so that the mixer's thread works as it does in the game.
//
//   sound.start_up_decoded_bytes  until the first scene shows; the bench's scene plays nothing
//   sound.set_up_ms               the first use of both players, which the main menu makes behind its fade
//   sound.start_ms                the longest frame in which both players start a clip, of all clips in all languages
//   sound.start_cpu_ms            the same without the time in which the machine ran something else
//   sound.held_mb                 the most decoded sound in memory, with music and sixteen more sounds at once

#include "sound.h"

#include <chrono>
#include <ctime>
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

struct Peaks {
    double ms = 0, cpuMs = 0;
    std::size_t heldBytes = 0;
};

double Milliseconds(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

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

void MeasureFrame(Peaks& peaks, auto&& work) {
    const double start = Milliseconds(CLOCK_MONOTONIC), cpuStart = Milliseconds(CLOCK_THREAD_CPUTIME_ID);
    work();
    Runtime::Step(kFrame.count());
    peaks.ms = std::max(peaks.ms, Milliseconds(CLOCK_MONOTONIC) - start);
    peaks.cpuMs = std::max(peaks.cpuMs, Milliseconds(CLOCK_THREAD_CPUTIME_ID) - cpuStart);
    std::this_thread::sleep_for(kFrame);
    peaks.heldBytes = std::max(peaks.heldBytes, SoundStatistics::heldBytes.load());
}

void StartEach(const std::string& folder, Peaks& peaks) {
    const Audio::Clips clips = Resources::LoadAll<SoundClip>(folder);
    for (std::size_t i = 0; i < clips.size(); ++i)
        MeasureFrame(peaks, [&] {
            AudioController::PlaySound(clips[i]->Name());
            AudioPlayer::Instance()->Play(clips[i]->Name());
            if (i < kSoundsAtOnce) return;
            AudioController::StopSound(clips[i - kSoundsAtOnce]->Name(), StreamGroup::FX);
            AudioPlayer::Instance()->Stop(clips[i - kSoundsAtOnce]);
        });
    AudioController::ReleaseLeaveMusic();
    AudioPlayer::Instance()->Stop();
}

} // namespace

void MeasureSound() {
    StartUp();
    fmt::print("sound.start_up_decoded_bytes={}\n", SoundStatistics::decodedBytes.load());

    Peaks setUp, peaks;
    MeasureFrame(setUp, [] {
        AudioController::Release();
        AudioPlayer::Instance()->Stop();
    });
    fmt::print("sound.set_up_ms={:.3f}\n", setUp.ms);
    MeasureFrame(peaks, [] { AudioController::PlayMusic("Kids melody 30 Loop"); });
    StartEach("Sounds/NonLanguage", peaks);
    for (const Language language : Languages::available_languages()) {
        Languages::SetLanguage(language);
        Runtime::Step(kFrame.count()); // the choice is saved in this one
        StartEach("Sounds/MultiLanguage/" + Languages::GetLanguageName(), peaks);
    }
    fmt::print("sound.start_ms={:.3f}\nsound.start_cpu_ms={:.3f}\n", peaks.ms, peaks.cpuMs);
    fmt::print("sound.held_mb={:.1f}\n", double(peaks.heldBytes) / 1e6);
}

} // namespace bench
