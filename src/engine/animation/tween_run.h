#pragma once

#include <cstdint>
#include <optional>

#include "engine/animation/tween_motion.h"

namespace engine {

/// The state behind a `Tween`; private to this folder. Its memory lasts until the end of a tween step, so a run that
/// is ended by its own callback can still be asked whether it goes on.
class TweenRun : public Tracked {
public:
    TweenRun(Owner ownedBy, float seconds) : owner(ownedBy), _given(seconds > 0 ? seconds : 0) {}

    /// Hands the run to the frame loop.
    static Tween Launch(std::unique_ptr<TweenRun> run);

    Owner owner;
    std::unique_ptr<TweenMotion> motion;
    std::optional<int> id;
    Ease ease = Ease::OutQuad;
    float delay = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    bool speedBased = false, realTime = false;
    Action onStart, onUpdate, onStepComplete, onPause, onKill, onComplete;
    Handler<int> onWaypoint;

    bool IsActive() const { return Life().IsAlive() && !owner.IsGone() && (!_sequence || _sequence->IsActive()); }
    bool IsPaused() const { return Root()._paused; }
    bool IsStep() const { return _sequence != nullptr; }
    /// False once a callback has ended, paused or restarted it: the move that is under way must stop there.
    bool GoesOn() const { return IsActive() && !Root()._interrupted; }

    /// These do nothing to a step: its sequence leads it.
    void Advance(float seconds);
    void Pause();
    void Play() { _paused = false; }
    void Restart();
    void Complete();

    void Kill();
    /// Ends it and its steps silently.
    void End();

    // For its sequence

    void BecomeStepOf(TweenRun& sequence);
    /// Settles how long it takes, and answers with the time of all its loops.
    double Measure();
    /// To that time after its delay, forwards or backwards.
    void Seek(double time);
    void Rewind();
    /// Whether it has told of its completion since it last went backwards.
    bool HasFinished() const { return _finished; }

protected:
    virtual double LoopSeconds();
    virtual void ForEachStep(void (TweenRun::* /*visit*/)()) {}

private:
    const TweenRun& Root() const { return _sequence ? _sequence->Root() : *this; }
    bool IsOver() const { return loops > 0 && _loopsDone >= loops; }
    bool RunsBackwards() const { return loopType == LoopType::Yoyo && _loopsDone % 2 == 1; }
    std::int64_t LoopsDoneAt(double time) const;
    void Start();
    void Drive(double time);
    void Show(float shareOfLoop);
    void FinishLoop();
    void Finish();
    void TellOfPause();
    void Tell(const Action& action) const;

    /// Seconds, or a speed.
    float _given;
    double _loopSeconds = 0, _elapsed = 0;
    std::int64_t _loopsDone = 0;
    /// A sequence ends its steps when it ends, so this holds for as long as the step lives.
    TweenRun* _sequence = nullptr;
    bool _started = false, _underWay = false, _finished = false;
    bool _paused = false, _interrupted = false, _completing = false;
    /// The next loop starts afresh; put off until it shows, so that callbacks see the end of the loop before.
    bool _rewindDue = false;
};

} // namespace engine
