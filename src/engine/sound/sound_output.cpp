#include "engine/sound/sound_output.h"

#include "engine/core/lasting.h"
#include "engine/sound/outlets.h"
#include "engine/sound/sound_source.h"

namespace engine {
namespace {

/// A sound card lags behind the frames, so a sound that has come to its end keeps its voice this much longer.
constexpr double kRingOutSeconds = 0.5;
/// On a sound card, a sound that began in a long frame has played for only the last of it.
constexpr double kLongestFirstStep = 1.0 / 30;

struct Ending {
    VoiceOrder order;
    double secondsLeft = kRingOutSeconds;
};

struct Sounds {
    /// Those that play or are paused, and those that have stopped since the last frame.
    std::vector<Ref<SoundSource>> sources;
    std::vector<Ending> endings;
    std::unique_ptr<Outlet> outlet;
    /// Kept for its memory.
    std::vector<VoiceOrder> orders;
    std::span<const float> mix;
    bool open = false, suspended = false, justResumed = false;
};

Sounds& TheSounds() { return Lasting<Sounds>(); }

bool IsSounding(const Ref<SoundSource>& source) {
    return source && source->Clip() && (source->IsPlaying() || source->IsPaused());
}

void ForgetStopped(std::vector<Ref<SoundSource>>& sources) {
    for (const Ref<SoundSource>& source : sources)
        if (source && !source->Clip()) source->Stop(); // its clip has been destroyed
    std::erase_if(sources, std::not_fn(IsSounding));
}

void AgeEndings(std::vector<Ending>& endings, double seconds) {
    for (Ending& ending : endings) ending.secondsLeft -= seconds;
    std::erase_if(endings, [](const Ending& ending) { return ending.secondsLeft <= 0; });
}

} // namespace

void SoundOutput::OpenDevice() {
    Close();
    TheSounds().outlet = Outlet::Device();
}

void SoundOutput::OpenLoopback() {
    Close();
    TheSounds().outlet = Outlet::Loopback(kLoopbackRate);
}

void SoundOutput::Close() {
    Sounds& sounds = TheSounds();
    sounds.open = false;
    sounds.mix = {};
    sounds.endings.clear();
    sounds.outlet.reset();
}

bool SoundOutput::IsOpen() { return TheSounds().outlet && TheSounds().outlet->IsReady(); }

std::span<const float> SoundOutput::Mix() { return TheSounds().mix; }

std::vector<std::string> SoundOutput::PlayingClips() {
    std::vector<std::string> names;
    for (const Ref<SoundSource>& source : TheSounds().sources)
        if (IsSounding(source) && source->Speed() > 0 && !TheSounds().suspended)
            names.push_back(source->Clip()->Name());
    return names;
}

void SoundOutput::Add(SoundSource& source) {
    auto& sources = TheSounds().sources;
    if (std::find(sources.begin(), sources.end(), &source) == sources.end()) sources.emplace_back(&source);
}

void SoundOutput::Advance(double realSeconds) {
    Sounds& sounds = TheSounds();
    // The first frame after the background may cover the time away, in which nothing played.
    if (std::exchange(sounds.justResumed, false)) realSeconds = std::min(realSeconds, kLongestFirstStep);
    ForgetStopped(sounds.sources);
    Flush();
    if (sounds.open) sounds.mix = sounds.outlet->Pass(realSeconds);
    if (sounds.suspended) return;
    AgeEndings(sounds.endings, realSeconds);
    // By index, and asking again: an error in the log reaches game code, which may start and stop sounds.
    for (std::size_t i = 0; i < sounds.sources.size(); ++i)
        if (const Ref<SoundSource> source = sounds.sources[i]; IsSounding(source)) {
            Advance(*source, realSeconds);
            source->Clip()->ReportDamage();
        }
}

void SoundOutput::Advance(SoundSource& source, double seconds) {
    Sounds& sounds = TheSounds();
    const bool lags = sounds.open && sounds.outlet->KeepsOwnTime();
    if (lags && !source._underWay) seconds = std::min(seconds, kLongestFirstStep);
    if (!source.Advance(seconds)) return;
    if (lags) sounds.endings.push_back({source.Order()});
    source.Stop();
}

void SoundOutput::Flush() {
    Sounds& sounds = TheSounds();
    if (!IsOpen()) return;
    const bool justOpened = !std::exchange(sounds.open, true);
    sounds.orders.clear();
    for (const Ref<SoundSource>& source : sounds.sources) {
        if (!IsSounding(source)) continue;
        if (justOpened) source->DropCue();
        sounds.orders.push_back(source->Order());
    }
    for (const Ending& ending : sounds.endings) sounds.orders.push_back(ending.order);
    if (sounds.suspended)
        for (VoiceOrder& order : sounds.orders) order.speed = 0;
    sounds.outlet->Post(sounds.orders);
}

void SoundOutput::SetSuspended(bool suspended) {
    TheSounds().suspended = suspended;
    TheSounds().justResumed = !suspended;
    Flush();
}

} // namespace engine
