/*
 * Plays a queue of clips on one stream: a coroutine asks for a step, waits out what that step left
 * in `Current`, and asks again until no round is left, then completes the stream. Each clip is
 * preceded by the pause at its own index; clips beyond the end of `intervals` follow without one.
 */
#include "framework/audio/audio_sequence_stream.h"

#include "engine/core/strings.h"
#include "framework/audio/audio_handler.h"
#include "framework/core/coroutine_handler.h"

namespace MOX::Audio {

AudioSequenceStream::AudioSequenceStream(AudioStream& owner, const AudioHandler& handler)
    : length(handler.CalculateFullLength()), repeats(handler.repeats), stream(owner), clips(handler.audio_clips),
      intervals(handler.intervals) {}

void AudioSequenceStream::Start() {
    // The routine holds a share of both objects, so the plain reference `stream` stays valid while
    // it runs.
    _routine = CoroutineHandler::Start(Run(shared_from_this(), stream.shared_from_this()));
}

bool AudioSequenceStream::Holds(std::string_view clipName) const {
    return std::any_of(clips.begin(), clips.end(),
                       [&](const Ref<SoundClip>& clip) { return clip && EqualsIgnoreCase(clip->Name(), clipName); });
}

Routine AudioSequenceStream::Run(std::shared_ptr<AudioSequenceStream> sequence,
                                 std::shared_ptr<AudioStream> keptAlive) {
    // The wait is moved out because it may hold a share of the stream, which owns the queue.
    while (sequence->MoveNext()) co_await std::exchange(sequence->Current, NextFrame());
    keptAlive->CompleteStream();
}

bool AudioSequenceStream::MoveNext() {
    if (stream.paused) // between two clips, where the source has nothing to hold
        Current = NextFrame();
    else if (delayNow && index < intervals.size())
        Current = PauseBeforeClip();
    else if (index < clips.size())
        Current = PlayClip();
    else
        return NextRound();
    return true;
}

Wait AudioSequenceStream::PauseBeforeClip() {
    delayNow = false;
    return stream.IgnoresPause() ? RealSeconds(intervals[index]) : Seconds(intervals[index]);
}

Wait AudioSequenceStream::PlayClip() {
    const Ref<SoundClip>& clip = clips[index++];
    delayNow = true;
    // `index` has already moved on, so a missing clip costs one frame and is not tried again.
    if (!clip || !stream) return NextFrame();
    stream.src->SetClip(clip);
    stream.src->Play();
    return WaitForEndAudio{stream.shared_from_this()}.ToWait();
}

bool AudioSequenceStream::NextRound() {
    // With `repeats` at 3 the count goes 3, 2, 1 and the third round is the last; a negative count
    // is left as it is.
    if (repeats == 0 || repeats == 1 || !stream) return false;
    if (repeats > 0) --repeats;
    Reset();
    Current = NextFrame();
    return true;
}

void AudioSequenceStream::Reset() {
    index = 0;
    delayNow = true;
}

} // namespace MOX::Audio
