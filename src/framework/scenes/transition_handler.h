#pragma once

#include <memory>
#include <string>

#include "engine/core/handler.h"
#include "engine/core/math.h"
#include "engine/core/routine.h"
#include "framework/scenes/scene_offer.h"
#include "framework/ui/service_fade.h"

namespace MOX::SceneManagement {

/// Carries out one switch: covers the screen, asks the offers, loads, uncovers. It starts on the frame after it was
/// accepted, so whoever asked for the switch may still adjust it. It is used once.
class TransitionHandler : public Tracked, public std::enable_shared_from_this<TransitionHandler> {
public:
    std::string target_scene;

    TransitionHandler& VisibleLoading(bool visible);
    /// Whether it waits for the background loads.
    TransitionHandler& HandleILoadable(bool handle_all_resources);
    /// For the alpha fade. Transparent black is the layer's own colour.
    TransitionHandler& FadeColor(Color color);
    /// The least real time that the loading screen stays.
    TransitionHandler& AnimationDuration(float duration);
    TransitionHandler& FadeInDuration(float in_fade);
    TransitionHandler& FadeOutDuration(float out_fade);
    TransitionHandler& AllowScreenObscuredEvent(bool allow);
    /// While false, the loaded scene stays out of sight and the switch does not complete.
    virtual TransitionHandler& AllowSceneActivation(bool allow);
    TransitionHandler& AllowSceneActivation() { return AllowSceneActivation(true); }
    bool IsSceneActivationAllowed() const { return allow_done_transition; }

    /// An offer that redirected this transition has ended while it still runs.
    virtual void CompleteOffer(ISceneOffer& /*sceneOffer*/) {}
    /// Ends the running transition wherever it is, and uncovers the screen at once.
    static void Stop();

    /// For the loader. A valid handler queues its own start.
    bool IsValid();

protected:
    TransitionHandler(std::string scene, float duration, FadeType style);

    /// Starts to cover the screen.
    virtual void PrepareTransition() = 0;
    virtual Routine LoadAction() = 0;
    /// Starts to uncover the screen, and frees the loader.
    virtual void Complete();

    /// `covered` is not called once the transition has been stopped.
    void Cover(Action covered);
    void Uncover() const;
    void ScreenObscured() const;
    /// Goes on to load, at once or when the ad of an offer has gone.
    OfferReply CheckAllOffers(const std::string& current_scene);
    void ContinueLoad();
    /// Goes on to load once the ads layer reports that no full-screen ad is on screen.
    void ContinueLoadWhenAdsGone();
    void ContinueLoadAfterAdsOfferDone(bool adsVisible);
    /// Whether it has already completed, or been stopped.
    bool IsOver() const { return loadState == loadStateComplete; }

    // Steps of a load routine.
    Routine WaitForLoadables() const;
    Routine WaitOutAnimation(double realStart) const;

    float fade_out_duration, fade_in_duration;
    float animation_duration = 0;
    bool visible_loading_ui = true, handle_loadables = true, allow_screen_obscured_event = true;
    bool allow_done_transition = true;
    Color fade_color = kClear;
    FadeType fade_type;
    RoutineHandle loadAction;

private:
    enum LoadState : std::uint8_t { loadStateAwake, loadStateWaitOfPrepare, loadStatePrepare, loadStateComplete };

    static Routine Load(std::shared_ptr<TransitionHandler> handler);
    void NextFrameInit();
    void Fade(float target, float duration, Action callback) const;

    LoadState loadState = loadStateAwake;
};

} // namespace MOX::SceneManagement
