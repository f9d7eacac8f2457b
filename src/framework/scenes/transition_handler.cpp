/*
 * Carries a transition from acceptance to its end in steps: IsValid queues NextFrameInit, the
 * subclass's PrepareTransition covers the screen, the offers may be asked, and ContinueLoad starts
 * the subclass's LoadAction as a coroutine. loadState guards the steps, so a frame, fade or ad
 * callback that arrives after the end goes no further, while loadAction guards against a second
 * load. A normal finish and Stop both go through Complete, which uncovers the screen and tells the
 * loader once.
 */
#include "framework/scenes/transition_handler.h"

#include "engine/core/clock.h"
#include "framework/core/ads_interop.h"
#include "framework/core/coroutine_handler.h"
#include "framework/core/next_frame_call.h"
#include "framework/scenes/loader_log.h"
#include "framework/scenes/scene_loader_base.h"
#include "framework/ui/canvas_constructor.h"

namespace MOX::SceneManagement {

namespace {

// A negative duration asks for the loader's default, while zero is kept: -1 becomes
// transition_duration(), 0 stays 0.
float OrDefault(float duration) { return duration < 0 ? SceneLoaderBase::transition_duration() : duration; }

} // namespace

// Members are initialised in the order of their declaration, so fade_out_duration must stay
// declared ahead of fade_in_duration, which copies it.
TransitionHandler::TransitionHandler(std::string scene, float duration, FadeType style)
    : target_scene(std::move(scene)), fade_out_duration(OrDefault(duration)), fade_in_duration(fade_out_duration),
      fade_type(style) {}

TransitionHandler& TransitionHandler::VisibleLoading(bool visible) {
    visible_loading_ui = visible;
    return *this;
}

TransitionHandler& TransitionHandler::HandleILoadable(bool handle_all_resources) {
    handle_loadables = handle_all_resources;
    return *this;
}

TransitionHandler& TransitionHandler::FadeColor(Color color) {
    fade_color = color;
    return *this;
}

TransitionHandler& TransitionHandler::AnimationDuration(float duration) {
    animation_duration = duration;
    return *this;
}

TransitionHandler& TransitionHandler::FadeInDuration(float in_fade) {
    fade_in_duration = OrDefault(in_fade);
    return *this;
}

TransitionHandler& TransitionHandler::FadeOutDuration(float out_fade) {
    fade_out_duration = OrDefault(out_fade);
    return *this;
}

TransitionHandler& TransitionHandler::AllowScreenObscuredEvent(bool allow) {
    LoaderLog::Info("Set Wait of allowance to complete transition");
    allow_screen_obscured_event = allow;
    return *this;
}

TransitionHandler& TransitionHandler::AllowSceneActivation(bool allow) {
    LoaderLog::Info(fmt::format("Allow scene activation state changed to {}", allow ? "True" : "False"));
    allow_done_transition = allow;
    return *this;
}

bool TransitionHandler::IsValid() {
    if (target_scene.empty() || target_scene == SceneLoaderBase::none_scene) {
        LoaderLog::Error("Switch to Null scene is impossible!");
        return false;
    }
    if (loadAction || loadState == loadStateComplete) {
        LoaderLog::Error("The current transition is considered completed and cannot be reused.");
        return false;
    }
    loadState = loadStateWaitOfPrepare;
    // The captured pointer keeps the handler alive until the next frame. shared_from_this needs a
    // handler that a shared_ptr already owns.
    NextFrameCall::Add([self = shared_from_this()] { self->NextFrameInit(); });
    return true;
}

void TransitionHandler::NextFrameInit() {
    // Two IsValid calls before the first frame queue this twice; the first run moves the state on
    // and the second is dropped. A transition stopped before its first frame also ends here.
    if (loadState != loadStateWaitOfPrepare)
        return LoaderLog::Info("The call init the scene transition, was ignored since init already started.");
    loadState = loadStatePrepare;
    PrepareTransition();
}

void TransitionHandler::Fade(float target, float duration, Action callback) const {
    if (fade_type == FadeType::Standard)
        ServiceFade::FadeScreen(target, duration, std::move(callback), fade_color);
    else
        ServiceFade::FadeScreenFillAmount(target, duration, std::move(callback), visible_loading_ui);
}

void TransitionHandler::Cover(Action covered) {
    // A fade that is cut short still calls back.
    Fade(1, fade_in_duration, [self = shared_from_this(), covered] {
        if (self->loadState != loadStateComplete) covered();
    });
}

void TransitionHandler::Uncover() const { Fade(0, fade_out_duration, nullptr); }

void TransitionHandler::ScreenObscured() const {
    if (allow_screen_obscured_event) SceneLoaderBase::ScreenObscured();
}

OfferReply TransitionHandler::CheckAllOffers(const std::string& current_scene) {
    if (loadState == loadStateComplete) return OfferReply::Skipped; // stopped by a listener of the covered screen
    // Asked before the load starts, so that LoadAction reads the target as an offer may have
    // renamed it.
    const OfferReply reply = SceneLoaderBase::CheckAllOffers(current_scene, target_scene);
    if (reply == OfferReply::ShowWithAds)
        ContinueLoadWhenAdsGone();
    else
        ContinueLoad();
    return reply;
}

void TransitionHandler::ContinueLoadWhenAdsGone() {
    AdsInterop::OnFullscreenAdVisibilityChanged() += {this, &TransitionHandler::ContinueLoadAfterAdsOfferDone};
}

void TransitionHandler::ContinueLoadAfterAdsOfferDone(bool adsVisible) {
    // A report of true means that the ad has appeared, so the wait goes on until a report of
    // false.
    if (adsVisible) return;
    // Unsubscribed before the load goes on, so that a later ad does not call back into this
    // transition.
    AdsInterop::OnFullscreenAdVisibilityChanged() -= {this, &TransitionHandler::ContinueLoadAfterAdsOfferDone};
    LoaderLog::Info("Continue transition after all offers done");
    ContinueLoad();
}

void TransitionHandler::ContinueLoad() {
    if (loadAction || loadState == loadStateComplete)
        return LoaderLog::Info("The call to continue loading the scene, after processing the Scene Offers, was "
                               "ignored since the load already started.");
    LoaderLog::Info("Start load action");
    // The routine's first step may run before Start returns. A Stop within that step finds
    // loadAction still unset, so the handle is stopped afterwards, and this pointer keeps the
    // handler alive for that check.
    const auto self = shared_from_this();
    loadAction = CoroutineHandler::Start(Load(self));
    if (loadState == loadStateComplete) CoroutineHandler::Stop(loadAction); // stopped within its first step
}

// Holds on to the handler, which the loader lets go of before the routine is over.
Routine TransitionHandler::Load(std::shared_ptr<TransitionHandler> handler) { co_await handler->LoadAction(); }

Routine TransitionHandler::WaitForLoadables() const {
    if (!handle_loadables) co_return;
    // Even with no load waiting one frame passes here; with handle_loadables off, none does.
    if (std::optional<Routine> wait = SceneLoaderBase::LoadResourcesAction())
        co_await std::move(*wait);
    else
        co_await NextFrame();
}

Routine TransitionHandler::WaitOutAnimation(double realStart) const {
    // Time already spent since realStart counts: of 2 seconds with 1.5 gone, 0.5 remain; with 3
    // gone the rest is -1 and there is no wait.
    const float rest = animation_duration - float(Clock::RealNow() - realStart);
    if (rest > 0) co_await RealSeconds(rest);
}

void TransitionHandler::Complete() {
    // The exchange lets a single call through, so the fade and the loader's notification are not
    // repeated. The state is set before the loader is told, so whatever runs from there already
    // finds the transition over.
    if (std::exchange(loadState, loadStateComplete) == loadStateComplete) return;
    CanvasConstructor::CreateEventSystemIfNotExist();
    if (visible_loading_ui) ServiceFade::HideLoadingUI();
    Uncover();
    SceneLoaderBase::CompleteTransition();
}

void TransitionHandler::Stop() {
    const auto running = SceneLoaderBase::GetTransitionHandler();
    if (!running) return;
    LoaderLog::Info("Stop transition action");
    // The routine is stopped before completing, so that it cannot carry on loading afterwards.
    // Complete is virtual, so a subclass's own ending runs too, and the zero duration makes its
    // fade immediate.
    CoroutineHandler::Stop(running->loadAction);
    running->FadeOutDuration(0).Complete();
}

} // namespace MOX::SceneManagement
