/*
 * Moves one playing of a clip forward and reports the events and pass ends that it crosses.
 */
#include "engine/animation/track_entry.h"

namespace engine {

Wait TrackEntry::ToWait() const {
    return Until([entry = Ref<const TrackEntry>(this)] { return !entry || entry->IsComplete(); });
}

void TrackEntry::Advance(double seconds) {
    const Lifeline life = Life();
    const double before = _playhead.time;
    _playhead.time += seconds;
    // A copy, since a handler may set the time or free this entry; `life` tells whether the
    // members may still be touched.
    const Playhead reached = _playhead;
    for (const RigClip::Cue& cue : _clip.events)
        if (life.IsAlive() && reached.Crossed(cue.at, before)) onEvent(cue.name);
    if (life.IsAlive() && reached.Crossed(1, before)) onComplete();
}

double TrackEntry::EndOfPass() const {
    const double passes = IsLooping() ? std::floor(_playhead.time / _clip.length) : 0;
    return (passes + 1) * _clip.length;
}

} // namespace engine
