/*
 * Runs coroutines in steps driven by the frame loop. `Start` queues a run and resumes it at once;
 * each `co_await` then reaches the run through the promise, either to record a wait or to enter a
 * nested routine. The resume functions walk all runs and continue those whose wait is due at that
 * moment. Ended runs are only marked or lose their host, and stay in the list until `FreeEnded`
 * erases them, which must not happen during a walk.
 */
#include "engine/core/routine.h"

#include <string>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/guard.h"
#include "engine/core/lasting.h"

namespace engine {
namespace {

enum class Moment { AfterFixedStep, AfterUpdates, EndOfFrame };

struct Scheduler {
    // Holds the lasting ownership: handles keep weak pointers, so erasing an entry frees its
    // coroutine.
    std::vector<std::shared_ptr<RoutineRun>> runs;
    /// Counts the walks over `runs`, so that no wait ends in the walk that it began in.
    std::uint64_t walk = 0;
};

} // namespace

/// A started routine, with the routines nested in it.
struct RoutineRun {
    RoutineRun(Owner owner, Routine routine, std::string_view label)
        : host(owner), name(label), outermost(std::move(routine)) {
        // Takes the frame from the member, since the move has emptied the parameter. The empty
        // outer frame marks the end of the chain.
        Enter(outermost._frame, {});
    }

    bool IsRunning() const { return !stopped && !host.IsGone(); }

    void Enter(Routine::Frame frame, Routine::Frame outer) {
        frame.promise().run = this;
        frame.promise().outer = outer;
        innermost = frame;
    }

    void Begin(Wait next) {
        wait = std::move(next);
        waiting = true;
        waitFrame = Clock::Frame();
        waitWalk = Lasting<Scheduler>().walk;
        waitEnd = (wait.kind == Wait::Kind::RealSeconds ? Clock::RealNow() : Clock::Now()) + wait.seconds;
    }

    bool IsDue(Moment moment) const {
        // Between walks the counter keeps its last number, so a wait begun there can end in the
        // very next walk.
        if (!waiting || waitWalk == Lasting<Scheduler>().walk) return false;
        // Waits of time and conditions end only after the updates of a later frame: `Seconds(0)`
        // begun in frame 10 ends in frame 11 at the earliest.
        const bool laterFrame = moment == Moment::AfterUpdates && Clock::Frame() > waitFrame;
        switch (wait.kind) {
        case Wait::Kind::Seconds: return laterFrame && HasReached(Clock::Now(), waitEnd);
        case Wait::Kind::RealSeconds: return laterFrame && HasReached(Clock::RealNow(), waitEnd);
        case Wait::Kind::Condition: return laterFrame && wait.isOver();
        case Wait::Kind::EndOfFrame: return moment == Moment::EndOfFrame;
        case Wait::Kind::FixedStep: return moment == Moment::AfterFixedStep;
        }
    }

    // Nested routines are entered and left from this loop, so the stack stays flat however many follow each other.
    void Resume() {
        waiting = false;
        while (!waiting && IsRunning()) {
            // Kept in a local because resuming may enter a nested routine and change `innermost`,
            // while `done` must be asked of the frame that just ran.
            const Routine::Frame frame = innermost;
            frame.resume();
            if (!frame.done()) continue;
            innermost = frame.promise().outer;
            if (!innermost) stopped = true;
            // If an outer routine goes on, it receives the failure in `Nested::await_resume`. Only
            // when nothing more will run is it thrown from here, to reach the guard in `ResumeIf`.
            if (!IsRunning() && frame.promise().failure) std::rethrow_exception(frame.promise().failure);
        }
    }

    void ResumeIf(auto isDue) {
        const auto step = [&] {
            // The due test lies inside the guarded step because it may call a condition supplied
            // by the routine.
            if (IsRunning() && isDue()) Resume();
        };
        if (!Guard(name.empty() ? "Routine" : std::string_view(name), step)) stopped = true;
    }

    Owner host;
    std::string name;
    // Owns the whole chain: a nested routine lives in the awaiter inside its outer routine's
    // frame, so destroying this one destroys them all.
    Routine outermost;
    Routine::Frame innermost;
    Wait wait;
    double waitEnd = 0;
    std::uint64_t waitFrame = 0, waitWalk = 0;
    bool waiting = false, stopped = false;
};

void Routine::Waiting::await_suspend(Frame frame) { frame.promise().run->Begin(std::move(wait)); }

// Only switches the innermost frame; `waiting` stays false, so the loop in `Resume` goes straight
// on with the inner routine.
void Routine::Nested::await_suspend(Frame outer) const { outer.promise().run->Enter(inner._frame, outer); }

void Routine::Nested::await_resume() const {
    if (const auto failure = inner._frame.promise().failure) std::rethrow_exception(failure);
}

bool RoutineHandle::IsRunning() const {
    const auto run = _run.lock();
    return run && run->IsRunning();
}

void RoutineHandle::Stop() const {
    if (const auto run = _run.lock()) run->stopped = true;
}

Wait RoutineHandle::ToWait() const {
    // The copied handle does not keep the run alive, and an empty handle counts as over at once.
    return Until([handle = *this] { return !handle.IsRunning(); });
}

namespace {

void ResumeDue(Moment moment) {
    Scheduler& scheduler = Lasting<Scheduler>();
    ++scheduler.walk;
    // By index: a routine may start others.
    for (std::size_t i = 0; i < scheduler.runs.size(); ++i) {
        // Refers to the run itself and not to its slot, so it stays valid when a routine started
        // in this step makes the vector grow.
        RoutineRun& run = *scheduler.runs[i];
        run.ResumeIf([&] { return run.IsDue(moment); });
    }
}

} // namespace

RoutineHandle Routines::Start(Owner host, Routine routine, std::string_view name) {
    const auto run = std::make_shared<RoutineRun>(host, std::move(routine), name);
    // Queued before its first step, so that `Stop` and `StopAll` can already find it while that
    // step runs.
    Lasting<Scheduler>().runs.push_back(run);
    run->ResumeIf([] { return true; });
    return RoutineHandle(run);
}

void Routines::Stop(Owner host, std::string_view name) {
    for (const auto& run : Lasting<Scheduler>().runs)
        if (run->host == host && run->name == name) run->stopped = true;
}

void Routines::StopAll(Owner host) {
    for (const auto& run : Lasting<Scheduler>().runs)
        if (run->host == host) run->stopped = true;
}

void Routines::ResumeAfterFixedStep() { ResumeDue(Moment::AfterFixedStep); }

void Routines::ResumeAfterUpdates() { ResumeDue(Moment::AfterUpdates); }

void Routines::ResumeAtEndOfFrame() { ResumeDue(Moment::EndOfFrame); }

// Freeing a routine runs the destructors of its locals, which may start and stop routines in turn.
void Routines::FreeEnded() {
    auto& runs = Lasting<Scheduler>().runs;
    for (std::size_t i = runs.size(); i-- > 0;) {
        if (runs[i]->IsRunning()) continue;
        // Moved out first, so the routine is destroyed at the end of this turn, when the vector is
        // whole again. Going backwards, neither the erasing nor runs added at the end shift the
        // entries still to be visited.
        const auto ended = std::move(runs[i]);
        runs.erase(runs.begin() + std::ptrdiff_t(i));
    }
}

void Routines::Clear() {
    for (const auto& run : Lasting<Scheduler>().runs) run->stopped = true;
    FreeEnded();
}

} // namespace engine
