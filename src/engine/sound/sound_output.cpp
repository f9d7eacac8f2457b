#include "engine/sound/sound_output.h"

#include <algorithm>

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
    /// The highest cue number that the outlet has been told of.
    std::uint64_t lastCuePosted = 0;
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

/// Whether both run the same clip from the same place in the same way.
bool AreTwins(const Cue& a, const Cue& b) {
    return a.file == b.file && a.firstSample == b.firstSample && a.loop == b.loop;
}

/// Folds an order into one that is already there for its cue, at the louder of their gains. False when there is none.
bool JoinedItsCue(std::vector<VoiceOrder>& orders, const VoiceOrder& order) {
    const auto same = std::find_if(orders.begin(), orders.end(),
                                   [&](const VoiceOrder& other) { return other.cue.number == order.cue.number; });
    if (same == orders.end()) return false;
    same->gain = std::max(same->gain, order.gain);
    return true;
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
        Order(*source, sounds.orders, sounds.lastCuePosted);
    }
    for (const Ending& ending : sounds.endings)
        if (!JoinedItsCue(sounds.orders, ending.order)) sounds.orders.push_back(ending.order);
    for (const VoiceOrder& order : sounds.orders)
        sounds.lastCuePosted = std::max(sounds.lastCuePosted, order.cue.number);
    if (sounds.suspended)
        for (VoiceOrder& order : sounds.orders) order.speed = 0;
    sounds.outlet->Post(sounds.orders);
}

// Sources that start one clip from one place in the same frame would only add up to a louder copy of it, which
// clips where a handful of them meet: they share one voice, as loud as the loudest of them. One that goes its own
// way later, held or sped up, gets a voice of its own from where it is.
void SoundOutput::Order(SoundSource& source, std::vector<VoiceOrder>& orders, std::uint64_t lastPosted) {
    VoiceOrder order = source.Order();
    const auto twin = std::find_if(orders.begin(), orders.end(), [&](const VoiceOrder& other) {
        const bool bothNew = order.cue.number > lastPosted && other.cue.number > lastPosted;
        return other.cue.number == order.cue.number || (bothNew && AreTwins(other.cue, order.cue));
    });
    if (twin != orders.end() && twin->speed == order.speed) {
        source._cue = twin->cue;
        twin->gain = std::max(twin->gain, order.gain);
        return;
    }
    if (twin != orders.end() && twin->cue.number == order.cue.number) {
        source.DropCue();
        order = source.Order();
    }
    orders.push_back(order);
}

void SoundOutput::SetSuspended(bool suspended) {
    TheSounds().suspended = suspended;
    TheSounds().justResumed = !suspended;
    Flush();
}

} // namespace engine
