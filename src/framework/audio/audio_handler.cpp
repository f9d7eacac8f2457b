/*
 * Collects the settings of a sound and starts it in `StartOn`. A handler without clips, or one
 * that `IsValidPlay` holds back, gets the empty handle there; otherwise a playing duplicate is
 * taken over when duplicates are not allowed, or a stream plays the sound. Until the start the
 * setters fill the handler's fields; while the sound plays, some of them act on `playingSound`
 * instead.
 */
#include "framework/audio/audio_handler.h"

#include "device/device.h"
#include "engine/core/clock.h"
#include "engine/scene/fields.h"
#include "framework/audio/audio_controller_base.h"
#include "framework/audio/audio_log.h"
#include "framework/audio/audio_stream.h"
#include "framework/core/delayed_call_handler.h"
#include "framework/core/next_frame_call.h"

namespace MOX::Audio {
namespace {

/// How long after a refused start its stop callbacks come, in game time.
constexpr float kRefusedStopSeconds = 1;

} // namespace

/// Complains as it goes, unless its place has been cleared.
struct AudioHandler::Reminder {
    explicit Reminder(const Caller& caller)
        : place(fmt::format("{} ({}:{})", caller.function_name(), caller.file_name(), caller.line())) {}
    // Runs when the last copy of the handler goes, so the temporaries of a chain stay silent.
    ~Reminder() {
        if (!place.empty()) AudioLog::Error("Sound won't be played because you did not call Start()\n" + place);
    }

