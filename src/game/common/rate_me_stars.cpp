/*
 * Stars swap their sprite when lit or dimmed and raise one event shared by them all, to which the
 * animator controllers listen while enabled in order to stop their animation.
 */
#include "game/common/rate_me_stars.h"

#include "engine/core/lasting.h"
#include "engine/scene/fields.h"

namespace RateMePlugin {

namespace {

struct StarEvents {
    SafeEvent<Handler<>> tapOn;
};

} // namespace

SafeEvent<Handler<>>& RateMeStar::tapOn() { return Lasting<StarEvents>().tapOn; }

void RateMeStar::SetActive(bool active) {
    if (starImage) {
        if (active) starImage->color = kWhite;
        starImage->sprite = active ? pressedStarImage : unPressedStarImage;
    }
    // A star's first call only sets its starting look, so it stays silent; each later call,
    // lighting or dimming, raises the event.
    if (!firstStart && tapOn()) tapOn().Invoke();
    firstStart = false;
}

void RateMeStar::Describe(Fields& fields) {
    StarScript::Describe(fields);
    fields("pressedStarImage", pressedStarImage)("unPressedStarImage", unPressedStarImage);
}

void RateMeStarAnimatorController::StopPlay() {
    if (!anim) return;
    // Clears the opposite trigger first, so that a Play still pending cannot restart the animation
    // after the stop.
    anim->ResetTrigger("Play");
    anim->SetTrigger("Stop");
}

void RateMeStarAnimatorController::StartPlay() {
    if (!anim) return;
    anim->ResetTrigger("Stop");
    anim->SetTrigger("Play");
}

void RateMeStarAnimatorController::Describe(Fields& fields) {
    fields("anim", anim);
    fields.Method("StopPlay", &RateMeStarAnimatorController::StopPlay);
    fields.Method("StartPlay", &RateMeStarAnimatorController::StartPlay);
}

} // namespace RateMePlugin
