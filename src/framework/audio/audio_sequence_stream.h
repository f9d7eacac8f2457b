#pragma once

#include "framework/audio/audio_stream.h"

namespace MOX::Audio {

/// A queue of clips with pauses and repetitions, played step by step on the stream that owns it.
class AudioSequenceStream : public std::enable_shared_from_this<AudioSequenceStream> {
public:
    AudioSequenceStream(AudioStream& owner, const AudioHandler& handler);

    /// Of one round, as it was reckoned at the start.
    const float length;
    /// The rounds left, this one included. 0 is as good as 1; a negative number never runs out.
    int repeats;

    /// Takes the first step at once.
    void Start();
    void Stop() { _routine.Stop(); }
    bool Holds(std::string_view clipName) const;

private:
    static Routine Run(std::shared_ptr<AudioSequenceStream> sequence, std::shared_ptr<AudioStream> keptAlive);
    /// Takes a step and sets `Current`; false when the queue is over.
    bool MoveNext();
    Wait PauseBeforeClip();
    Wait PlayClip();
    bool NextRound();
    void Reset();

    AudioStream& stream;
    const std::vector<Ref<SoundClip>> clips;
    const std::vector<float> intervals;
    std::size_t index = 0;
    /// Whether the pause before the clip at `index` is still due.
    bool delayNow = true;
    Wait Current;
    RoutineHandle _routine;
};

} // namespace MOX::Audio
