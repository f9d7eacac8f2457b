#pragma once

#include <algorithm>
#include <chrono>
#include <thread>
#include <utility>

namespace engine {

/// Holds frames to the display's rate where the driver does not wait for the display. Private to this folder.
class Pace {
public:
    using WallClock = std::chrono::steady_clock;

    static double SecondsBetween(WallClock::time_point from, WallClock::time_point to) {
        return std::chrono::duration<double>(to - from).count();
    }

    /// The seconds since the last frame began.
    double BeginFrame() {
        const WallClock::time_point now = WallClock::now();
        return SecondsBetween(std::exchange(_began, now), now);
    }

    // Displays round their rate down; aiming one higher leaves the waiting to a driver that does wait. A frame that
    // came late is not made up for by hurrying the next ones.
    void AwaitNextFrame(int refreshRate) {
        _due = std::max(_due + std::chrono::nanoseconds(std::chrono::seconds(1)) / (refreshRate + 1), WallClock::now());
        std::this_thread::sleep_until(_due);
    }

private:
    WallClock::time_point _began = WallClock::now(), _due = _began;
};

} // namespace engine
