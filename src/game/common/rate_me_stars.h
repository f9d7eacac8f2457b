#pragma once

#include "engine/render/sprite.h"
#include "framework/rate_me/rate_me_views.h"

namespace RateMePlugin {

/// The game's star: it changes its picture rather than its transparency, and tells when a finger first touches one.
class RateMeStar : public StarScript {
public:
    Ref<Sprite> pressedStarImage, unPressedStarImage;
    bool firstStart = true;

    /// Any star after its first lighting or dimming, that is, once a finger has chosen.
    static SafeEvent<Handler<>>& tapOn();

    void SetActive(bool active) override;
    void Describe(Fields& fields) override;
};

/// Lets a star twinkle until any star is touched.
class RateMeStarAnimatorController : public Component {
public:
    Ref<Animator> anim;

    void StopPlay();
    void StartPlay();

    void Describe(Fields& fields) override;
    void WhenEnabled() override { RateMeStar::tapOn() += {this, &RateMeStarAnimatorController::StopPlay}; }
    void WhenDisabled() override { RateMeStar::tapOn() -= {this, &RateMeStarAnimatorController::StopPlay}; }
};

} // namespace RateMePlugin
