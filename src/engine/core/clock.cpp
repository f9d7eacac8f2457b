#include "engine/core/clock.h"

#include <algorithm>

namespace engine {
namespace {

std::chrono::system_clock::duration SinceStart() {
    return std::chrono::duration_cast<std::chrono::system_clock::duration>(
        std::chrono::duration<double>(Clock::RealNow()));
}

} // namespace

std::chrono::system_clock::time_point Clock::Calendar() {
    return _calendarAtStart ? *_calendarAtStart + SinceStart() : std::chrono::system_clock::now();
}

void Clock::PinCalendar(std::chrono::system_clock::time_point date) { _calendarAtStart = date - SinceStart(); }

void Clock::Advance(double realSeconds) {
    const double seconds = std::min<double>(realSeconds, kLongestFrame) * _scale;
    ++_frame;
    _realDelta = float(realSeconds);
    _realNow += realSeconds;
    _delta = float(seconds);
    _now += seconds;
}

bool Clock::NextFixedStep() {
    _inFixedStep = HasReached(_now, _fixedNow + kFixedStep);
    if (_inFixedStep) _fixedNow += kFixedStep;
    return _inFixedStep;
}

} // namespace engine
