#pragma once

#include <vector>

#include "engine/animation/ease.h"
#include "engine/core/handler.h"
#include "engine/core/routine.h"

namespace engine {

class TweenRun;

/// How a loop follows the one before: from the start again, backwards, or onwards from where that one ended.
enum class LoopType { Restart, Yoyo, Incremental };

inline constexpr int kEndlessLoops = -1;

/// Names a change over time. Cheap to copy; harmless when empty and after the tween has ended.
///
///     MoveTo(client, door->Position(), 2).SetEase(Ease::Linear).OnComplete({this, &Scene::Arrived});
///     co_await ScaleTo(star, 1.2f, 0.3f).SetLoops(2, LoopType::Yoyo);
///
/// A tween first moves on the next tween step, even at duration 0, and reads its start value then (after its delay).
/// It dies silently with its owner. Its callbacks may kill, start or destroy anything.
/// The makers are in "engine/animation/tweens.h".
class Tween {
public:
    Tween() = default;
    explicit Tween(const Ref<TweenRun>& run) : _run(run) {}

    // Settings, to be given before it starts

    /// `Ease::OutQuad` unless set.
    Tween SetEase(Ease ease) const;
    /// Waited once, not in every loop.
    Tween SetDelay(float seconds) const;
    /// Each way of a yoyo counts as a loop. A negative count never ends; 0 counts as 1.
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    Tween SetId(int id) const;
    /// The duration that it was made with is a speed, in units a second. No effect on what covers no distance.
    Tween SetSpeedBased(bool speedBased = true) const;
    /// It ignores the time scale.
    Tween SetRealTime(bool realTime = true) const;

    // Callbacks; each replaces the one given before

    /// Once, after the delay.
    Tween OnStart(Action action) const;
    /// After every move.
    Tween OnUpdate(Action action) const;
    /// At the end of every loop, the last included.
    Tween OnStepComplete(Action action) const;
    /// With the index of each point of a path that it reaches.
    Tween OnWaypoint(Handler<int> handler) const;
    Tween OnPause(Action action) const;
    /// When it is killed; not when it completes or dies with its owner.
    Tween OnKill(Action action) const;
    /// After the last loop. By then the tween has ended.
    Tween OnComplete(Action action) const;

    /// Whether it has not ended yet; it may be paused, or waiting out its delay.
    bool IsActive() const;
    bool IsPlaying() const;
    void Pause() const;
    void Play() const;
    /// Goes back to the start value that it read, and plays, delay included.
    void Restart() const;
    /// Runs to its end at once, with every callback on the way. An endless one ends with the loop that it is in.
    void Complete() const;
    /// Ends it where it stands, without completing.
    void Kill() const;

    /// Until it has ended, in whatever way.
    Wait ToWait() const;

private:
    friend class Sequence;

    template <class Value>
    Tween With(Value TweenRun::*setting, Value value) const;

    Ref<TweenRun> _run;
};

/// Tweens on one timeline, which is linear unless it is given an ease. Add the steps first, then the settings:
///
///     _pulse = Sequence(this).Append(ScaleTo(Self(), 1.2f, 0.25f)).AppendInterval(2).SetLoops(kEndlessLoops);
///
/// A step follows the sequence's clock and its pauses, and ends with it. A step reads its start value and tells of its
/// start in the first loop only, and completes in every forward loop. An endless step plays once, and incremental loops
/// of a sequence restart. Adding a tween that has started, or to a sequence that has, throws.
class Sequence : public Tween {
public:
    explicit Sequence(Owner owner);

    /// After all that is in it so far.
    Sequence Append(const Tween& step) const;
    /// Together with what was appended last.
    Sequence Join(const Tween& step) const;
    Sequence Insert(float atSeconds, const Tween& step) const;
    Sequence AppendInterval(float seconds) const;
    Sequence AppendCallback(Action action) const;

private:
    class Run;
    enum class Placing { AfterAll, WithLast, AtTime };

    Sequence Add(const Tween& step, Placing placing, float atSeconds = 0) const;
};

/// Changes nothing: it serves for its duration, its loops and its callbacks.
Tween TimingTween(Owner owner, float seconds);
/// A tween like any other, so it pauses and is killed with them. `Owner()` lets it outlive its scene.
Tween DelayedCall(Owner owner, float seconds, Action action);

/// `DelayedCall(this, 0.5f, &Scene::OpenDoor)`
template <class Target, class Class, class Result>
Tween DelayedCall(Target* owner, float seconds, Result (Class::*method)()) {
    return DelayedCall(Owner(owner), seconds, Action(owner, method));
}

/// All tweens. One that a callback starts meanwhile is left alone.
class Tweens {
public:
    /// A shortcut's owner is its target: the object for a move, the component for a fade.
    static void KillOwnedBy(Owner owner);
    static void KillById(int id);
    static void KillAll();
    /// Answers with those that were playing.
    static std::vector<Tween> PauseAll();
    static void PlayAll();

    /// For the frame loop.
    static void Step();
    static void Clear();
};

} // namespace engine
