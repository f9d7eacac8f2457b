/*
 * Drives the engine from start to end over one lasting state. `Start` runs the first hooks and
 * tries to load the zero scene; while a holder lives, each `Step` tries again. `Step` fixes the
 * order of a frame: time, loading, input, fixed steps, updates, animation, late updates, drawing
 * and clean-up. Pausing and losing focus reach the components only when the state changes, and
 * `Quit` takes everything down in order.
 */
#include "engine/runtime/runtime.h"

#include "engine/animation/animator.h"
#include "engine/animation/skeleton.h"
#include "engine/animation/tween.h"
#include "engine/assets/asset.h"
#include "engine/core/clock.h"
#include "engine/core/lasting.h"
#include "engine/gui/gui_overlay.h"
#include "engine/input/input.h"
#include "engine/input/pointer_events.h"
#include "engine/input/swipes.h"
#include "engine/net/web_request.h"
#include "engine/physics/physics.h"
#include "engine/render/particle_system.h"
#include "engine/scene/stage.h"
#include "engine/sound/sound_output.h"
#include "engine/storage/settings_store.h"
#include "engine/ui/ui.h"

namespace engine {
namespace {

struct State {
    Event<> beforeFirstScene, afterFirstScene, frameBegins, inputArrives;
    /// The zero scene, until it has been loaded, and what it waits for.
    std::optional<std::string> sceneToStart;
    // Set by a hook of the first phase; it tests false once the holder is gone, which lets the
    // scene load.
    Ref<Tracked> startHolder;
    bool paused = false, focused = true, quitRequested = false;
};

State& TheRuntime() { return Lasting<State>(); }

void LoadFirstSceneUnlessHeld() {
    State& runtime = TheRuntime();
    // Both `Start` and each `Step` come here, so it must do nothing while held or once the scene
    // has been taken.
    if (!runtime.sceneToStart || runtime.startHolder) return;
    // The name is taken out before loading, so the load and the second hooks happen once.
    Stage::Load(*std::exchange(runtime.sceneToStart, std::nullopt));
    // Carries the load on at once, so that the second hooks do not run ahead of it.
    Stage::AdvanceOperations();
    runtime.afterFirstScene();
}

void DeliverInput() {
    Input::BeginFrame();
    // Listeners come before pointers and swipes, so that they can take input before the game does.
    TheRuntime().inputArrives();
    PointerEvents::Deliver();
    Swipes::Deliver();
}

void RunFixedSteps() {
    // The clock decides how many steps are due, so a frame may run none or several. `Smooth`
    // follows once, after the last.
    while (Clock::NextFixedStep()) {
        ComponentSteps::FixedUpdate();
        Physics::Step();
        Routines::ResumeAfterFixedStep();
    }
    Physics::Smooth();
}

void RunUpdates() {
    ComponentSteps::Update();
    ComponentSteps::MakeDelayedCalls();
    Routines::ResumeAfterUpdates();
}

/// Tweens, then animators, then skeletons, then particles.
void Animate() {
    Tweens::Step();
    Animator::AdvanceAll();
    Skeleton::AdvanceAll();
    ParticleSystem::StepAll();
}

} // namespace

void Runtime::AddStartUpHook(StartPhase phase, Action hook) {
    State& runtime = TheRuntime();
    (phase == StartPhase::BeforeFirstScene ? runtime.beforeFirstScene : runtime.afterFirstScene) += std::move(hook);
}

void Runtime::Start(std::string_view zeroScene) {
    Stage::SetZeroScene(std::string(zeroScene));
    // The scene is set only after these hooks, which gives them the chance to call
    // `HoldFirstScene`.
    TheRuntime().beforeFirstScene();
    TheRuntime().sceneToStart = zeroScene;
    LoadFirstSceneUnlessHeld();
}

// There is one holder at a time: a later call replaces the earlier one.
void Runtime::HoldFirstScene(const Ref<Tracked>& holder) { TheRuntime().startHolder = holder; }

void Runtime::Step(double realSeconds, const Action& draw) {
    Clock::Advance(realSeconds);
    TheRuntime().frameBegins();
    SoundOutput::Advance(realSeconds);
    WebRequest::AdvanceAll();
    Stage::AdvanceOperations();
    // Picks up a start that was held, as soon as the holder is gone.
    LoadFirstSceneUnlessHeld();
    Ui::Refresh();
    // Components that came with a scene loaded just above start before any input or update reaches
    // them.
    ComponentSteps::StartNewcomers();
    DeliverInput();
    RunFixedSteps();
    RunUpdates();
    Animate();
    ComponentSteps::LateUpdate();
    // Starts what the updates and animations of this frame have created, before it is drawn.
    ComponentSteps::StartNewcomers();
    GuiOverlay::StepAll();
    // The second refresh takes in what the game changed since the first, so that the drawing shows
    // this frame's state.
    Ui::Refresh();
    SoundOutput::Flush();
    Guard("Drawing", draw);
    Routines::ResumeAtEndOfFrame();
    // Last, so that whatever drawing and the end-of-frame routines still use stays until they are
    // done.
    FinishDestructions();
}

Event<>& Runtime::FrameBegins() { return TheRuntime().frameBegins; }
Event<>& Runtime::InputArrives() { return TheRuntime().inputArrives; }

void Runtime::SetPaused(bool paused) {
    // Stores the new value and compares the old one, so a repeated call does nothing, and
    // components that ask `IsPaused` while being told get the new answer.
    if (std::exchange(TheRuntime().paused, paused) == paused) return;
    if (paused) Input::CancelAll();
    ComponentSteps::Broadcast([&](Component& component) { component.WhenAppPauses(paused); });
    SoundOutput::SetSuspended(paused);
    // A system may end an application in the background without notice, so `Quit` cannot be
    // counted on to save.
    if (paused) SettingsStore::Save();
}

bool Runtime::IsPaused() { return TheRuntime().paused; }

void Runtime::SetFocused(bool focused) {
    if (std::exchange(TheRuntime().focused, focused) == focused) return;
    ComponentSteps::Broadcast([&](Component& component) { component.WhenAppFocusChanges(focused); });
}

void Runtime::RequestQuit() { TheRuntime().quitRequested = true; }

bool Runtime::IsQuitRequested() { return TheRuntime().quitRequested; }

void Runtime::Quit() {
    // Comes first, while the scene, the settings and the sound are still there for the components
    // to use.
    ComponentSteps::Broadcast([](Component& component) { component.WhenAppQuits(); });
    Stage::Clear();
    // Saves after the scene is cleared, so that settings written while its objects go are kept as
    // well.
    SettingsStore::Save();
    SoundOutput::Close();
    WebRequest::AbortAll();
    Routines::Clear();
    Tweens::Clear();
    Asset::DestroyAll();
    // Carries out the destructions that the steps above asked for, since no further frame will.
    FinishDestructions();
}

} // namespace engine
