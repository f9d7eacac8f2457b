#pragma once

#include "framework/scenes/scene_offer.h"

namespace MOX::ADS::Core {

/// Shows an interstitial between two scenes, while the screen is covered. It keeps no pause of its own: the ads
/// service's interstitial interval spaces the ads out.
class InterstitialAdsBaseOffer : public ISceneOffer {
public:
    bool IsEmpty() override { return false; }
    bool IsValid() override { return true; }
    std::string OfferScene() const override { return {}; }
    /// The lowest of all, so that it is asked last.
    int priority() const override { return -300; }
    bool type() const override { return true; }

    /// The scenes that are left without an interstitial.
    SceneNames ScenesList() const override = 0;
    OfferReply TryShow(const std::string& current_scene, const std::string& target_scene) override;
    virtual bool CanBeShown(const std::string& current_scene);
    bool CanBeShown(const std::string& current_scene, const std::string& target_scene) override;
    virtual void OnShow(const std::string& /*current_scene*/) {}
};

} // namespace MOX::ADS::Core
