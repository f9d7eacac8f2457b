/*
 * Takes one sound source through the life of a sound: settings are applied, a clip or a queue is
 * started, and the sound ends by itself through CompleteStream or early through Stop. Both ends
 * pass through Stop(), which raises OnStop, while OnComplete is raised for the natural end alone.
 * A monitor coroutine notices the end of a single sound; a queue reports its own. Volume, mute and
 * pitch are kept as the stream's own values and combined with those of the group or the clock on
 * their way to the source.
 */
#include "framework/audio/audio_stream.h"

#include "device/device.h"
#include "engine/core/strings.h"
#include "framework/audio/audio_handler.h"
#include "framework/audio/audio_log.h"
#include "framework/audio/audio_sequence_stream.h"
#include "framework/audio/audio_stream_container.h"
#include "framework/core/collections.h"
#include "framework/core/coroutine_handler.h"

namespace MOX::Audio {

std::shared_ptr<AudioStream> AudioStream::Create(const Ref<SoundSource>& source, AudioStreamContainer& group) {
    source->playAtCreation = false;
    auto stream = std::make_shared<AudioStream>(source, group);
    group.BindStream(stream);
    return stream;
}

PlayingSound AudioStream::Play(const AudioHandler& handler, bool firstOnly) {
    if (!src) {
        AudioLog::Error("Play was called on a missing source");
        return PlayingSound::Empty;
    }
    TakeSettings(handler);
    if (firstOnly)
        PlaySingle(handler);
    else
        PlaySequence(handler);
    return PlayingSound(shared_from_this());
}

void AudioStream::TakeSettings(const AudioHandler& handler) {
    // Listeners of the previous sound are dropped here, so a reused stream does not call them for
    // the new one.
    OnComplete.Clear();
    for (const Action& callback : handler.complete_action) AddOnComplete(callback, handler.repeats);
    OnStop.Clear();
    for (const Action& callback : handler.stop_action) OnStop += callback;

    src->Stop();
    // Must precede SetPitch, which reads it through FollowsTimeScale: a sound that ignores the
    // pause keeps its own pitch at any time scale.
    src->ignoreListenerPause = handler.ignore_pause;
    SetOutputMixerGroup(handler.mixer_group);
    SetPitch(handler.pitch);
    SetMute(false);
    SetVolume(handler.volume);
    // Both flags are set before playback starts: the monitor refuses a stream that is not playing,
    // and a queue's first step would only wait if `paused` were still set.
    playing = true;
    paused = false;
}

void AudioStream::PlaySingle(const AudioHandler& handler) {
    // The handler must have at least one clip, though that clip may be null and then counts as
    // having no length.
    const Ref<SoundClip>& clip = handler.audio_clips.front();
    const float length = clip ? clip->Length() : 0;
    src->loop = handler.loop;
    src->SetClip(clip);
    // A start beyond the end wraps round: 7.5 seconds into a 3 second clip begins at 1.5. The
    // length test keeps fmod from dividing by zero.
    if (handler.start_time > 0 && length > 0) src->SetTime(std::fmod(handler.start_time, length));
    src->Play();
    // Without a monitor the stream counts as playing until it is stopped, or until SetLoops starts
    // one.
    if (!handler.loop && handler.managed_call_stop) StartSoundStopMonitor();
    LogClip("Play");
}

void AudioStream::PlaySequence(const AudioHandler& handler) {
    // The queue does its own repeating; a looping source would never finish its clip and would
    // hold the queue there.
    src->loop = false;
    // Assigned before Start, because an empty queue can complete within that call, and Stop then
    // has to find the member in order to clear it.
    sequence_playing = std::make_shared<AudioSequenceStream>(*this, handler);
    sequence_playing->Start();
    if (AudioLog::IsOn()) AudioLog::Info("Playing sequence " + Utils::ConvertToString(handler.audio_clips));
}

void AudioStream::AddOnComplete(Action callback, int repetitions) {
    if (callback && repetitions < 0 && device::Device::IsEditor()) AudioLog::Error(wrongOnCompleteSubscribe);
    OnComplete += std::move(callback);
}

void AudioStream::Pause(bool pause) {
    if (!src) return AudioLog::Error("Pause was called on a missing source");
    if (!playing) return AudioLog::Error("Pause was called on a stream that is not playing");
    // The flag matters even when no clip sounds: a queue reads it before each step and waits while
    // it is set.
    if (std::exchange(paused, pause) == pause) return;
    pause ? src->Pause() : src->Resume();
}

void AudioStream::Stop(float fade_duration) {
    // A fade on an idle stream would outlast the idleness, and stop the next sound.
    if (!src || !playing) return Stop();
    // With 0.3 seconds left, a fade of 2 seconds is cut to 0.3. For a queue the limit is the
    // length of a whole round.
    if (!src->loop) fade_duration = std::min(fade_duration, GetTimeLeft());
    SetSmoothVolume(fade_duration, 0, [stream = shared_from_this()] { stream->Stop(); });
}

void AudioStream::Stop() {
    // Makes a repeated call harmless, so OnStop is raised once for a sound.
    if (!playing) return;
    smooth_volume_change_action.Stop();
    if (const auto sequence = std::exchange(sequence_playing, nullptr)) sequence->Stop();
    // A stream on the caller's own source leaves the group here; a pooled one stays to be handed
    // out again.
    if (!IsPooled()) container.UnbindStream(shared_from_this());
    KillSoundStopMonitor();
    playing = paused = false;
    Silence();
    OnComplete.Clear();
    // Comes last, when the stream is already idle, so that no step above can undo a sound that a
    // callback starts.
    OnStop.InvokeAndClear();
}

void AudioStream::Silence() {
    if (!src) return AudioLog::Info("Stop was called on a missing source");
    // Logged while the clip is still set, since the message includes its name.
    LogClip("Stopped");
    src->Stop();
    src->SetClip(nullptr);
}

void AudioStream::CompleteStream() {
    if (!playing) return;
    // Copied first because Stop clears OnComplete. Its listeners therefore run after those of
    // OnStop.
    const Event<> completed = OnComplete;
    LogClip("Completed");
    Stop();
    Utils::Try("Audio On Complete", [&] { completed.RaiseUnguarded(); });
}

void AudioStream::SetVolume(float volume) {
    volume_self = volume;
    OnGroupVolume(container.VolumeMultiplierForStreams());
}

void AudioStream::OnGroupVolume(float v) {
    // An own volume of 0.5 in a group at 0.8 with a multiplier of 0.5 gives the source 0.2.
    // `volume_self` stays 0.5, ready for the next change of the group.
    if (src) src->volume = volume_self * v;
}

void AudioStream::SetSmoothVolume(float duration, float target, Action callback) {
    // The callback of a fade cut off here is not called, so a new fade during a fading Stop
    // cancels that stop.
    smooth_volume_change_action.Stop();
    if (duration > 0 && Clamp01(target) != volume_self) {
        smooth_volume_change_action =
            CoroutineHandler::Start(Fade(shared_from_this(), duration, Clamp01(target), std::move(callback)));
        return;
    }
    // Reached when there is no time to fade or the volume is already at the target; the callback
    // then runs before this method returns.
    if (!(duration > 0)) SetVolume(target);
    Utils::Try("Audio fade", callback);
}

Routine AudioStream::Fade(std::shared_ptr<AudioStream> stream, float duration, float target, Action callback) {
    // The rate is fixed at the start: from 1 to 0.25 over 3 seconds it is 0.25 a second, or 0.025
    // for a frame of 0.1 seconds.
    const float rate = std::abs(stream->volume_self - target) / duration;
    while (stream->volume_self != target) {
        const float seconds = stream->IgnoresPause() ? Clock::RealDelta() : Clock::Delta();
        stream->SetVolume(MoveTowards(stream->volume_self, target, rate * seconds));
        co_await NextFrame();
    }
    Utils::Try("Audio fade", callback);
}

void AudioStream::SetMute(bool mute) {
    mute_self = mute;
    // The group's mute is added without touching `mute_self`, so unmuting the group restores what
    // the stream had.
    if (src) src->mute = mute || container.IsMuted();
}

void AudioStream::SetPitch(float pitch) {
    pitch_self = pitch;
    // Pitch 1.5 at time scale 0.5 reaches the source as 0.75, while `pitch_self` stays 1.5 for the
    // next calculation.
    if (src) src->pitch = FollowsTimeScale() ? pitch * Clock::Scale() : pitch;
}

void AudioStream::SetOutputMixerGroup(const Ref<SoundMixerGroup>& group) {
    if (src) src->mixerGroup = group;
}

void AudioStream::SetLoops(int repetitions) {
    if (sequence_playing) {
        sequence_playing->repeats = repetitions;
    } else if (repetitions > 1) {
        LogClip("Set repetitions not supported for started single play. "
                "Try set number of repetitions before Start playback.",
                true);
    } else {
        if (src) src->loop = repetitions < 0;
        // A sound started as a loop has no monitor, so once looping is turned off one is needed to
        // notice its end.
        repetitions < 0 ? KillSoundStopMonitor() : StartSoundStopMonitor();
    }
}

int AudioStream::GetLoops() const {
    if (sequence_playing) return sequence_playing->repeats;
    return src && src->loop ? -1 : 0;
}

float AudioStream::GetTimeLeft() const {
    if (!playing) return PlayingSound::kNoSoundSeconds;
    if (sequence_playing) return sequence_playing->length;
    // A 10 second clip at second 4 with pitch 2 has 3 seconds left. The time scale is not reckoned
    // in.
    return Clip() ? SecondsAtPitch(Clip()->Length() - src->Time(), pitch_self) : 0;
}

float AudioStream::GetLength() const {
    if (sequence_playing) return sequence_playing->length;
    return Clip() ? SecondsAtPitch(Clip()->Length(), pitch_self) : 0;
}

std::string_view AudioStream::GetClipName() const { return Clip() ? Clip()->Name() : std::string_view(); }

bool AudioStream::IsPlayingClip(std::string_view clip_name, bool searchInWholeSequence) const {
    if (!playing) return false;
    if (searchInWholeSequence && sequence_playing) return sequence_playing->Holds(clip_name);
    return EqualsIgnoreCase(GetClipName(), clip_name);
}

bool AudioStream::IsPooled() const { return IsAttachedTo(container.src_parent); }

bool AudioStream::FollowsTimeScale() const { return container.HandleTimeScale() && !IgnoresPause(); }

void AudioStream::StartSoundStopMonitor() {
    if (!playing || sound_stop_monitor.IsRunning()) return;
    const auto stream = shared_from_this();
    sound_stop_monitor = CoroutineHandler::Start(
        WaitForEndAudio{stream}.ToWait(), [stream] { stream->CompleteStream(); }, /*bindOnScene=*/false);
}

void AudioStream::LogClip(std::string_view msg, bool error) const {
    if (!error && !MOXSettings::settings().audio_controller_debug) return;
    Log::Write(error ? LogLevel::Error : LogLevel::Info,
               fmt::format("Audio: {} [{}] {}", src ? src->Name() : "source is missing", GetClipName(), msg));
}

bool WaitForEndAudio::MoveNext() const {
    const Ref<SoundSource>& source = stream->src;
    if (!source) return false;
    if (stream->FollowsTimeScale()) stream->SetPitch(stream->pitch_self);
    // A pitch of 0 ends the wait, as the clip would never reach its end. The stream's own pitch is
    // tested, so a time scale of 0 does not end it.
    return source->IsPaused() || (source->IsPlaying() && IsMoving(stream->pitch_self));
}

Wait WaitForEndAudio::ToWait() const {
    return Until([wait = *this, start = Clock::Frame()] { return Clock::Frame() > start && !wait.MoveNext(); });
}

} // namespace MOX::Audio
