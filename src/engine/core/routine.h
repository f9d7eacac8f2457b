#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <string_view>
#include <utility>

#include "engine/core/ref.h"

namespace engine {

struct RoutineRun;

/// What a routine waits for before it goes on. Made by the functions below; can be kept and awaited again.
struct Wait {
    enum class Kind { Seconds, RealSeconds, EndOfFrame, FixedStep, Condition };

    Kind kind = Kind::Seconds;
    float seconds = 0;
    std::function<bool()> isOver;
};

/// Waits of time last until the next frame at the least.
inline Wait Seconds(float seconds) { return {Wait::Kind::Seconds, seconds, {}}; }
inline Wait RealSeconds(float seconds) { return {Wait::Kind::RealSeconds, seconds, {}}; }
inline Wait NextFrame() { return Seconds(0); }
/// After this frame has been drawn.
inline Wait EndOfFrame() { return {Wait::Kind::EndOfFrame, 0, {}}; }
inline Wait FixedStep() { return {Wait::Kind::FixedStep, 0, {}}; }
/// Goes on at once if the condition holds; otherwise asks once a frame.
inline Wait Until(std::function<bool()> condition) { return {Wait::Kind::Condition, 0, std::move(condition)}; }

/// Names a started routine, to stop it or to wait for it. Harmless once the routine has ended.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(const std::shared_ptr<RoutineRun>& run) : _run(run), _set(true) {}

    /// Whether it names a routine, running or ended.
    explicit operator bool() const { return _set; }
    bool IsRunning() const;
    /// A routine that stops itself runs on to its next wait.
    void Stop() const;
    Wait ToWait() const;

private:
    std::weak_ptr<RoutineRun> _run;
    bool _set = false;
};

/// A story told over many frames. It may `co_await` a `Wait`, another `Routine`, or anything with a `ToWait()`.
/// Take parameters by value, and never capture in a lambda routine: the captures do not outlive the call.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(_frame, other._frame);
        return *this;
    }
    ~Routine() {
        if (_frame) _frame.destroy();
    }

private:
    friend struct RoutineRun;
    struct Waiting;
    struct Nested;
    explicit Routine(Frame frame) : _frame(frame) {}

    Frame _frame;
};

struct Routine::Waiting {
    Wait wait;

    bool await_ready() const { return wait.kind == Wait::Kind::Condition && wait.isOver(); }
    void await_suspend(Frame frame);
    void await_resume() const {}
};

struct Routine::Nested {
    Routine inner;

    bool await_ready() const { return false; }
    void await_suspend(Frame outer) const;
    /// Passes on what the inner routine threw.
    void await_resume() const;
};

struct Routine::promise_type {
    RoutineRun* run = nullptr;
    Frame outer;
    std::exception_ptr failure;

    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() const noexcept { return {}; }
    std::suspend_always final_suspend() const noexcept { return {}; }
    void return_void() const {}
    void unhandled_exception() { failure = std::current_exception(); }

    Waiting await_transform(Wait wait) const { return {std::move(wait)}; }
    Nested await_transform(Routine inner) const { return {std::move(inner)}; }
    Waiting await_transform(const auto& waitable) const
        requires requires { waitable.ToWait(); }
    {
        return {waitable.ToWait()};
    }
};

/// Runs all routines. Components start theirs through `Component::StartRoutine`.
class Routines {
public:
    /// Runs the first step at once. The routine ends silently with its host.
    static RoutineHandle Start(Owner host, Routine routine, std::string_view name = {});
    static void Stop(Owner host, std::string_view name);
    static void StopAll(Owner host);

    /// For the frame loop.
    static void ResumeAfterFixedStep();
    static void ResumeAfterUpdates();
    static void ResumeAtEndOfFrame();
    static void FreeEnded();
    static void Clear();
};

} // namespace engine
