/*
 * Keeps a group's streams in one pool, hands out idle ones, creates more when none is free, and
 * spreads the group's volume and mute over them. Searches and stops cover the pool first and then
 * outside listeners, whose sounds are added to a shared count. Volume and mute are read from the
 * settings store at construction and written back only on request. Stopping a sound may take its
 * stream out of the pool, so the walks that stop sounds go over a copy.
 */
#include "framework/audio/audio_stream_container.h"

#include "device/device.h"
#include "engine/scene/stage.h"
#include "engine/storage/settings_store.h"
#include "framework/audio/audio_log.h"
#include "framework/audio/audio_stream.h"
#include "framework/core/coroutine_handler.h"
#include "framework/core/next_frame_call.h"

namespace MOX::Audio {
namespace {

constexpr float kFadeStepSeconds = 0.2f;
/// So that the rounding of a fade's steps does not cost it one more.
constexpr float kFadeSlack = 1.0001f;
constexpr std::size_t kAmpleStreams = 15;

} // namespace

// Members are initialised in the order of their declaration, so `stream_type_name` must stay ahead
// of the parent object, the volume and the mute, which use it. A group named FX reads its volume
// from `moxgroupvolumeFX`, with 1 as the default.
AudioStreamContainer::AudioStreamContainer(std::string name, const AudioGroupSettings& settings)
    : stream_type_name(std::move(name)), group_settings(settings),
      src_parent(SceneObject::Create(fmt::format("[{}] Sounds", stream_type_name))),
      volume(SettingsStore::GetFloat(Key(settings_volume_pref), 1)),
      mute(SettingsStore::GetInt(Key(settings_muted_pref)) == 1), solo_playing(settings.isSoloGroup) {
    Stage::KeepAcrossLoads(src_parent);
}

void AudioStreamContainer::Guarded(const auto& raise) const { Utils::Try("Audio group " + stream_type_name, raise); }

int AudioStreamContainer::Count(const Event<std::string_view, int&>& event, std::string_view clipName,
                                int counter) const {
    // Listeners change this method's own copy by reference: if 2 goes in and one listener adds 3,
    // the answer is 5.
    if (event.HasListeners()) Guarded([&] { event.RaiseUnguarded(clipName, counter); });
    return counter;
}

std::vector<PlayingSound> AudioStreamContainer::PlayingNow(std::string_view clipName) const {
    std::vector<PlayingSound> sounds;
    for (const auto& stream : elements)
        if (clipName.empty() ? stream->playing : stream->IsPlayingClip(clipName, true)) sounds.emplace_back(stream);
    return sounds;
}

int AudioStreamContainer::StopSound(std::string_view snd_name, float fade_duration) {
    // An empty name must not get further, since PlayingNow and the listeners take it to mean every
    // sound.
    if (snd_name.empty()) return 0;
    AudioLog::Info(fmt::format("StopSound {} with fade {}", snd_name, fade_duration));
    const std::vector<PlayingSound> sounds = PlayingNow(snd_name);
    for (const PlayingSound& sound : sounds) sound.Stop(fade_duration);
    return Count(_stopSound, snd_name, int(sounds.size()));
}

void AudioStreamContainer::StopSounds(float fade_duration) {
    for (const PlayingSound& sound : PlayingNow()) sound.Stop(fade_duration);
    Count(_stopSound, {}, int(elements.size()));
}

bool AudioStreamContainer::IsSoundPlaying(std::string_view snd_name, bool searchInWholeSequence) const {
    if (snd_name.empty()) return false;
    for (const auto& stream : elements)
        if (stream->IsPlayingClip(snd_name, searchInWholeSequence)) return true;
    // Outside players are asked only when no stream of the pool matches.
    return Count(_soundPlayingRequest, snd_name, 0) > 0;
}

bool AudioStreamContainer::IsSoundPlayingAny() const {
    for (const auto& stream : elements)
        if (stream->playing) return true;
    return Count(_soundPlayingRequest, {}, 0) > 0;
}

PlayingSound AudioStreamContainer::GetPlaying(std::string_view snd_name) const {
    if (snd_name.empty()) return PlayingSound::Empty;
    for (const auto& stream : elements)
        if (stream->IsPlayingClip(snd_name, true)) return PlayingSound(stream);
    return PlayingSound::Empty;
}

AudioStreamContainer::PlayingSounds AudioStreamContainer::GetAllPlaying() const { return PlayingSounds(elements); }

AudioStreamContainer::PlayingSounds& AudioStreamContainer::PlayingSounds::operator++() {
    // A stream on a caller's source leaves the pool when the loop stops it.
    if (_current && (_next > _pool->size() || (*_pool)[_next - 1] != _current)) --_next;
    while (_next < _pool->size() && !(*_pool)[_next]->playing) ++_next;
    _current = _next < _pool->size() ? (*_pool)[_next++] : nullptr;
    return *this;
}

void AudioStreamContainer::Mute(bool param, bool save_prefs) {
    mute = param;
    if (save_prefs) {
        SettingsStore::SetInt(Key(settings_muted_pref), param);
        NextFrameCall::SavePrefs();
    }
    // Passing each stream its own flag makes it combine that flag with the group's, which must
    // already be set.
    for (const auto& stream : elements) stream->SetMute(stream->mute_self);
    groupMuted.Invoke(param);
}

void AudioStreamContainer::SetVolume(float value, bool save_prefs) {
    if (save_prefs) StoreVolume(value);
    SpreadVolume(value);
    volume = value;
}

void AudioStreamContainer::SetVolume(float value, float duration, bool save_prefs) {
    if (!(duration > 0)) return SetVolume(value, save_prefs);
    // The final value is stored at the start, so the stored setting does not follow the steps of
    // the fade.
    if (save_prefs) StoreVolume(value);
    fadeVolumeAction.Stop();
    fadeVolumeAction = CoroutineHandler::Start(FadeVolume(Clamp01(value), duration));
}

void AudioStreamContainer::StoreVolume(float value) const {
    SettingsStore::SetFloat(Key(settings_volume_pref), value);
    NextFrameCall::SavePrefs();
}

void AudioStreamContainer::SpreadVolume(float value) const {
    const float effective = value * group_settings.volume_multiplier;
    for (const auto& stream : elements) stream->OnGroupVolume(effective);
    Guarded([&] { _groupVolumeChanged.RaiseUnguarded(effective); });
}

Routine AudioStreamContainer::FadeVolume(float target, float duration) {
    // From 1 to 0 over one second the step is 0.20002, so the fifth step lands on 0. The first is
    // taken at once, and a duration shorter than one step jumps straight to the target.
    const float step = std::abs(volume - target) / duration * kFadeStepSeconds * kFadeSlack;
    while (volume != target) {
        volume = MoveTowards(volume, target, step);
        SpreadVolume(volume);
        co_await RealSeconds(kFadeStepSeconds);
    }
}

void AudioStreamContainer::HandleTimeScale(bool value) {
    handle_time_scale = value;
    for (const auto& stream : elements)
        if (stream->src) stream->src->pitch = stream->pitch_self;
}

void AudioStreamContainer::OnPrepareNewSound() {
    if (!solo_playing) return;
    int counter = int(elements.size());
    // Walks a copy, because a stop may remove a stream from `elements` and its callbacks may add
    // others.
    for (const auto& stream : Streams(elements)) {
        // Stopping would clear these listeners without calling them, so such a sound is left to
        // play beside the new one.
        if (!stream->OnComplete.HasListeners()) {
            stream->Stop(0);
            continue;
        }
        AudioLog::Error(
            fmt::format("[{}] Sound {} cannot be stopped due to SOLO playback, as it has listeners for OnComplete.",
                        stream_type_name, stream->GetClipName()));
        --counter;
    }
    Count(_stopSound, {}, counter);
}

std::shared_ptr<AudioStream> AudioStreamContainer::GetEmpty() {
    // Nothing is reserved here: until Play marks the stream as playing, another call can return
    // the same one.
    for (const auto& stream : elements)
        if (stream->IsPooled() && !stream->playing) return stream;
    AudioLog::Info("Creating new stream on group " + stream_type_name);
    // The size is taken before the new stream joins, so the first warning comes as the seventeenth
    // is created.
    if (device::Device::IsEditor() && elements.size() > kAmpleStreams) WarnOfTooManyStreams();
    return AudioStream::Create(src_parent->AddComponent<SoundSource>(), *this);
}

void AudioStreamContainer::WarnOfTooManyStreams() const {
    std::string text = fmt::format("Too many [{}] sound streams are created for {} group.\n"
                                   "It is recommended to take measures to reduce their number.\n"
                                   "List active streams now:\n",
                                   elements.size(), stream_type_name);
    for (std::size_t i = 0; i < elements.size(); ++i)
        if (elements[i]->playing) text += fmt::format("{}. {}\n", i, elements[i]->GetClipName());
    AudioLog::Error(text);
}

} // namespace MOX::Audio
