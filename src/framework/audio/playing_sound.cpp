/*
 * Implements a small copyable handle over a shared stream. The copies share one `Link`, which
 * holds the stream and listens to its `OnStop`; when that fires, the link lets go of the stream
 * and all copies detach together. Members reach the stream through `Stream`, which is silent, or
 * `Reach`, which also logs when a sound is over. The setters return the handle so that calls can
 * be chained.
 */
#include "framework/audio/playing_sound.h"

#include "framework/audio/audio_controller_base.h"
#include "framework/audio/audio_log.h"
#include "framework/audio/audio_stream.h"
#include "framework/core/next_frame_call.h"

namespace MOX::Audio {

/// What the copies of a handle share.
struct PlayingSound::Link : Tracked {
    // The subscription is tied to the address of this link, so the copies share the link by
    // pointer and never copy it.
    explicit Link(std::shared_ptr<AudioStream> playing) : stream(std::move(playing)) {
        stream->OnStop += {this, &Link::Dispose};
    }

    // The field is emptied before unsubscribing, so a second call finds null and does nothing. The
    // local pointer keeps the stream alive until the handler is removed.
    void Dispose() {
        if (const auto attached = std::exchange(stream, nullptr)) attached->OnStop -= {this, &Link::Dispose};
    }

    std::shared_ptr<AudioStream> stream;
};

// Constant-initialised, so static initialisers elsewhere can use it in whatever order they run.
constinit const PlayingSound PlayingSound::Empty;

// A null or finished stream gets no link at all. Such a handle stays silent in `Reach`, while one
// that lost its stream later logs.
PlayingSound::PlayingSound(const std::shared_ptr<AudioStream>& stream)
    : _link(stream && stream->playing ? std::make_shared<Link>(stream) : nullptr) {}

std::shared_ptr<AudioStream> PlayingSound::Stream() const { return _link ? _link->stream : nullptr; }

std::shared_ptr<AudioStream> PlayingSound::Reach() const {
    if (!Stream() && allowWarnings()) AudioLog::Info("Can not access the stream because it is already completed!");
    return Stream();
}

Ref<SoundSource> PlayingSound::ReachSource() const {
    const auto stream = Reach();
    return stream ? stream->src : nullptr;
}

// Goes through `Stream`, so polling a finished sound does not fill the log.
bool PlayingSound::IsPlaying() const { return Stream() && Stream()->playing; }

bool PlayingSound::IsSequence() const { return Stream() && Stream()->IsSequence(); }

bool PlayingSound::IsPaused() const { return Reach() && Stream()->paused; }

bool PlayingSound::IgnoreListenerPause() const { return Reach() && Stream()->IgnoresPause(); }

Ref<SoundClip> PlayingSound::Clip() const { return Stream() ? Stream()->Clip() : nullptr; }

float PlayingSound::Length() const { return Stream() ? Stream()->GetLength() : kNoSoundSeconds; }

float PlayingSound::TimeLeft() const { return Reach() ? Stream()->GetTimeLeft() : kNoSoundSeconds; }

// `source` is overwritten in both cases: after a false result it is null, not its former value.
bool PlayingSound::TryGetSource(Ref<SoundSource>& source) const {
    source = Reach() && Stream()->IsPooled() ? Stream()->src : nullptr;
    return bool(source);
}

float PlayingSound::Volume() const { return Reach() ? Stream()->volume_self : 1; }

PlayingSound PlayingSound::Volume(float v) const {
    if (const auto stream = Reach()) stream->SetVolume(v < 0 ? 1 : v);
    return *this;
}

bool PlayingSound::Mute() const { return Reach() && Stream()->mute_self; }

PlayingSound PlayingSound::Mute(bool mute) const {
    if (const auto stream = Reach()) stream->SetMute(mute);
    return *this;
}

float PlayingSound::Pitch() const { return Reach() ? Stream()->pitch_self : 1; }

PlayingSound PlayingSound::Pitch(float pitch) const {
    if (const auto stream = Reach()) stream->SetPitch(pitch);
    return *this;
}

// A detached handle reports 0 loops and therefore does not count as looping; -1 does.
bool PlayingSound::Loop() const { return Loops() < 0; }

int PlayingSound::Loops() const { return Reach() ? Stream()->GetLoops() : 0; }

PlayingSound PlayingSound::Loops(int n) const {
    if (const auto stream = Reach()) stream->SetLoops(n);
    return *this;
}

// Zero can mean the start of the sound, but also a detached handle or a stream without a source.
float PlayingSound::Time() const {
    const Ref<SoundSource> source = ReachSource();
    return source ? source->Time() : 0;
}

PlayingSound PlayingSound::Time(float t) const {
    if (const Ref<SoundSource> source = ReachSource()) source->SetTime(t);
    return *this;
}

Ref<SoundMixerGroup> PlayingSound::MixerGroup() const {
    const Ref<SoundSource> source = ReachSource();
    return source ? source->mixerGroup : nullptr;
}

PlayingSound PlayingSound::MixerGroup(const Ref<SoundMixerGroup>& g) const {
    if (const auto stream = Reach()) stream->SetOutputMixerGroup(g);
    return *this;
}

// These three may call back, and a callback may destroy whoever holds the handle: hence the copy.

PlayingSound PlayingSound::FadeVolume(float target, float duration, Action callback) const {
    PlayingSound self = *this;
    if (const auto stream = Reach()) stream->SetSmoothVolume(duration, target, std::move(callback));
    return self;
}

PlayingSound PlayingSound::Stop() const {
    PlayingSound self = *this;
    if (const auto stream = Stream()) stream->Stop();
    return self;
}

PlayingSound PlayingSound::Stop(float fade_duration) const {
    PlayingSound self = *this;
    if (const auto stream = Stream()) stream->Stop(fade_duration);
    return self;
}

PlayingSound PlayingSound::Pause(bool pause) const {
    if (const auto stream = Reach()) stream->Pause(pause);
    return *this;
}

// The loop count is read at the moment of registration and handed over with the action. When
// detached, an empty action is dropped instead of queued.
PlayingSound PlayingSound::OnComplete(Action a) const {
    if (const auto stream = Reach())
        stream->AddOnComplete(std::move(a), stream->GetLoops());
    else if (a)
        NextFrameCall::Add(std::move(a));
    return *this;
}

PlayingSound PlayingSound::OnStop(Action a) const {
    if (const auto stream = Reach())
        stream->OnStop += std::move(a);
    else if (a)
        NextFrameCall::Add(std::move(a));
    return *this;
}

bool PlayingSound::MoveNext() const { return Stream() || !AudioControllerBase::IsValidPlay(); }

Wait PlayingSound::ToWait() const {
    // The condition holds its own copy of the handle, so the wait goes on when the original is
    // gone, and still sees the stop through the shared link.
    return Until([sound = *this] { return !sound.MoveNext(); });
}

// Detaches every copy, not just this one. The empty link stays, so later calls through `Reach`
// still log.
void PlayingSound::Dispose() const {
    if (_link) _link->Dispose();
}

} // namespace MOX::Audio
