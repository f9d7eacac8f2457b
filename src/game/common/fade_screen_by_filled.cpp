/*
 * Runs a fill cover that starts when a ready interstitial allows it and empties after the next
 * scene arrives. A request passes the checks in FadeAction, which sets the target and duration and
 * starts the fill routine. The same request raises isNeededHide, and the scene change reads that
 * flag to schedule the emptying. Both directions share one routine and one set of fields, so a new
 * fill replaces a running one.
 */
#include "game/common/fade_screen_by_filled.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/scene/stage.h"
#include "framework/core/delayed_call_handler.h"

namespace MOX {

namespace {
/// The next scene is given this long, in real seconds, before the cover empties.
constexpr float kUncoverAfter = 1, kUncoverFor = 1;
} // namespace

float FadeScreenByFilled::CalcMultiplier(float current, float target, float duration) {
    return duration == 0 ? 0 : std::abs(target - current) / duration;
}

void FadeScreenByFilled::WhenCreated() {
    // A later copy leaves here before it subscribes, so one object alone answers scene changes.
    if (instance) return;
    instance = this;
    Stage::KeepAcrossLoads(Self());
    if (!image) image = GetComponent<Image>();
    if (!canvas && image) canvas = image->Self()->Parent();
    if (canvas) canvas->SetActive(false);
    SceneLoader::OnSceneLoaded() += Handler<Scenes, Scenes>(this, &FadeScreenByFilled::SceneLoaded);
    isFirstRun = true;
}

void FadeScreenByFilled::FadeAction(float fill_target, float fill_duration) {
    const bool active = canvas && canvas->IsActive();
    Log::Info(fmt::format("{}   {}", fill_target, fill_duration));
    Log::Info(fmt::format("{}   {}", active ? "True" : "False", fill_duration));
    // The first call uses up the flag and ends here, whatever its target and whether or not an ad
    // is ready.
    if (std::exchange(isFirstRun, false)) return;
    // A canvas still active means that a cover is up or moving; filling again would restart it
    // from empty.
    if (fill_target >= 1 && active) return;
    const auto manager = device::ads::ManagerBuilder::Default();
    if (!manager || !manager->IsReadyAd(AdKind::Interstitial) || !CanBeShowInter()) return;
    isNeededHide = true;
    target = fill_target;
    duration = fill_duration;
    if (canvas) canvas->SetActive(true);
    if (image) image->SetFillAmount(1 - target);
    StartFill();
}

bool FadeScreenByFilled::CanBeShowInter() const {
    return std::ranges::find(notAllowScenes, SceneLoader::GetCurrentScene()) == notAllowScenes.end();
}

void FadeScreenByFilled::SceneLoaded(Scenes /*from*/, Scenes /*to*/) {
    Log::Info(isNeededHide ? "True" : "False");
    if (!isNeededHide) return;
    if (canvas) canvas->SetActive(true);
    const Ref<FadeScreenByFilled> self = this;
    DelayedCallHandler::DelayedCall(Action(this,
                                           [self] {
                                               self->isNeededHide = false;
                                               self->target = 0;
                                               self->duration = kUncoverFor;
                                               if (self->image) self->image->SetFillAmount(1);
                                               self->StartFill();
                                           }),
                                    kUncoverAfter);
}

// Not a routine of its own object: the cover also runs while its canvas is switched off.
void FadeScreenByFilled::StartFill() {
    Routines::Stop(this, "fill");
    Routines::Start(Ref<FadeScreenByFilled>(this), Fill(), "fill");
}

Routine FadeScreenByFilled::Fill() {
    if (!image) co_return;
    // Starts from the opposite end: target 1 begins at 0, target 0 begins at 1.
    image->SetFillAmount(1 - target);
    target = std::clamp(target, 0.0f, 1.0f);
    if (duration <= 0) {
        image->SetFillAmount(target);
    } else {
        // The speed is fixed before the loop: a distance of 1 over 2 seconds gives 0.5 a second.
        const float speed = std::abs(target - image->FillAmount()) / duration;
        while (image && image->FillAmount() != target) {
            const float step = Clock::RealDelta() * speed;
            const float fill = image->FillAmount();
            // The last step lands exactly on the target, which the loop's inequality test needs:
            // at 0.9 with a step of 0.25, the fill becomes 1, not 1.15.
            image->SetFillAmount(std::abs(target - fill) <= step ? target : fill + (target > fill ? step : -step));
            co_await NextFrame();
        }
    }
    // Only an emptied cover is switched off; a full one stays up until the next scene.
    if (target == 0 && canvas) canvas->SetActive(false);
}

} // namespace MOX
