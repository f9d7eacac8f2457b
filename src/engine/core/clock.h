#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

namespace engine {

/// The one source of time. Game time follows the time scale; real time does not. Both move once a frame.
class Clock {
public:
    static constexpr float kFixedStep = 0.02f;
    /// After a stall game time moves on by no more than this, so that nothing jumps or spirals.
    static constexpr float kLongestFrame = 1.0f / 3;

    static double Now() { return _now; }
    /// The game time that this frame covers; during a fixed step, that step.
    static float Delta() { return _inFixedStep ? kFixedStep : _delta; }
    /// How far game time has gone past the last fixed step, from 0 to 1 of a step.
    static float ShareOfFixedStep() { return _now > _fixedNow ? float(_now - _fixedNow) / kFixedStep : 0; }
    static double RealNow() { return _realNow; }
    static float RealDelta() { return _realDelta; }
    /// The number of the running frame; 0 before the first.
    static std::uint64_t Frame() { return _frame; }

    static float Scale() { return _scale; }
    /// Takes effect with the next frame. Negative counts as 0.
    static void SetScale(float scale) { _scale = scale > 0 ? scale : 0; }

    /// The date and the time of day.
    static std::chrono::system_clock::time_point Calendar();
    /// From now on the calendar starts at `date` and moves with the frames.
    static void PinCalendar(std::chrono::system_clock::time_point date);

    /// For the frame loop: begins a frame.
    static void Advance(double realSeconds);
    /// For the frame loop: begins the next fixed step, or answers false when none is due.
    static bool NextFixedStep();

private:
    static inline double _now = 0, _realNow = 0, _fixedNow = 0;
    static inline float _delta = 0, _realDelta = 0, _scale = 1;
    static inline std::uint64_t _frame = 0;
    static inline bool _inFixedStep = false;
    static inline std::optional<std::chrono::system_clock::time_point> _calendarAtStart;
};

/// Whether a moment has come, forgiving the rounding that a sum of frame lengths gathers.
inline bool HasReached(double now, double moment) { return now + 1e-5 >= moment; }

} // namespace engine
