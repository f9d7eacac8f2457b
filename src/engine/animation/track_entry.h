#pragma once

#include "engine/animation/rig.h"
#include "engine/core/event.h"
#include "engine/core/routine.h"

namespace engine {

/// One playing of a clip on a skeleton. It lasts until another takes its place on the track.
class TrackEntry : public Tracked {
public:
    TrackEntry(const RigClip& clip, bool loop) : _clip(clip), _playhead{0, clip.length, loop} {}

    /// With the name of each event of the clip as it is reached.
    Event<std::string_view> onEvent;
    /// At the end of each pass.
    Event<> onComplete;

    const std::string& ClipName() const { return _clip.name; }
    float Duration() const { return _clip.length; }
    bool IsLooping() const { return _playhead.loop; }
    /// Seconds since it began. Setting it skips the events in between.
    float Time() const { return float(_playhead.time); }
    void SetTime(float seconds) { _playhead.time = std::max(seconds, 0.0f); }
    /// Whether its first pass is over.
    bool IsComplete() const { return _playhead.HasEnded(); }
    /// Until it is complete or gone: `co_await *entry`.
    Wait ToWait() const;

private:
    friend class Skeleton;

    /// The handlers may end this entry.
    void Advance(double seconds);
    /// The time at which the running pass ends.
    double EndOfPass() const;

    const RigClip& _clip;
    Playhead _playhead;
    /// While queued: the time of the entry before it at which it takes over.
    double _startsAt = 0;
};

} // namespace engine
