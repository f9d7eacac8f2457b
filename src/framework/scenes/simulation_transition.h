#pragma once

#include "engine/scene/stage.h"
#include "framework/scenes/transition_handler.h"

namespace MOX::SceneManagement {

/// A fade out and in that changes no scene. While the screen is covered it may show an ad; at the end it calls its
/// action.
class SimulationTransitionHandler : public TransitionHandler {
protected:
    friend class SceneLoaderBase;
    SimulationTransitionHandler(Action on_screen_obscured, Action show_ads, float duration, FadeType style);

    void PrepareTransition() override;
    Routine LoadAction() override;

    Action show_ads;
    Action screen_changed;

private:
    void Obscured();
};

/// A fade that changes no scene, but lets the offers act as if the player left the screen it names. An offer that
/// leads to a scene of its own has that scene shown on top of the current one until the offer completes.
class SimulationTransitionOffersHandler : public TransitionHandler {
public:
    void CompleteOffer(ISceneOffer& sceneOffer) override;

protected:
    friend class SceneLoaderBase;
    SimulationTransitionOffersHandler(const std::string& name, Action on_screen_obscured, float duration,
                                      FadeType style);

    void PrepareTransition() override;
    Routine LoadAction() override;

    Action screen_changed;
    /// The simulated screen.
    std::string transition_name;

private:
    void Obscured();
    void LoadOfferScene();
    Routine ShowOfferScene(std::shared_ptr<SceneOperation> operation);
};

} // namespace MOX::SceneManagement
