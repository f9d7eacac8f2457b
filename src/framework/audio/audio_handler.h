#pragma once

#include <source_location>

#include "framework/audio/playing_sound.h"

namespace MOX::Audio {

using Clips = std::vector<Ref<SoundClip>>;
/// The type of an integer field that picks one of the project's audio groups.
using AudioGroupIndexAttribute = int;

/// Describes a sound, and starts it:
///
///     AudioControllerBase::Play(Names{"hello", "||0.5", "bye"}).LikeVoice().OnComplete({this, &Host::Bow}).Start();
///
/// While its sound plays, a setter either reaches that sound or is refused with an error.
class AudioHandler {
public:
    using Caller = std::source_location;

    AudioHandler() = default;
    /// In the editor, one that is discarded without having been started logs an error that names `caller`.
    explicit AudioHandler(Clips clips, Caller caller = Caller::current());

    // Before the start only

    AudioHandler& Group(int index);
    AudioHandler& LikeVoice();
    AudioHandler& LikeMusic();
    /// It plays on while the game is paused.
    AudioHandler& IgnorePause(bool b);
    /// The pause before each clip, in seconds; one more is the pause after the last.
    AudioHandler& Intervals(std::vector<float> a);
    /// Lengthens the pauses that there are; without any, sets them.
    AudioHandler& AddIntervals(const std::vector<float>& a);
    /// When not allowed, the start takes over a sound of that name that plays in the group.
    AudioHandler& AllowDuplicate(bool b);
    /// For a single sound; it wraps round the clip's length.
    AudioHandler& StartTime(float t);
    /// Logs the refusal when the sound has started.
    bool CheckAllowSetBefore(std::string_view variable_name) const;

    // At any time

    /// A negative volume means 1.
    AudioHandler& Volume(float v);
    AudioHandler& Loop(bool b) { return Loops(b ? -1 : 0); }
    /// How often it plays: 0 is once, and a negative number is endless.
    AudioHandler& Loops(int n);
    AudioHandler& Pitch(float p);
    AudioHandler& MixerGroup(const Ref<SoundMixerGroup>& g);
    /// At the natural end.
    AudioHandler& OnComplete(Action a);
    /// However it ends.
    AudioHandler& OnStop(Action a);
    [[deprecated("Has no effect.")]] AudioHandler& Source(const Ref<SoundSource>& /*custom_source*/) { return *this; }

    AudioHandler& SetVolume(float v = 1) { return Volume(v); }
    AudioHandler& SetLoop(bool b = false) { return Loop(b); }
    AudioHandler& SetPitch(float p = 1) { return Pitch(p); }
    AudioHandler& SetIgnorePause(bool b = false) { return IgnorePause(b); }
    AudioHandler& SetIntervals(std::vector<float> a) { return Intervals(std::move(a)); }
    AudioHandler& SetMixerGroup(const Ref<SoundMixerGroup>& g) { return MixerGroup(g); }

    // What was set before the start

    bool Loop() const { return loop; }
    float Pitch() const { return pitch; }
    float Volume() const { return volume; }
    /// Of one round, without the pause after the last clip.
    float CalculateFullLength() const;

    /// Nobody watches for the end of a single sound: its stream stays taken until it is stopped.
    void DisableManagedStopCall() { managed_call_stop = false; }
    void DisableWarning();

    /// The empty handle when there is no clip, or the scenes are being switched.
    PlayingSound Start() { return StartOn(nullptr); }
    PlayingSound Play() { return Start(); }
    [[deprecated("Use Start(); a source of your own must be stopped before it is destroyed.")]] PlayingSound
    Start(const Ref<SoundSource>& source) {
        return StartOn(source);
    }
    [[deprecated("Use Play(); a source of your own must be stopped before it is destroyed.")]] PlayingSound
    Play(const Ref<SoundSource>& source) {
        return StartOn(source);
    }
    /// Starts it unless it plays.
    PlayingSound Playing() { return isSoundStarted() ? playingSound : Start(); }
    PlayingSound Wait() { return Playing(); }
    /// Speaks it as a voice, unless that is muted. `animation_action` hears true now and false at the natural end.
    PlayingSound StartPhrase(const Handler<bool>& animation_action);
    /// The seconds that it has left. Starts it unless it plays.
    explicit operator float();
    bool isSoundStarted() const { return playingSound.IsPlaying(); }

    void Describe(Fields& fields);

private:
    friend class AudioStream;
    friend class AudioSequenceStream;
    struct Reminder;

    PlayingSound StartOn(const Ref<SoundSource>& source);
    PlayingSound StartWithoutClips() const;
    PlayingSound StartWhileHeldBack() const;
    PlayingSound TakeOverDuplicate() const;
    PlayingSound StartNew(const Ref<SoundSource>& source) const;

    bool loop = false;
    float volume = 1;
    AudioGroupIndexAttribute stream_group_id = 0;
    bool duplicates_allowed = true;
    bool ignore_pause = false;
    bool managed_call_stop = true;
    int repeats = 0;
    float pitch = 1;
    float start_time = 0;
    std::vector<float> intervals;
    Ref<SoundMixerGroup> mixer_group;
    std::vector<Action> complete_action, stop_action;
    Clips audio_clips;
    PlayingSound playingSound;
    /// Shared by the handler's copies: any of them may start the sound.
    std::shared_ptr<Reminder> start_call_stack;
};

} // namespace MOX::Audio

namespace MOX {

using Audio::AudioHandler;

} // namespace MOX
