#pragma once

#include "engine/core/event.h"
#include "framework/audio/playing_sound.h"
#include "framework/core/safe_event.h"
#include "framework/core/settings.h"

namespace MOX::Audio {

/// An audio group: a growing pool of streams with one volume and one mute. It lasts as long as the application.
class AudioStreamContainer {
public:
    /// A clip's name, empty for any, and a count for an outside player to add its own sounds to.
    using CounterCallback = Handler<std::string_view, int&>;
    class PlayingSounds;

    static constexpr std::string_view settings_volume_pref = "moxgroupvolume", settings_muted_pref = "moxgroupmuted";

    AudioStreamContainer(std::string name, const AudioGroupSettings& settings);
    AudioStreamContainer(const AudioStreamContainer&) = delete;

    const std::string stream_type_name;
    const AudioGroupSettings group_settings;
    /// Carries the pooled sources.
    const Ref<SceneObject> src_parent;

    // Names are compared ignoring letter case.

    /// Stops whatever plays that clip or has it in its queue; answers with how many.
    int StopSound(std::string_view snd_name, float fade_duration = 0);
    void StopSounds(float fade_duration = 0);
    [[deprecated("Use StopSounds.")]] void Release() { StopSounds(); }
    bool IsSoundPlaying(std::string_view snd_name, bool searchInWholeSequence = false) const;
    bool IsSoundPlayingAny() const;
    /// Searches whole queues. Empty when there is none.
    PlayingSound GetPlaying(std::string_view snd_name) const;
    PlayingSounds GetAllPlaying() const;

    void Mute(bool param, bool save_prefs = false);
    bool IsMuted() const { return mute; }
    bool IsMusicLike() const { return group_settings.isMusicLike; }
    float Volume() const { return volume; }
    void Volume(float value) { SetVolume(value); }
    /// Does not stop a fade.
    void SetVolume(float value, bool save_prefs = false);
    /// Fades, in real time, to a volume between 0 and 1.
    void SetVolume(float value, float duration, bool save_prefs = false);
    float VolumeMultiplierForStreams() const { return volume * group_settings.volume_multiplier; }
    /// Whether a new sound replaces those that play, unless somebody waits for their end.
    bool Solo() const { return solo_playing; }
    void Solo(bool value) { solo_playing = value; }
    /// Whether pitch follows the time scale.
    bool HandleTimeScale() const { return handle_time_scale; }
    void HandleTimeScale(bool value);

    Event<std::string_view, int&>& OnSoundPlayingRequest() { return _soundPlayingRequest; }
    Event<std::string_view, int&>& OnStopSound() { return _stopSound; }
    /// With the volume times the multiplier.
    Event<float>& OnGroupVolumeChanged() { return _groupVolumeChanged; }
    SafeEvent<Handler<bool>>& OnGroupMuted() { return groupMuted; }

    // For handlers and streams

    /// Applies the solo rule.
    void OnPrepareNewSound();
    std::shared_ptr<AudioStream> GetEmpty();
    void BindStream(const std::shared_ptr<AudioStream>& stream) { elements.push_back(stream); }
    void UnbindStream(const std::shared_ptr<AudioStream>& stream) { std::erase(elements, stream); }

private:
    using Streams = std::vector<std::shared_ptr<AudioStream>>;

    /// For a walk that stops sounds: their callbacks may start others, which are not meant.
    std::vector<PlayingSound> PlayingNow(std::string_view clipName = {}) const;
    std::string Key(std::string_view prefix) const { return std::string(prefix) + stream_type_name; }
    void StoreVolume(float value) const;
    void SpreadVolume(float value) const;
    Routine FadeVolume(float target, float duration);
    void WarnOfTooManyStreams() const;
    /// Answers with the count as the listeners left it.
    int Count(const Event<std::string_view, int&>& event, std::string_view clipName, int counter) const;
    void Guarded(const auto& raise) const;

    Streams elements;
    float volume;
    bool handle_time_scale = false;
    bool mute;
    bool solo_playing;
    RoutineHandle fadeVolumeAction;
    Event<std::string_view, int&> _soundPlayingRequest, _stopSound;
    Event<float> _groupVolumeChanged;
    SafeEvent<Handler<bool>> groupMuted;
};

/// The sounds of a group, for a `for` loop. Each is looked for only when the loop comes to it.
class AudioStreamContainer::PlayingSounds {
public:
    explicit PlayingSounds(const Streams& pool) : _pool(&pool) {}

    PlayingSounds begin() const { return ++PlayingSounds(*_pool); }
    std::default_sentinel_t end() const { return {}; }
    PlayingSound operator*() const { return PlayingSound(_current); }
    PlayingSounds& operator++();
    bool operator==(std::default_sentinel_t) const { return !_current; }

private:
    const Streams* _pool;
    std::size_t _next = 0;
    std::shared_ptr<AudioStream> _current;
};

} // namespace MOX::Audio

namespace MOX {

using Audio::AudioStreamContainer;

} // namespace MOX