    std::string place;
};

AudioHandler::AudioHandler(Clips clips, Caller caller) : audio_clips(std::move(clips)) {
    if (device::Device::IsEditor() && !audio_clips.empty()) start_call_stack = std::make_shared<Reminder>(caller);
}

void AudioHandler::DisableWarning() {
    if (start_call_stack) start_call_stack->place.clear();
}

void AudioHandler::Describe(Fields& fields) {
    fields("loop", loop)("volume", volume)("stream_group_id", stream_group_id);
    fields("duplicates_allowed", duplicates_allowed);
}

bool AudioHandler::CheckAllowSetBefore(std::string_view variable_name) const {
    // A sound that has ended no longer counts as started, so the setting can be changed again for
    // another start.
    if (!isSoundStarted()) return true;
    AudioLog::Error(fmt::format("Can't be changed {} after start", variable_name));
    return false;
}

AudioHandler& AudioHandler::Group(int index) {
    if (CheckAllowSetBefore("Group")) stream_group_id = index;
    return *this;
}

AudioHandler& AudioHandler::LikeVoice() { return Group(AudioGroupSettings::VOICE); }

AudioHandler& AudioHandler::LikeMusic() { return Group(AudioGroupSettings::MUSIC); }

AudioHandler& AudioHandler::IgnorePause(bool b) {
    if (CheckAllowSetBefore("Ignore Pause")) ignore_pause = b;
    return *this;
}

AudioHandler& AudioHandler::Intervals(std::vector<float> a) {
    if (CheckAllowSetBefore("Intervals")) intervals = std::move(a);
    return *this;
}

AudioHandler& AudioHandler::AddIntervals(const std::vector<float>& a) {
    // An empty list returns before the check and logs nothing. Pauses beyond the existing ones are
    // dropped: {0, 1} plus {0.5, 0.5, 2} gives {0.5, 1.5}, but with no pauses yet the result is
    // {0.5, 0.5, 2}.
    if (a.empty() || !CheckAllowSetBefore("Intervals")) return *this;
    if (intervals.empty()) intervals.resize(a.size());
    for (std::size_t i = 0; i < std::min(a.size(), intervals.size()); ++i) intervals[i] += a[i];
    return *this;
}

AudioHandler& AudioHandler::AllowDuplicate(bool b) {
    if (CheckAllowSetBefore("AllowDuplicate")) duplicates_allowed = b;
    return *this;
}

AudioHandler& AudioHandler::StartTime(float t) {
    if (CheckAllowSetBefore("StartTime")) start_time = t;
    return *this;
}

AudioHandler& AudioHandler::Volume(float v) {
    // While the sound plays, only that sound changes; `volume` keeps its value for a later start.
    // A negative number is then passed on as it is.
    if (isSoundStarted())
        playingSound.Volume(v);
    else
        volume = v < 0 ? 1 : v;
    return *this;
}

AudioHandler& AudioHandler::Loops(int n) {
    if (isSoundStarted()) {
        playingSound.Loops(n);
    } else {
        // `TakeOverDuplicate` hands `loop` to a single sound and `repeats` to a sequence, so both
        // are kept. Loops(-1) gives true and -1, Loops(3) gives false and 3.
        loop = n < 0;
        repeats = n;
    }
    return *this;
}

AudioHandler& AudioHandler::Pitch(float p) {
    if (isSoundStarted())
        playingSound.Pitch(p);
    else
        pitch = p;
    return *this;
}

AudioHandler& AudioHandler::MixerGroup(const Ref<SoundMixerGroup>& g) {
    if (isSoundStarted())
        playingSound.MixerGroup(g);
    else
        mixer_group = g;
    return *this;
}

AudioHandler& AudioHandler::OnComplete(Action a) {
    if (isSoundStarted())
        playingSound.OnComplete(std::move(a));
    else
        complete_action.push_back(std::move(a));
    return *this;
}

AudioHandler& AudioHandler::OnStop(Action a) {
    if (isSoundStarted())
        playingSound.OnStop(std::move(a));
    else
        stop_action.push_back(std::move(a));
    return *this;
}

float AudioHandler::CalculateFullLength() const {
    // Clips that take 2 and 3 seconds, with the intervals 0, 1.5 and 2, give 6.5 plus this
    // starting value and one frame for each clip. The last interval has no clip at its index and
    // is left out. A null clip adds only its interval.
    float total = PlayingSound::kNoSoundSeconds;
    for (std::size_t i = 0; i < audio_clips.size(); ++i) {
        if (i < intervals.size()) total += intervals[i];
        if (audio_clips[i]) total += Clock::Delta() + SecondsAtPitch(audio_clips[i]->Length(), pitch);
    }
    return total;
}

PlayingSound AudioHandler::StartPhrase(const Handler<bool>& animation_action) {
    if (!isSoundStarted()) LikeVoice();
    if (AudioControllerBase::GetGroup(stream_group_id).IsMuted()) {
        DisableWarning(); // it was asked to start
        return PlayingSound::Empty;
    }
    if (animation_action) {
        animation_action(true);
        // Added before the start, because a handler without clips hands out its callbacks only
        // while starting; a later one would wait for another start.
        OnComplete([animation_action] { animation_action(false); });
    }
    return Playing();
}

AudioHandler::operator float() { return isSoundStarted() ? playingSound.TimeLeft() : Start().Length(); }

PlayingSound AudioHandler::StartOn(const Ref<SoundSource>& source) {
    DisableWarning();
    if (audio_clips.empty()) return playingSound = StartWithoutClips();
    if (!AudioControllerBase::IsValidPlay()) return playingSound = StartWhileHeldBack();
    playingSound = TakeOverDuplicate();
    if (!playingSound) playingSound = StartNew(source);
    complete_action.clear(); // they live on the stream now
    return playingSound;
}

PlayingSound AudioHandler::StartWithoutClips() const {
    // They run on the next frame rather than inside `Start`, with the complete callbacks queued
    // before the stop callbacks.
    for (const auto* callbacks : {&complete_action, &stop_action})
        for (const Action& callback : *callbacks)
            if (callback) NextFrameCall::Add(callback);
    return PlayingSound::Empty;
}

PlayingSound AudioHandler::StartWhileHeldBack() const {
    // Nothing reached a natural end, so the complete callbacks are not called; they stay in the
    // handler for another start.
    for (const Action& callback : stop_action)
        if (callback) DelayedCallHandler::Invoke(this, callback, kRefusedStopSeconds);
    return PlayingSound::Empty;
}

PlayingSound AudioHandler::TakeOverDuplicate() const {
    if (duplicates_allowed || !audio_clips.front()) return PlayingSound::Empty;
    // The first clip's name stands for a whole queue. The running sound gains the callbacks and
    // takes the volume, pitch, mixer group and looping; start time, intervals and `ignore_pause`
    // are not handed on.
    const PlayingSound sound = AudioControllerBase::GetGroup(stream_group_id).GetPlaying(audio_clips.front()->Name());
    if (!sound) return sound;
    for (const Action& callback : complete_action) sound.OnComplete(callback);
    for (const Action& callback : stop_action) sound.OnStop(callback);
    sound.Volume(volume).Pitch(pitch).MixerGroup(mixer_group);
    return sound.IsSequence() ? sound.Loops(repeats) : sound.Loop(loop);
}

PlayingSound AudioHandler::StartNew(const Ref<SoundSource>& source) const {
    AudioStreamContainer& group = AudioControllerBase::GetGroup(stream_group_id);
    group.OnPrepareNewSound();
    const std::shared_ptr<AudioStream> stream = source ? AudioStream::Create(source, group) : group.GetEmpty();
    // `firstOnly` holds for one clip without intervals that plays once or endlessly: Loops(-1)
    // passes, Loops(2) does not. A queue of names that finds one clip carries the interval 0, so
    // it does not pass either.
    return stream->Play(*this, /*firstOnly=*/audio_clips.size() == 1 && repeats <= 1 && intervals.empty());
}

} // namespace MOX::Audio
