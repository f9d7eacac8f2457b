#pragma once

#include <span>

#include "engine/scene/component.h"
#include "engine/sound/sound_clip.h"
#include "engine/sound/voice_order.h"

namespace engine {

/// A volume that the sources which name it share.
class SoundMixerGroup : public Asset {
public:
    void Describe(Fields& fields) override;

    float volume = 1;
};

/// Plays one clip at a time, in real time; disabling or destroying it stops the sound. Its state and position follow
/// the frames alone, so they are the same whether or not anything is heard.
class SoundSource : public Component {
public:
    void Describe(Fields& fields) override;

    const Ref<SoundClip>& Clip() const { return _clip; }
    /// Another clip stops the sound.
    void SetClip(const Ref<SoundClip>& clip);

    /// Starts at the position, or anew when it is playing or paused. Needs a clip, and to be enabled and active.
    /// A clip without length ends with the next frame, looping or not.
    void Play();
    void Stop();
    void Pause();
    void Resume();
    bool IsPlaying() const { return _state == State::Playing; }
    bool IsPaused() const { return _state == State::Paused; }

    /// The position in seconds of the clip: 0 after the end or a stop, kept while paused.
    float Time() const;
    void SetTime(float seconds);
    std::int64_t SamplePosition() const { return std::llround(_position); }

    /// The first channel from the position on, at the source's volume; silence unless it is playing.
    /// Decodes for itself on each call.
    void ReadOutput(std::span<float> samples) const;

    /// Heard between 0 and 1.
    float volume = 1;
    bool mute = false;
    /// Speed and height in one. At 0 it stands still, and still counts as playing; the sign is ignored.
    float pitch = 1;
    bool loop = false;
    bool playAtCreation = true;
    bool ignoreListenerPause = false;
    Ref<SoundMixerGroup> mixerGroup;

    void WhenCreated() override;
    void WhenDisabled() override { Stop(); }

private:
    friend class SoundOutput;
    enum class State { Stopped, Playing, Paused };

    float Gain() const;
    float Speed() const;
    VoiceOrder Order();
    /// True when it comes to its end by that.
    bool Advance(double seconds);
    /// The next order starts a new voice at the position.
    void DropCue() { _cue = {}; }

    Ref<SoundClip> _clip;
    State _state = State::Stopped;
    /// In samples.
    double _position = 0;
    Cue _cue;
    /// Whether it moved in the last frame.
    bool _underWay = false;
};

} // namespace engine
