/*
 * Replaces the current scene with the target. Once the screen is covered, ChangeScene asks the
 * offers, which leads to LoadAction at once or after an ad. That routine waits for the background
 * loads, begins the scene load, reports its progress each frame, and completes when activation is
 * allowed and the target is active.
 */
#include "framework/scenes/transition_handler_main.h"

#include "engine/core/clock.h"
#include "framework/scenes/loader_log.h"
#include "framework/scenes/scene_loader_base.h"
#include "framework/ui/warning_panel.h"

namespace MOX::SceneManagement {

namespace {

constexpr float kFirstProgress = 0.01f;
/// What is shown runs a little ahead of the load, so that the indicator is never empty.
constexpr float kProgressLead = 0.05f;

} // namespace

TransitionHandler& TransitionHandlerMain::AllowSceneActivation(bool allow) {
    // Before the load begins there is no operation; the base keeps the flag and BeginLoad hands it
    // on.
    if (operation) operation->allowActivation = allow;
    return TransitionHandler::AllowSceneActivation(allow);
}

void TransitionHandlerMain::PrepareTransition() {
    LoaderLog::Info(fmt::format("Prepare default transition {}", EnumName(fade_type)));
    Cover({this, &TransitionHandlerMain::ChangeScene});
}

void TransitionHandlerMain::ChangeScene() {
    ScreenObscured();
    CheckAllOffers(SceneLoaderBase::GetCurrentSceneName());
}

Routine TransitionHandlerMain::LoadAction() {
    if (visible_loading_ui) ServiceFade::ShowLoadingUI();
    SceneLoaderBase::ChangeLoadProgress(kFirstProgress);
    const double start = Clock::RealNow();
    co_await WaitForLoadables();
    // On failure the routine ends without completing, so the screen stays covered and the notice
    // appears above the fade.
    if (!BeginLoad()) co_return;
    co_await WaitOutAnimation(start);
    while (!operation->isDone) {
        // A progress of 0.4 is shown as 0.45, and one of 0.97 is capped at 1.
        SceneLoaderBase::ChangeLoadProgress(std::min(operation->progress + kProgressLead, 1.0f));
        co_await NextFrame();
    }
    SceneLoaderBase::ChangeLoadProgress(1);
    while (!allow_done_transition || !SceneLoaderBase::IsSceneActive(target_scene)) co_await NextFrame();
    Complete();
}

bool TransitionHandlerMain::BeginLoad() {
    LoaderLog::Info("Load target scene: " + target_scene);
    // The target itself is renamed, because LoadAction later waits for the scene of that name to
    // become active.
    if (!Stage::Exists(target_scene)) target_scene = SceneLoaderBase::first_scene();
    operation = Stage::LoadAsync(target_scene);
    if (operation) {
        operation->allowActivation = allow_done_transition;
        return true;
    }
    LoaderLog::Error(fmt::format("First scene {} are not found.", target_scene));
    WarningPanel::ShowNoConnection(/*layer_above_fade=*/true, /*isOrderedView=*/true);
    return false;
}

void TransitionHandlerMain::Complete() {
    // A load that a stopped switch left held back would block every later one.
    if (operation) operation->allowActivation = true;
    TransitionHandler::Complete();
}

} // namespace MOX::SceneManagement
