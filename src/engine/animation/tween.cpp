/*
 * Keeps the running tweens in one list, with `Tween` as a light handle to a run in it. Starting a
 * tween adds a `TweenRun`, and the chained settings write into that run. `Tweens::Step` advances
 * the active runs and then frees the ended ones. Killing a run does not take it off the list here,
 * so callbacks can end tweens while the list is being walked.
 */
#include "engine/animation/tween.h"

#include "engine/animation/tween_run.h"
#include "engine/core/clock.h"
#include "engine/core/lasting.h"

namespace engine {
namespace {

struct Runs {
    /// In the order they were made, steps of sequences included.
    std::vector<std::unique_ptr<TweenRun>> all;
    // Filled and emptied within one `FreeEnded`.
    std::vector<std::unique_ptr<TweenRun>> ended;
};

// The count is fixed at the start, so tweens that a callback adds wait for the next pass. Adding
// them may move the list, which is why it is walked by index; the runs themselves stay where they
// are.
template <class Visit>
void ForEachActive(Visit visit) {
    const auto& all = Lasting<Runs>().all;
    for (std::size_t i = 0, count = all.size(); i < count; ++i)
        if (all[i]->IsActive()) visit(*all[i]);
}

// The list is whole again before any run is freed: what a callback has captured may use tweens as it goes.
void FreeEnded() {
    Runs& runs = Lasting<Runs>();
    for (std::unique_ptr<TweenRun>& run : runs.all) {
        if (run->IsActive()) continue;
        run->End();
        runs.ended.push_back(std::move(run));
    }
    // Each run moved out left a null behind, which `ForEachActive` would trip over if a destructor
    // below used tweens.
    std::erase(runs.all, nullptr);
    runs.ended.clear();
}

} // namespace

Tween TweenRun::Launch(std::unique_ptr<TweenRun> run) {
    // The handle takes the address of the run, not of its place in the list, so it holds when the
    // list grows.
    return Tween(Lasting<Runs>().all.emplace_back(std::move(run)).get());
}

Tween StartTween(Owner owner, float seconds, std::unique_ptr<TweenMotion> motion) {
    auto run = std::make_unique<TweenRun>(owner, seconds);
    run->motion = std::move(motion);
    return TweenRun::Launch(std::move(run));
}

Tween TimingTween(Owner owner, float seconds) { return StartTween(owner, seconds, std::make_unique<TweenMotion>()); }

// The wait is the tween's length and the action its completion handler, so calling `OnComplete` on
// the returned handle replaces the action.
Tween DelayedCall(Owner owner, float seconds, Action action) {
    return TimingTween(owner, seconds).OnComplete(std::move(action));
}

// Writes one setting through its member pointer. When the run is gone the value is dropped, and
// the handle still comes back so that a chain can go on. Setting the same thing twice keeps the
// later value.
template <class Value>
Tween Tween::With(Value TweenRun::*setting, Value value) const {
    if (_run) (*_run).*setting = std::move(value);
    return *this;
}

Tween Tween::SetEase(Ease ease) const { return With(&TweenRun::ease, ease); }
// A negative delay, or one that is not a number, becomes 0.
Tween Tween::SetDelay(float seconds) const { return With(&TweenRun::delay, seconds > 0 ? seconds : 0); }
Tween Tween::SetId(int id) const { return With(&TweenRun::id, std::optional(id)); }
Tween Tween::SetSpeedBased(bool speedBased) const { return With(&TweenRun::speedBased, speedBased); }
Tween Tween::SetRealTime(bool realTime) const { return With(&TweenRun::realTime, realTime); }

Tween Tween::SetLoops(int count, LoopType type) const {
    // A count of 0 becomes one pass; negative counts go through unchanged.
    return With(&TweenRun::loops, count == 0 ? 1 : count).With(&TweenRun::loopType, type);
}

Tween Tween::OnStart(Action action) const { return With(&TweenRun::onStart, std::move(action)); }
Tween Tween::OnUpdate(Action action) const { return With(&TweenRun::onUpdate, std::move(action)); }
Tween Tween::OnStepComplete(Action action) const { return With(&TweenRun::onStepComplete, std::move(action)); }
Tween Tween::OnWaypoint(Handler<int> handler) const { return With(&TweenRun::onWaypoint, std::move(handler)); }
Tween Tween::OnPause(Action action) const { return With(&TweenRun::onPause, std::move(action)); }
Tween Tween::OnKill(Action action) const { return With(&TweenRun::onKill, std::move(action)); }
Tween Tween::OnComplete(Action action) const { return With(&TweenRun::onComplete, std::move(action)); }

bool Tween::IsActive() const { return _run && _run->IsActive(); }
bool Tween::IsPlaying() const { return IsActive() && !_run->IsPaused(); }

void Tween::Pause() const {
    if (IsActive()) _run->Pause();
}

void Tween::Play() const {
    if (IsActive()) _run->Play();
}

void Tween::Restart() const {
    if (IsActive()) _run->Restart();
}

void Tween::Complete() const {
    if (IsActive()) _run->Complete();
}

void Tween::Kill() const {
    if (IsActive()) _run->Kill();
}

Wait Tween::ToWait() const {
    // The wait holds its own copy of the handle, and ends also when the tween is killed or already
    // gone.
    return Until([tween = *this] { return !tween.IsActive(); });
}

void Tweens::KillOwnedBy(Owner owner) {
    // An empty owner would otherwise match all the tweens that have none.
    if (owner == Owner()) return;
    ForEachActive([&](TweenRun& run) {
        if (run.owner == owner) run.Kill();
    });
}

void Tweens::KillById(int id) {
    ForEachActive([&](TweenRun& run) {
        // A tween without an id matches no number, not even 0.
        if (run.id == id) run.Kill();
    });
}

void Tweens::KillAll() {
    ForEachActive([](TweenRun& run) { run.Kill(); });
}

std::vector<Tween> Tweens::PauseAll() {
    std::vector<Tween> paused;
    ForEachActive([&](TweenRun& run) {
        // Steps of sequences are passed over. Runs that were already paused stay out of the
        // result, so playing just the returned ones brings back the state before.
        if (run.IsStep() || run.IsPaused()) return;
        paused.emplace_back(&run);
        run.Pause();
    });
    return paused;
}

void Tweens::PlayAll() {
    // Also wakes tweens that were paused one by one; the list from `PauseAll` avoids that.
    ForEachActive([](TweenRun& run) { run.Play(); });
}

void Tweens::Step() {
    ForEachActive([](TweenRun& run) { run.Advance(run.realTime ? Clock::RealDelta() : Clock::Delta()); });
    // Freed only after the whole pass, since a callback may end a run that is still to be visited,
    // or its own.
    FreeEnded();
}

void Tweens::Clear() {
    ForEachActive([](TweenRun& run) { run.End(); });
    FreeEnded();
}

} // namespace engine
