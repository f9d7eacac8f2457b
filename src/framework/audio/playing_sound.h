#pragma once

#include <memory>

#include "engine/sound/sound_source.h"
#include "framework/core/mox.h"

namespace MOX::Audio {

class AudioStream;

/// The handle on a sound that has started. When the sound stops, for whatever reason, the handle and its copies detach
/// for good: they then answer with defaults and change nothing. `co_await` it to wait for that.
class PlayingSound {
public:
    /// What counts as the length of no sound, in seconds.
    static constexpr float kNoSoundSeconds = 0.1f;
    static const PlayingSound Empty;

    constexpr PlayingSound() = default;
    /// Empty unless the stream is playing.
    explicit PlayingSound(const std::shared_ptr<AudioStream>& stream);

    /// Whether it is attached.
    explicit operator bool() const { return Stream() != nullptr; }
    operator float() const { return TimeLeft(); }

    /// A paused sound counts as playing.
    bool IsPlaying() const;
    bool IsSequence() const;
    bool IsPaused() const;
    bool IgnoreListenerPause() const;
    Ref<SoundClip> Clip() const;
    float Length() const;
    /// A queue always answers with its full length.
    float TimeLeft() const;
    /// False for a source of the caller's own.
    bool TryGetSource(Ref<SoundSource>& source) const;

    // The sound's own settings, without its group's. Each is written by passing a value.

    float Volume() const;
    /// A negative volume means 1.
    PlayingSound Volume(float v) const;
    bool Mute() const;
    PlayingSound Mute(bool mute) const;
    float Pitch() const;
    PlayingSound Pitch(float pitch) const;
    bool Loop() const;
    PlayingSound Loop(bool b) const { return Loops(b ? -1 : 0); }
    int Loops() const;
    /// Negative for endless. Only a queue can be told a count above 1 once it has started.
    PlayingSound Loops(int n) const;
    float Time() const;
    PlayingSound Time(float t) const;
    Ref<SoundMixerGroup> MixerGroup() const;
    PlayingSound MixerGroup(const Ref<SoundMixerGroup>& g) const;

    PlayingSound FadeVolume(float target, float duration, Action callback = {}) const;
    PlayingSound Pause(bool pause) const;
    PlayingSound Stop() const;
    PlayingSound Stop(float fade_duration) const;

    /// At the natural end only, after the stop callbacks. Both call back in the next frame when detached.
    PlayingSound OnComplete(Action a) const;
    PlayingSound OnStop(Action a) const;

    PlayingSound Wait() const { return *this; }
    /// Whether a wait goes on: while attached, and after that while no sound may start.
    bool MoveNext() const;
    engine::Wait ToWait() const;

    /// Detaches, and lets the sound play on.
    void Dispose() const;

    /// Of one stream, or both detached.
    bool operator==(const PlayingSound& other) const { return Stream() == other.Stream(); }
    /// Of one stream.
    bool Equals(const PlayingSound& other) const { return Stream() && *this == other; }
    std::size_t GetHashCode() const { return std::hash<const AudioStream*>()(Stream().get()); }

private:
    struct Link;

    std::shared_ptr<AudioStream> Stream() const;
    /// The same, with a word in the log when the sound is over.
    std::shared_ptr<AudioStream> Reach() const;
    Ref<SoundSource> ReachSource() const;
    bool allowWarnings() const { return bool(_link); }

    std::shared_ptr<Link> _link;
};

} // namespace MOX::Audio

namespace MOX {

using Audio::PlayingSound;

} // namespace MOX
