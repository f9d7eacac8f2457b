/*
 * Keeps a source's state and its place in the clip, and turns both into voice orders. `Play` hands
 * the source to `SoundOutput`, which then calls `Advance` with the time of a frame and `Order` for
 * what is to be heard. The position is counted from those times alone, without asking the voice
 * where it is. The cue ties the source to a running voice, so a jump or a stop has to drop it.
 */
#include "engine/sound/sound_source.h"

#include <cmath>

#include "engine/core/lasting.h"
#include "engine/scene/fields.h"
#include "engine/sound/decoder.h"
#include "engine/sound/sound_listener.h"
#include "engine/sound/sound_output.h"

namespace engine {
namespace {

/// Any faster, and a voice would use up what is decoded ahead between two feeds.
constexpr float kHighestSpeed = 8;

struct CueCount {
    std::uint64_t made = 0;
};

/// Not a number counts as 0.
template <class Number>
Number UpTo(Number most, Number value) {
    return value > 0 ? std::min(value, most) : 0;
}

} // namespace

void SoundMixerGroup::Describe(Fields& fields) { fields("volume", volume); }

void SoundSource::Describe(Fields& fields) {
    fields("clip", _clip)("volume", volume)("mute", mute)("pitch", pitch)("loop", loop);
    fields("playAtCreation", playAtCreation)("ignoreListenerPause", ignoreListenerPause)("mixerGroup", mixerGroup);
}

void SoundSource::WhenCreated() {
    if (playAtCreation) Play();
}

void SoundSource::SetClip(const Ref<SoundClip>& clip) {
    if (clip != _clip) Stop();
    _clip = clip;
}

void SoundSource::Play() {
    // Stopping puts the position back to 0, so a stopped source skips it: a place chosen with
    // `SetTime` beforehand is where the sound starts.
    if (_state != State::Stopped) Stop();
    if (!_clip || !IsEnabled() || !Self()->IsActive()) return;
    _state = State::Playing;
    SoundOutput::Add(*this);
    _clip->Format(); // whoever starts a damaged clip gets its error there and then
}

void SoundSource::Stop() {
    _state = State::Stopped;
    _position = 0;
    _underWay = false;
    DropCue();
}

void SoundSource::Pause() {
    if (IsPlaying()) _state = State::Paused;
}

void SoundSource::Resume() {
    if (IsPaused()) _state = State::Playing;
}

float SoundSource::Time() const { return _clip ? float(_position / _clip->Format().rate) : 0; }

void SoundSource::SetTime(float seconds) {
    if (!_clip) return;
    const SoundFormat format = _clip->Format();
    // At 44100 samples a second, 2 seconds make 88200; in a clip of 50000 samples that is cut to
    // 50000.
    _position = UpTo(double(format.samples), double(seconds) * format.rate);
    DropCue();
}

void SoundSource::ReadOutput(std::span<float> samples) const {
    std::vector<float> stereo(2 * samples.size());
    if (IsPlaying() && _clip) Decoder(_clip->File(), SamplePosition(), loop).Read(stereo);
    for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = stereo[2 * i] * Gain();
}

float SoundSource::Gain() const { return mute ? 0 : UpTo(1.0f, volume * (mixerGroup ? mixerGroup->volume : 1)); }

float SoundSource::Speed() const {
    const bool held = !IsPlaying() || (SoundListener::IsPaused() && !ignoreListenerPause);
    return held ? 0 : UpTo(kHighestSpeed, std::abs(pitch));
}

VoiceOrder SoundSource::Order() {
    // A voice has decoded ahead, perhaps across the clip's end, so it cannot change its mind about looping.
    if (!_cue.file || _cue.loop != loop) _cue = {++Lasting<CueCount>().made, _clip->File(), SamplePosition(), loop};
    // The source's gain is limited before the master volume applies: a volume of 3 under a master
    // of 0.5 gives 0.5, not 1.
    return {_cue, UpTo(1.0f, Gain() * SoundListener::Volume()), Speed()};
}

bool SoundSource::Advance(double seconds) {
    const SoundFormat format = _clip->Format();
    // Without samples there is nothing to move through, and `fmod` by 0 would give not-a-number.
    if (format.samples == 0) return IsPlaying();
    _underWay = Speed() > 0;
    if (!_underWay) return false;
    _position += seconds * Speed() * format.rate;
    // In a loop of 44100 samples, a step of 735 from 44000 leads to 44735, which wraps to 635.
    if (loop) _position = std::fmod(_position, double(format.samples));
    return !loop && SamplePosition() >= format.samples;
}

} // namespace engine
