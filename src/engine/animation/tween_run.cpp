/*
 * Turns a tween's time into moves, loops and callbacks. Advance adds up frame time and, past the
 * delay, calls Drive, which guards Seek. Seek starts the tween if need be, finishes the loops that
 * are due, shows part of the current one and calls Finish at the end. A sequence calls Seek on its
 * steps directly. Callbacks may pause, restart or end the tween midway, so its state is asked
 * again before it goes on.
 */
#include "engine/animation/tween_run.h"

#include "engine/core/clock.h"
#include "engine/core/guard.h"

namespace engine {
namespace {

/// A tween whose loops are absurdly short falls behind the clock instead of hanging the frame.
constexpr int kMostLoopsAtOnce = 1000;

} // namespace

void TweenRun::Advance(float seconds) {
    // A frame of no time still lets a new tween start, but does not move a started one.
    if (IsStep() || _paused || (seconds <= 0 && _started)) return;
    _elapsed += seconds;
    if (HasReached(_elapsed, delay)) Drive(_elapsed - delay);
}

void TweenRun::Pause() {
    if (IsStep() || _paused) return;
    _paused = _interrupted = true;
    ForEachStep(&TweenRun::TellOfPause);
    Tell(onPause);
}

void TweenRun::TellOfPause() {
    if (!_underWay || _finished) return;
    ForEachStep(&TweenRun::TellOfPause);
    Tell(onPause);
}

void TweenRun::Restart() {
    if (IsStep()) return;
    _elapsed = 0;
    _paused = _completing = false;
    _interrupted = true;
    Rewind();
}

void TweenRun::Complete() {
    // A callback that calls Complete again must not run the loops a second time.
    if (IsStep() || std::exchange(_completing, true)) return;
    Drive(std::numeric_limits<double>::infinity());
    _completing = false;
}

void TweenRun::Kill() {
    if (!IsActive()) return;
    End();
    // Not through Tell, which is silent once the tween has ended.
    Guard("Tween", onKill);
}

void TweenRun::End() {
    EndLife();
    ForEachStep(&TweenRun::End);
}

void TweenRun::BecomeStepOf(TweenRun& sequence) {
    // The last test keeps a sequence out of itself and its own steps, where Root would never
    // return.
    if (_started || sequence._started || IsStep() || &sequence.Root() == this)
        throw std::logic_error("A tween joins one sequence, before either has started");
    _sequence = &sequence;
}

double TweenRun::Measure() {
    if (IsStep()) loops = std::max(loops, 1);
    _loopSeconds = LoopSeconds();
    return _loopSeconds * loops;
}

double TweenRun::LoopSeconds() {
    if (!speedBased) return _given;
    motion->Begin();
    return motion->SecondsAt(_given);
}

void TweenRun::Start() {
    _started = true;
    if (!IsStep()) Measure();
    Tell(onStart);
    // IsActive, not GoesOn: a tween paused in onStart does not come through here again, so it must
    // read its start value now.
    if (IsActive()) motion->Begin();
}

// A motion that throws would throw again in every frame.
void TweenRun::Drive(double time) {
    _interrupted = false;
    if (!Guard("Tween", [&] { Seek(time); })) End();
}

void TweenRun::Seek(double time) {
    if (!_started) Start();
    if (!GoesOn()) return;
    _underWay = true;
    _finished = false;
    const std::int64_t due = LoopsDoneAt(time);
    if (due < _loopsDone) _loopsDone = due;
    while (GoesOn() && _loopsDone < due) FinishLoop();
    const bool over = IsOver() || _completing;
    // With loops of 0.5 seconds, time 1.2 has finished two and shows 1.2 / 0.5 - 2 = 0.4 of the
    // third.
    if (GoesOn() && !over && _loopSeconds > 0) Show(float(time / _loopSeconds - double(_loopsDone)));
    if (GoesOn()) Tell(onUpdate);
    if (GoesOn() && over) Finish();
}

std::int64_t TweenRun::LoopsDoneAt(double time) const {
    const bool endless = loops < 0;
    if (_completing || _loopSeconds <= 0) return endless ? _loopsDone + 1 : loops;
    const double most = endless ? double(_loopsDone + kMostLoopsAtOnce) : loops;
    const auto whole = std::int64_t(std::clamp(time / _loopSeconds, 0.0, most));
    return double(whole) < most && HasReached(time, double(whole + 1) * _loopSeconds) ? whole + 1 : whole;
}

void TweenRun::Show(float shareOfLoop) {
    if (std::exchange(_rewindDue, false)) motion->Rewind();
    const float laps = loopType == LoopType::Incremental ? float(_loopsDone) : 0;
    motion->Show(Eased(ease, RunsBackwards() ? 1 - shareOfLoop : shareOfLoop), laps);
}

void TweenRun::FinishLoop() {
    Show(1);
    if (!GoesOn()) return;
    ++_loopsDone;
    // The count has gone up, so this asks about the next loop: one that runs backwards begins
    // where this one ended and needs no rewind.
    if (!IsOver() && !RunsBackwards()) _rewindDue = true;
    Tell(onStepComplete);
}

void TweenRun::Finish() {
    _finished = true;
    if (!IsStep()) End();
    Guard("Tween", onComplete);
}

void TweenRun::Rewind() {
    _loopsDone = 0;
    _finished = _rewindDue = false;
    // Only a motion that has begun can go back: before Begin, a ValueMotion holds its goal as its
    // start and would jump there.
    if (std::exchange(_underWay, false)) motion->Rewind();
}

void TweenRun::Tell(const Action& action) const {
    if (IsActive()) Guard("Tween", action);
}

} // namespace engine
