#pragma once

#include <memory>

#include "engine/animation/tween.h"
#include "engine/core/math.h"

namespace engine {

/// What a tween does with its progress. The tween keeps the time, the loops and the callbacks.
class TweenMotion {
public:
    virtual ~TweenMotion() = default;

    /// Reads where it starts from.
    virtual void Begin() {}
    /// How long a loop takes at that speed; asked after `Begin`.
    virtual double SecondsAt(float speed) const { return speed; }
    /// `share` of the way, which an ease may take beyond 0 and 1, after `laps` incremental loops.
    virtual void Show(float /*share*/, float /*laps*/) {}
    /// Back to the start, without callbacks.
    virtual void Rewind() { Show(0, 0); }
};

Tween StartTween(Owner owner, float seconds, std::unique_ptr<TweenMotion> motion);

/// A speed of 0 or less arrives at once, where it would otherwise never arrive.
inline double TravelSeconds(float distance, float speed) { return speed > 0 ? distance / speed : 0; }

/// Takes a number, a vector or a colour from where `get` finds it to a goal.
template <class Value, class Get, class Set>
class ValueMotion final : public TweenMotion {
public:
    ValueMotion(Get get, Set set, Value to) : _get(std::move(get)), _set(std::move(set)), _from(to), _to(to) {}

    void Begin() override { _from = _get(); }

    double SecondsAt(float speed) const override {
        const Value way = _to - _from;
        if constexpr (std::same_as<Value, Color>)
            return TravelSeconds(std::hypot(std::hypot(way.r, way.g, way.b), way.a), speed);
        else
            return TravelSeconds(glm::length(way), speed);
    }

    // The goal is met exactly: game code compares with it.
    void Show(float share, float laps) override { _set(share + laps == 1 ? _to : Lerp(_from, _to, share + laps)); }

private:
    Get _get;
    Set _set;
    Value _from, _to;
};

} // namespace engine
