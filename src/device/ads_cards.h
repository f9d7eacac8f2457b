#pragma once

#include "engine/scene/component.h"
#include "engine/ui/image.h"

namespace device::ads {

/// Draws the stand-in's ads above the game: the banner strip where the banner view is, and the full-screen cards
/// with their close buttons. It only shows what the stand-in says; its close buttons are the ones a child taps.
class AdCards : public engine::Component {
public:
    engine::Ref<engine::SceneObject> banner, interstitial, rewarded;
    engine::Ref<engine::SceneObject> interstitialClose, rewardedClose;
    /// Fills from the left as the video plays.
    engine::Ref<engine::Image> progress;
    /// Hop about while their card is up.
    engine::Ref<engine::SceneObject> bannerActor, cardActor, videoActor;

    void Describe(engine::Fields& fields) override;
    void Update() override;

    void Close();

private:
    static void Hop(const engine::Ref<engine::SceneObject>& actor, float seconds, float height);

    engine::Vec3 _bannerActorAt{0}, _cardActorAt{0}, _videoActorAt{0};
    bool _placed = false;
};

} // namespace device::ads
