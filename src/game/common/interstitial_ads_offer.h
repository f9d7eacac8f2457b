#pragma once

#include "framework/core/enums.h"
#include "framework/services/interstitial_ads_offer.h"
#include "game/common/scene_loader.h"

namespace MOX::SceneManagement {

/// Interstitials between the game's scenes, except on leaving the menu, the story and the dialogues.
class InterstitialAdsOffer final : public ADS::Core::InterstitialAdsBaseOffer {
public:
    SceneNames ScenesList() const override { return not_allowed_interstitial; }

private:
    SceneNames not_allowed_interstitial = [] {
        SceneNames names;
        for (const Scenes scene :
             {Scenes::None, Scenes::MainMenu, Scenes::RateMeScene, Scenes::HomeADSBox, Scenes::ShowQueueInSalon})
            Utils::Add(names, scene);
        return names;
    }();
};

} // namespace MOX::SceneManagement
