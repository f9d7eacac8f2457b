/*
 * Runs two fades that keep the current scene: one may show an ad behind the covered screen, the
 * other asks the offers and may lay an offer's scene on top. Both go from Cover to Obscured and,
 * once nothing holds them, to ContinueLoad, which starts LoadAction. That routine waits for
 * background loads and the minimum time, completes, then calls the screen-changed action. In the
 * offers handler, a target_scene that differs from transition_name marks a redirect, which the
 * load routine undoes.
 */
#include "framework/scenes/simulation_transition.h"

#include "engine/core/clock.h"
#include "engine/sound/sound_listener.h"
#include "framework/core/ads_interop.h"
#include "framework/core/analytics_manager.h"
#include "framework/core/coroutine_handler.h"
#include "framework/scenes/loader_log.h"
#include "framework/scenes/scene_loader_base.h"
#include "framework/ui/canvas_constructor.h"

namespace MOX::SceneManagement {

namespace {

constexpr Color kOpaqueBlack{0, 0, 0, 1};

/// After the screen has begun to uncover.
void CallScreenChanged(const Action& screen_changed) {
    if (!screen_changed) return;
    LoaderLog::Info("Simulation call Screen Changed event");
    LoaderLog::Try("On Screen Changed", screen_changed);
}

/// The wait for the background loads, with the indicator when it is to be seen; nothing when none waits.
Routine WaitForWaitingLoadables(bool handle_loadables, bool visible_loading_ui) {
    if (!handle_loadables || !SceneLoaderBase::IsResourcesAreWaiting()) co_return;
    if (visible_loading_ui) ServiceFade::ShowLoadingUI();
    if (std::optional<Routine> wait = SceneLoaderBase::LoadResourcesAction()) co_await std::move(*wait);
}

/// One audio listener is enough: that of the scene below stays.
void SilenceListener(const Ref<Scene>& scene) {
    for (const Ref<SceneObject>& root : scene->Roots())
        if (const Ref<SoundListener> listener = root->GetComponent<SoundListener>()) {
            listener->SetEnabled(false);
            return;
        }
}

} // namespace

SimulationTransitionHandler::SimulationTransitionHandler(Action on_screen_obscured, Action show_ads, float duration,
                                                         FadeType style)
    : TransitionHandler(std::string(SceneLoaderBase::transition_simulation), duration, style),
      show_ads(std::move(show_ads)), screen_changed(std::move(on_screen_obscured)) {
    // These replace the defaults of the base. The setters can still change them until the fade
    // starts on the next frame.
    visible_loading_ui = false;
    fade_color = kOpaqueBlack;
}

void SimulationTransitionHandler::PrepareTransition() {
    LoaderLog::Info("Prepare simulation transition without change scene");
    Cover({this, &SimulationTransitionHandler::Obscured});
}

void SimulationTransitionHandler::Obscured() {
    ScreenObscured();
    if (IsOver()) return; // stopped by a listener of the covered screen
    // With no ad to ask for, or with one already on screen, the load starts at once.
    if (!show_ads || AdsInterop::isFullscreenAdVisible()) return ContinueLoad();
    // Subscribed before the ad is requested, so that a visibility report sent from within show_ads
    // is not missed. If the request fails, the direct call with false removes this subscription
    // and starts the load.
    ContinueLoadWhenAdsGone();
    // An ad that cannot even be asked for must not keep the screen covered.
    if (!MOXDebugExtensions::Try(MOXDebug::SceneLoader, "Show ads", show_ads)) ContinueLoadAfterAdsOfferDone(false);
}

Routine SimulationTransitionHandler::LoadAction() {
    const double start = Clock::RealNow();
    co_await WaitForWaitingLoadables(handle_loadables, visible_loading_ui);
    co_await WaitOutAnimation(start);
    while (!allow_done_transition) co_await NextFrame();
    // Completed first, so the action already finds this transition over.
    Complete();
    CallScreenChanged(screen_changed);
}

SimulationTransitionOffersHandler::SimulationTransitionOffersHandler(const std::string& name, Action on_screen_obscured,
                                                                     float duration, FadeType style)
    : TransitionHandler(name, duration, style), screen_changed(std::move(on_screen_obscured)), transition_name(name) {
    visible_loading_ui = false;
    fade_color = kOpaqueBlack;
}

void SimulationTransitionOffersHandler::PrepareTransition() {
    LoaderLog::Info("Prepare simulation transition without change scene");
    Cover({this, &SimulationTransitionOffersHandler::Obscured});
}

void SimulationTransitionOffersHandler::Obscured() {
    ScreenObscured();
    if (IsOver()) return;
    // An offer that redirects the switch renames this transition's target to its own scene.
    switch (SceneLoaderBase::CheckAllOffers(transition_name, std::string(SceneLoaderBase::transition_simulation))) {
    // This reply alone brings up the offer's scene here. After an ad or a skip the load routine
    // runs directly.
    case OfferReply::ShownNoAds: return LoadOfferScene();
    case OfferReply::ShowWithAds: return ContinueLoadWhenAdsGone();
    case OfferReply::Skipped: return ContinueLoad();
    }
}

void SimulationTransitionOffersHandler::LoadOfferScene() {
    if (visible_loading_ui) ServiceFade::ShowLoadingUI();
    LoaderLog::Info("Load Offer scene: " + target_scene);
    // Keeping the routine in loadAction lets Stop end it, and makes ContinueLoad ignore calls
    // while the offer's scene is loading. Without an operation there is nothing to show, so the
    // transition goes on as if no offer had answered.
    if (auto operation = Stage::LoadAsync(target_scene, LoadMode::Additive))
        loadAction = CoroutineHandler::Start(ShowOfferScene(std::move(operation)));
    else
        ContinueLoad();
}

Routine SimulationTransitionOffersHandler::ShowOfferScene(std::shared_ptr<SceneOperation> operation) {
    // This routine is not started through Load, so it must itself keep the handler alive across
    // its waits.
    const auto self = shared_from_this();
    // The load already runs during this pause, so the two overlap: a pause of 2 seconds and a load
    // of 3 take about 3, not 5.
    if (animation_duration > 0) co_await RealSeconds(animation_duration);
    while (!operation->isDone) co_await NextFrame();
    if (const Ref<Scene> scene = Stage::Find(target_scene)) {
        SilenceListener(scene);
        Stage::SetActive(scene);
    }
    ServiceFade::HideLoadingUI();
    // Cleared, so that the load routine can start once the offer completes.
    loadAction = {};
    // The screen opens without Complete, so the transition still counts as running and waits for
    // CompleteOffer.
    Uncover();
    CanvasConstructor::CreateEventSystemIfNotExist();
}

void SimulationTransitionOffersHandler::CompleteOffer(ISceneOffer& /*sceneOffer*/) {
    LoaderLog::Info("Complete offer");
    // The screen is covered again before the load routine unloads the offer's scene, so the player
    // does not see it vanish.
    Cover({this, &SimulationTransitionOffersHandler::ContinueLoad});
}

Routine SimulationTransitionOffersHandler::LoadAction() {
    const double start = Clock::RealNow();
    // The names differ only after a redirect. The offer's scene may not be loaded, for instance
    // after an ad or a failed load; then there is nothing to unload and just the name is restored.
    if (target_scene != transition_name) {
        const Ref<Scene> offerScene = Stage::Find(target_scene);
        if (const auto unload = offerScene ? Stage::UnloadAsync(offerScene) : nullptr)
            while (!unload->isDone) co_await NextFrame();
        target_scene = transition_name;
    }
    co_await WaitForWaitingLoadables(handle_loadables, visible_loading_ui);
    co_await WaitOutAnimation(start);
    while (!allow_done_transition) co_await NextFrame();
    AnalyticsManager::Log(AnalyticsEvents::LogScreen, transition_name);
    Complete();
    CallScreenChanged(screen_changed);
}

} // namespace MOX::SceneManagement
