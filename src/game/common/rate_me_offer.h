#pragma once

#include "framework/core/enums.h"
#include "framework/rate_me/rate_me_base_offer.h"
#include "game/common/scene_loader.h"

namespace RateMePlugin {

/// The game asks to be rated when a client has been seen out into a street: first on the third street of a run,
/// then now and then.
class RateMeOffer : public RataMeBaseOffer {
public:
    /// Street scenes shown in this run: 0 at the start of every run, never stored; each street adds one as it begins.
    static inline int rateUsCounter = 0;
    /// The first count at which it may ask.
    static constexpr int rate_us_interval = 3;
    static constexpr float interval_seconds = 180;

    MOX::SceneNames ScenesList() const override { return rate_me_after_end; }
    std::string OfferScene() const override { return MOX::Utils::EnumText(MOX::Scenes::RateMeScene); }
    float Interval(const std::string& /*current_scene*/) const override { return interval_seconds; }
    using RataMeBaseOffer::CanBeShown;
    bool CanBeShown(const std::string& current_scene) override;
    /// On the third street, and on every even one after it.
    static bool IsCountToAsk(int count);

private:
    MOX::SceneNames rate_me_after_end{MOX::Utils::EnumText(MOX::Scenes::OutInStreet),
                                      MOX::Utils::EnumText(MOX::Scenes::OutInStreet2)};
};

} // namespace RateMePlugin

namespace game {

using RateMePlugin::RateMeOffer;

} // namespace game
