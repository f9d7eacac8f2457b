#pragma once

#include "engine/core/event.h"
#include "framework/audio/playing_sound.h"
#include "framework/core/safe_event.h"

namespace MOX::Audio {

class AudioHandler;
class AudioSequenceStream;
class AudioStreamContainer;

/// Whether a sound at this pitch ever comes to its end. One that would not is over at once, and has no length.
inline bool IsMoving(float pitch) { return std::abs(pitch) > 0; }
/// How long that much of a clip takes.
inline float SecondsAtPitch(float seconds, float pitch) { return IsMoving(pitch) ? seconds / std::abs(pitch) : 0; }

/// One sound source in an audio group, playing one sound or queue after another. Its source may be destroyed under it.
/// Whoever calls what may call back keeps a share of the stream meanwhile.
class AudioStream : public std::enable_shared_from_this<AudioStream> {
public:
    static constexpr std::string_view wrongOnCompleteSubscribe =
        "You are trying to add a listener to the OnComplete event, while the sound is in the loop. Under these "
        "conditions, the event will never be triggered.\nYou can use the Onstop event that will be triggered when "
        "sound is interrupted.\nThe subscription will still be successful if you are confident that you are doing.";

    /// A new stream, which has joined the group's pool.
    static std::shared_ptr<AudioStream> Create(const Ref<SoundSource>& source, AudioStreamContainer& group);
    AudioStream(const Ref<SoundSource>& source, AudioStreamContainer& group) : src(source), container(group) {}

    const Ref<SoundSource> src;
    AudioStreamContainer& container;
    bool playing = false, paused = false, mute_self = false;
    float volume_self = 1, pitch_self = 1;
    Event<> OnComplete;
    SafeEvent<Action> OnStop;

    explicit operator bool() const { return bool(src); }

    /// `firstOnly` plays the first clip as a single sound; otherwise the clips are a queue.
    PlayingSound Play(const AudioHandler& handler, bool firstOnly);
    void Pause(bool pause);
    /// A sound that does not loop fades no longer than it has left.
    void Stop(float fade_duration);
    void Stop();
    /// The natural end.
    void CompleteStream();
    /// Objects in the editor when `repetitions` are endless.
    void AddOnComplete(Action callback, int repetitions);

    void SetVolume(float volume);
    void SetSmoothVolume(float duration, float target, Action callback);
    /// `v` is the group's volume times its multiplier.
    void OnGroupVolume(float v);
    void SetMute(bool mute);
    void SetPitch(float pitch);
    void SetOutputMixerGroup(const Ref<SoundMixerGroup>& group);
    void SetLoops(int repetitions);
    int GetLoops() const;

    float GetTimeLeft() const;
    float GetLength() const;
    Ref<SoundClip> Clip() const { return src ? src->Clip() : nullptr; }
    std::string_view GetClipName() const;
    bool IsPlayingClip(std::string_view clip_name, bool searchInWholeSequence) const;
    bool IsSequence() const { return bool(sequence_playing); }
    bool IsAttachedTo(const Ref<SceneObject>& object) const { return src && src->Self() == object; }
    /// False on a source of the caller's own.
    bool IsPooled() const;
    bool IgnoresPause() const { return src && src->ignoreListenerPause; }
    bool FollowsTimeScale() const;

private:
    void TakeSettings(const AudioHandler& handler);
    void PlaySingle(const AudioHandler& handler);
    void PlaySequence(const AudioHandler& handler);
    void Silence();
    static Routine Fade(std::shared_ptr<AudioStream> stream, float duration, float target, Action callback);
    void StartSoundStopMonitor();
    void KillSoundStopMonitor() { sound_stop_monitor.Stop(); }
    void LogClip(std::string_view msg, bool error = false) const;

    std::shared_ptr<AudioSequenceStream> sequence_playing;
    RoutineHandle sound_stop_monitor, smooth_volume_change_action;
};

/// The wait that lasts while a stream's clip sounds or is paused, and a frame at the least.
struct WaitForEndAudio {
    /// Whether the wait goes on. Keeps the pitch in step with the time scale, where the group asks for that.
    bool MoveNext() const;
    Wait ToWait() const;

    std::shared_ptr<AudioStream> stream;
};

} // namespace MOX::Audio
