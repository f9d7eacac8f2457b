#include "engine/window/window.h"

#include <chrono>
#include <thread>
#include <utility>

#include "engine/core/lasting.h"
#include "engine/render/frame_composer.h"
#include "engine/runtime/runtime.h"
#include "engine/window/event_pump.h"
#include "engine/window/graphics_device.h"
#include "engine/window/surface.h"

namespace engine {
namespace {

using WallClock = std::chrono::steady_clock;

/// A signal to quit does not wake a sleeping event queue, so the sleep is broken this often.
constexpr int kLongestSleepMilliseconds = 250;

double SecondsBetween(WallClock::time_point from, WallClock::time_point to) {
    return std::chrono::duration<double>(to - from).count();
}

/// Holds frames to the display's rate where the driver does not wait for the display.
class Pace {
public:
    /// The seconds since the last frame began.
    double BeginFrame() {
        const WallClock::time_point now = WallClock::now();
        return SecondsBetween(std::exchange(_began, now), now);
    }

    // Displays round their rate down; aiming one higher leaves the waiting to a driver that does wait.
    void AwaitNextFrame(int refreshRate) {
        _due = std::max(_due + std::chrono::nanoseconds(std::chrono::seconds(1)) / (refreshRate + 1), WallClock::now());
        std::this_thread::sleep_until(_due);
    }

private:
    WallClock::time_point _began = WallClock::now(), _due = _began;
};

struct Output {
    Output() = default;
    explicit Output(const std::string& title) : surface(title), events(std::in_place, surface.Handle()) {}

    Surface surface;
    /// Only a real window has them.
    std::optional<EventPump> events;
    GraphicsDevice device;
    FrameComposer composer;
    DrawStatistics statistics;
};

std::optional<Output>& Opened() { return Lasting<std::optional<Output>>(); }

Output& TheOutput() { return Opened() ? *Opened() : Opened().emplace(); }

void InDriver(auto&& work) {
    const WallClock::time_point start = WallClock::now();
    work();
    TheOutput().statistics.driverSeconds += SecondsBetween(start, WallClock::now());
}

void RunFrame(const Surface& surface, Pace& pace) {
    Runtime::Step(pace.BeginFrame(), &Window::Draw);
    SDL_GL_SwapWindow(surface.Handle());
    pace.AwaitNextFrame(surface.RefreshRate());
}

} // namespace

void Window::Open(const std::string& title) {
    Opened().emplace(title);
    Texture::readsAhead = true;
}

void Window::Run() {
    EventPump& events = TheOutput().events.value();
    Pace pace;
    for (events.Poll(); !Runtime::IsQuitRequested(); events.Poll()) {
        if (Runtime::IsPaused()) {
            SDL_WaitEventTimeout(nullptr, kLongestSleepMilliseconds);
            pace = {};
        } else {
            RunFrame(TheOutput().surface, pace);
        }
    }
}

void Window::Close() {
    Opened().reset();
    Texture::readsAhead = false;
}

void Window::Draw() {
    Output& output = TheOutput();
    const DrawList& list = output.composer.Compose();
    output.statistics = {.drawCalls = int(list.Batches().size())};
    InDriver([&] { output.events ? output.device.DrawToWindow(list) : output.device.DrawOffscreen(list); });
}

void Window::Finish() {
    if (Opened()) InDriver(GraphicsDevice::Finish);
}

Bitmap Window::Capture() {
    Output& output = TheOutput();
    output.device.DrawOffscreen(output.composer.Compose());
    return output.device.ReadOffscreen();
}

DrawStatistics Window::Statistics() { return Opened() ? Opened()->statistics : DrawStatistics(); }

} // namespace engine
