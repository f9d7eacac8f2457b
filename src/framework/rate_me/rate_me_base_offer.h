#pragma once

#include "framework/scenes/scene_offer_base.h"

namespace RateMePlugin {

/// Leads a switch through the rate-me scene, which holds the dialogue, and lets it go on once the dialogue closes.
/// A game's own offer names the scenes after which it asks, its scene and its interval.
class RataMeBaseOffer : public MOX::SceneManagement::SceneOfferBase {
public:
    RataMeBaseOffer() { allowOnSameScene = true; }

    int priority() const override { return 50; }
    bool type() const override { return true; }
    /// Always, where there is no store to rate in.
    bool IsEmpty() override;
    using SceneOfferBase::CanBeShown;
    bool CanBeShown(const std::string& current_scene) override;
    bool CanBeShown(const std::string& current_scene, const std::string& /*target_scene*/) override {
        return CanBeShown(current_scene);
    }

    /// Appends its line to the testers' build information.
    static void AddRateMeInfoToHiddenMenu(std::string& builder);
    /// Makes the module's contribution known to the testers' menu.
    static void Register();

    [[deprecated("Override CanBeShown.")]] virtual bool ExtraConditions(const std::string& /*current_scene*/,
                                                                        const std::string& /*target_scene*/) {
        return true;
    }
    [[deprecated("Override OnShow.")]] virtual void OnShowDialog(const std::string& /*current_scene*/,
                                                                 const std::string& /*target_scene*/) {}
    [[deprecated("Override CanBeShown.")]] virtual bool IsCanBeShown(const std::string& /*current_scene*/) {
        return true;
    }

protected:
    MOX::OfferReply OnShow(const std::string& current_scene) override;

private:
    void OnDialogueClosed(bool positive);
};

} // namespace RateMePlugin
