#pragma once

#include <string_view>

#include "engine/core/event.h"

namespace engine {

enum class StartPhase { BeforeFirstScene, AfterFirstScene };

/// The engine as a whole: its start, its frame and its end. Whoever owns the window, or stands in for it, drives it.
class Runtime {
public:
    /// How the engine introduces itself to testers.
    static constexpr std::string_view kName = "Engine", kVersion = "1.0.0";

    /// Registers the engine's own types and kinds of resource. Comes before all else.
    static void Prepare();
    /// What a hook throws is logged, and the next one runs.
    static void AddStartUpHook(StartPhase phase, Action hook);
    /// Runs the first hooks, loads the zero scene, and runs the second hooks.
    static void Start(std::string_view zeroScene);
    /// For a hook of the first phase: frames run, but the zero scene and the second hooks wait until `holder` is gone.
    static void HoldFirstScene(const Ref<Tracked>& holder);

    /// One frame. `draw` is called at the moment for drawing, if anything is to be drawn.
    static void Step(double realSeconds, const Action& draw = {});
    /// Raised once the clock has moved on, before anything else of a frame.
    static Event<>& FrameBegins();
    /// Raised once the frame's input is in, before anything of the game hears of it, so that what sits above the
    /// game may take a key first.
    static Event<>& InputArrives();

    /// The application goes to the background, or comes back. No frames run in between.
    static void SetPaused(bool paused);
    static bool IsPaused();
    static void SetFocused(bool focused);

    /// Asks whoever drives the frames to stop after this one.
    static void RequestQuit();
    static bool IsQuitRequested();
    /// Tells the components, saves, and destroys everything.
    static void Quit();
};

} // namespace engine
