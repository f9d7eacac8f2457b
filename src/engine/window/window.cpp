/*
 * Keeps one output, a real window or an offscreen context, and draws the composed scenes to it.
 * `Draw`, `Run` and `Capture` reach it through `TheOutput`, which makes an offscreen one when none
 * is open. `Run` alternates between polling events and running a frame, in which `Runtime::Step`
 * is handed `Draw`.
 */
#include "engine/window/window.h"

#include "engine/core/lasting.h"
#include "engine/render/frame_composer.h"
#include "engine/runtime/runtime.h"
#include "engine/window/event_pump.h"
#include "engine/window/graphics_device.h"
#include "engine/window/pace.h"
#include "engine/window/surface.h"

namespace engine {
namespace {

using WallClock = Pace::WallClock;

/// A signal to quit does not wake a sleeping event queue, so the sleep is broken this often.
constexpr int kLongestSleepMilliseconds = 250;

struct Output {
    Output() = default;
    explicit Output(const std::string& title) : surface(title), events(std::in_place, surface.Handle()) {}

    // Stays first: `events` is built from its handle, and the device, destroyed earlier, still has
    // its context then.
    Surface surface;
    /// Only a real window has them.
    std::optional<EventPump> events;
    GraphicsDevice device;
    FrameComposer composer;
    DrawStatistics statistics;
};

std::optional<Output>& Opened() { return Lasting<std::optional<Output>>(); }

Output& TheOutput() { return Opened() ? *Opened() : Opened().emplace(); }

// The time is added after `work`, so `Draw` has to reset the statistics before it calls this.
void InDriver(auto&& work) {
    const WallClock::time_point start = WallClock::now();
    work();
    TheOutput().statistics.driverSeconds += Pace::SecondsBetween(start, WallClock::now());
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
    // Throws `std::bad_optional_access` when the output is offscreen. The reference is held for
    // the whole loop, so no frame may open or close the window.
    EventPump& events = TheOutput().events.value();
    Pace pace;
    for (events.Poll(); !Runtime::IsQuitRequested(); events.Poll()) {
        if (Runtime::IsPaused()) {
            SDL_WaitEventTimeout(nullptr, kLongestSleepMilliseconds);
            // A fresh pace keeps the time spent paused out of the next frame's step.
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
    output.statistics.textureBytes = output.device.TextureBytes();
}

void Window::Finish() {
    // Without an output there is nothing to wait for, and none is made.
    if (Opened()) InDriver(GraphicsDevice::Finish);
}

Bitmap Window::Capture() {
    Output& output = TheOutput();
    // The statistics go on describing the last `Draw`.
    output.device.DrawOffscreen(output.composer.Compose());
    return output.device.ReadOffscreen();
}

DrawStatistics Window::Statistics() { return Opened() ? Opened()->statistics : DrawStatistics(); }

} // namespace engine
