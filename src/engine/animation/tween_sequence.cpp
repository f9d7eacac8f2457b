/*
 * Plays tweens on one timeline by being a tween itself. Adding only lists the steps; when the
 * sequence starts, LoopSeconds settles their starts and ends and sorts them. From then on its
 * motion, the Playhead, turns the share of a loop into a time, and PlayTo or PlayBackTo seeks or
 * rewinds the steps accordingly.
 */
#include "engine/animation/tween_run.h"
#include "engine/core/clock.h"

namespace engine {

class Sequence::Run final : public TweenRun {
public:
    explicit Run(Owner ownedBy) : TweenRun(ownedBy, 0) {
        ease = Ease::Linear;
        motion = std::make_unique<Playhead>(*this);
    }

    void Add(TweenRun& step, Placing placing, float atSeconds) {
        // Throws once the sequence has started, so _steps cannot change while it is being played.
        step.BecomeStepOf(*this);
        _steps.push_back({&step, placing, atSeconds});
    }

private:
    struct Step {
        Ref<TweenRun> run;
        Placing placing;
        double start = 0, end = 0;

        bool IsActive() const { return run && run->IsActive(); }
    };

    struct Playhead final : TweenMotion {
        explicit Playhead(Run& of) : sequence(of) {}
        void Show(float share, float) override { sequence.PlayTo(Clamp01(share) * sequence._length); }
        void Rewind() override { sequence.PlayBackTo(kBeforeStart); }
        Run& sequence;
    };

    // Below 0, so that a step that starts at 0 is rewound too.
    static constexpr double kBeforeStart = -1;

    // Laid out only now, so that a step may be given its delay, loops or speed after it was added.
    double LoopSeconds() override {
        // To be run once, as delays are added onto the starts. Append 2 seconds, join 3, append 1:
        // the steps take 0 to 2, 0 to 3 and 3 to 4, and the length is 4.
        double lastAppended = 0;
        for (Step& step : _steps) {
            if (step.placing == Placing::AfterAll) lastAppended = _length;
            if (step.placing != Placing::AtTime) step.start = lastAppended;
            if (!step.IsActive()) continue;
            step.start += step.run->delay;
            step.end = step.start + step.run->Measure();
            _length = std::max(_length, step.end);
        }
        // PlayTo stops at the first step that is not due, so it needs them in order of start.
        std::stable_sort(_steps.begin(), _steps.end(), [](const Step& a, const Step& b) { return a.start < b.start; });
        return _length;
    }

    void ForEachStep(void (TweenRun::*visit)()) override {
        for (const Step& step : _steps)
            if (step.run) ((*step.run).*visit)();
    }

    void PlayTo(double time) {
        if (time < _time) return PlayBackTo(time);
        _time = time;
        for (const Step& step : _steps) {
            if (!GoesOn() || !HasReached(time, step.start)) return;
            // A finished step is passed over until playing back clears its mark; otherwise it
            // would complete again at every move.
            if (step.IsActive() && !step.run->HasFinished()) step.run->Seek(time - step.start);
        }
    }

    // The last step first, so that of two steps that move the same thing the earlier has the last word.
    void PlayBackTo(double time) {
        // Steps that end by this time stay as they are. Going back to 1, with steps at 0 to 2 and
        // 2 to 3, the second rewinds and the first seeks 1.
        _time = time;
        for (auto step = _steps.rbegin(); step != _steps.rend(); ++step) {
            if (!step->IsActive()) continue;
            if (time < step->start)
                step->run->Rewind();
            else if (!HasReached(time, step->end))
                step->run->Seek(time - step->start);
        }
    }

    std::vector<Step> _steps;
    double _length = 0, _time = kBeforeStart;
};

Sequence::Sequence(Owner owner) : Tween(TweenRun::Launch(std::make_unique<Run>(owner))) {}

Sequence Sequence::Add(const Tween& step, Placing placing, float atSeconds) const {
    // A step that cannot join is killed, or it would play on by itself.
    if (IsActive() && step.IsActive())
        _run.As<Run>()->Add(*step._run, placing, atSeconds);
    else
        step.Kill();
    return *this;
}

Sequence Sequence::Append(const Tween& step) const { return Add(step, Placing::AfterAll); }
Sequence Sequence::Join(const Tween& step) const { return Add(step, Placing::WithLast); }

Sequence Sequence::Insert(float atSeconds, const Tween& step) const {
    return Add(step, Placing::AtTime, std::max(atSeconds, 0.0f));
}

Sequence Sequence::AppendInterval(float seconds) const { return Append(TimingTween(Owner(), seconds)); }
// A step of no length finishes as soon as the playhead reaches its start.
Sequence Sequence::AppendCallback(Action action) const { return Append(DelayedCall(Owner(), 0, std::move(action))); }

} // namespace engine
