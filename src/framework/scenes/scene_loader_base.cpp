/*
 * Holds the one running transition, and lets a new one in only when there is none. The switch
 * methods build a handler and pass it to ApplyTransition(), which stores it; from then on the
 * target is read from and changed on that handler, until CompleteTransition() clears it. The same
 * state carries the events that tell others when the screen is covered and how far the loading has
 * come.
 */
#include "framework/scenes/scene_loader_base.h"

#include "device/device.h"
#include "engine/core/lasting.h"
#include "engine/core/strings.h"
#include "framework/core/ads_interop.h"
#include "framework/core/awake_static.h"
#include "framework/core/coroutine_handler.h"
#include "framework/scenes/loader_log.h"
#include "framework/scenes/simulation_transition.h"
#include "framework/scenes/transition_handler_main.h"
#include "framework/scenes/transition_via_empty.h"
#include "framework/ui/canvas_constructor.h"

namespace MOX::SceneManagement {

using Transition = SceneLoaderBase::Transition;

namespace {

struct State {
    Transition transition_handler;
    SafeEvent<Action> screenObscured;
    Event<float> loadProgressChange;
};

State& TheLoader() { return Lasting<State>(); }

void LogTransition(std::string_view step, const TransitionHandler& handler) {
    LoaderLog::Info(fmt::format("{} {}: {}", step, ShortTypeName(typeid(handler)), handler.target_scene));
}

// By the end of the frame every other hook has put its loads on the wait list.
Routine LeaveZeroScene() {
    co_await EndOfFrame();
    SceneLoaderBase::SwithToFirstScene();
}

} // namespace

// A start in the zero scene goes on to the first scene. A start in another one stays there, and in
// the editor gets an event system if it has none.
void SceneLoaderBase::StaticAwake() {
    AwakeStatic::Done(typeid(SceneLoaderBase));
    if (GetCurrentSceneName() == zero_scene)
        CoroutineHandler::Start(LeaveZeroScene());
    else if (device::Device::IsEditor())
        CanvasConstructor::CreateEventSystemIfNotExist();
}

Transition SceneLoaderBase::SwitchToScene(const std::string& target_scene, float fade_duration, LoadMode) {
    // GetFadeType() comes before the transition is applied, as for children it also stores the
    // priority that CheckAllOffers() compares with later.
    return ApplyTransition(Transition(new TransitionHandlerMain(target_scene, fade_duration, GetFadeType())));
}

Transition SceneLoaderBase::SwitchToScene(const std::string& target_scene, TransitionMethod transition_type,
                                          float fade_duration, LoadMode) {
    // Default is resolved first, so a None from the settings counts as well: with None a
    // fade_duration of 0.5 becomes 0, with another method it is passed on unchanged.
    if (transition_type == TransitionMethod::Default) transition_type = MOXSettings::settings().transition_method;
    return SwitchToScene(target_scene, transition_type == TransitionMethod::None ? 0 : fade_duration);
}

Transition SceneLoaderBase::SwithToFirstScene() { return SwitchToScene(first_scene()); }

Transition SceneLoaderBase::SwitchViaEmpty(const std::string& target_scene) {
    return ApplyTransition(Transition(new TransitionViaEmpty(target_scene)));
}

Transition SceneLoaderBase::SimulateTransition(Action on_screen_obscured, Action show_ads, float override_duration) {
    // For children the radial fade announces the ad.
    const FadeType style = show_ads && AdsInterop::isChildrenAudience() ? FadeType::FillAmount : FadeType::Standard;
    // The style is settled before this, because show_ads is moved from here and could no longer be
    // tested.
    return ApplyTransition(Transition(
        new SimulationTransitionHandler(std::move(on_screen_obscured), std::move(show_ads), override_duration, style)));
}

Transition SceneLoaderBase::SimulateTransition(const std::string& name, Action on_screen_obscured,
                                               float override_duration) {
    const FadeType style = GetFadeType();
    return ApplyTransition(Transition(
        new SimulationTransitionOffersHandler(name, std::move(on_screen_obscured), override_duration, style)));
}

// The result need not be the handler passed in: while a switch to "A" runs, a request for "B" is
// logged as an error and answered with the handler for "A". With no switch running, a null or
// invalid handler changes nothing and the answer is null.
Transition SceneLoaderBase::ApplyTransition(const Transition& handler) {
    if (IsLoadingLevel()) {
        LoaderLog::Error("There is still a transition to the scene, so the next transition is impossible!");
    } else if (handler && handler->IsValid()) {
        TheLoader().transition_handler = handler;
        LogTransition("Apply", *handler);
    }
    return GetTransitionHandler();
}

bool SceneLoaderBase::IsLoadingLevel() { return TheLoader().transition_handler != nullptr; }

Transition SceneLoaderBase::GetTransitionHandler() { return TheLoader().transition_handler; }

void SceneLoaderBase::CompleteTransition() {
    // The state is cleared before the log is written, and the local pointer keeps the handler
    // alive until then. A second call finds null and does nothing.
    if (const Transition handler = std::exchange(TheLoader().transition_handler, nullptr))
        LogTransition("Complete", *handler);
}

void SceneLoaderBase::SetTargetScene(const std::string& scene) {
    if (IsLoadingLevel())
        GetTransitionHandler()->target_scene = scene;
    else
        LoaderLog::Error("You can set the target scene only when switching the scene transition.");
}

std::string SceneLoaderBase::GetTargetSceneName() {
    // Because of the fallback, a name from here does not show that a switch is running;
    // IsLoadingLevel() does.
    return IsLoadingLevel() ? GetTransitionHandler()->target_scene : GetCurrentSceneName();
}

std::string SceneLoaderBase::first_scene() { return MOXSettings::settings().first_scene_name; }

float SceneLoaderBase::transition_duration() { return MOXSettings::settings().transition_duration; }

std::string SceneLoaderBase::GetCurrentSceneName() { return Stage::Active()->Name(); }

bool SceneLoaderBase::IsSceneActive(std::string_view scene_name) {
    // With a scene "InitScene" at build index 0, both "initscene" and "none" match; at index 3
    // only the scene's own name does.
    const SceneInfo& active = Stage::Active()->Info();
    return EqualsIgnoreCase(active.name, scene_name) ||
           (active.buildIndex == 0 && EqualsIgnoreCase(scene_name, none_scene));
}

SafeEvent<Action>& SceneLoaderBase::OnScreenObscured() { return TheLoader().screenObscured; }

void SceneLoaderBase::ScreenObscured() {
    LoaderLog::Info("Call Screen Obscured event");
    OnScreenObscured().Invoke();
}

Event<float>& SceneLoaderBase::OnLoadProgressChange() { return TheLoader().loadProgressChange; }

void SceneLoaderBase::ChangeLoadProgress(float percent) {
    // A follower that throws is reported here, so a failing widget does not break off the load
    // that announces its progress.
    LoaderLog::Try("OnLoadProgressChange", [&] { OnLoadProgressChange().RaiseUnguarded(percent); });
}

} // namespace MOX::SceneManagement
