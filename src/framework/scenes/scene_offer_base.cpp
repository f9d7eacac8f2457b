/*
 * Decides whether an offer may redirect a scene switch, and sets the display's sleep timeout as
 * switches pass by. In the base offer, TryShow first refuses by scene names and elapsed time, then
 * lets OnShow decide; a reply other than Skipped makes the offer's scene the loader's target.
 * OnComplete restarts the delay that the next TryShow measures. The sleepless offer answers
 * Skipped to each switch, so it changes the timeout without redirecting.
 */
#include "framework/scenes/scene_offer_base.h"

#include "device/device.h"
#include "engine/core/clock.h"
#include "engine/core/screen.h"
#include "engine/net/network.h"
#include "framework/scenes/loader_log.h"
#include "framework/scenes/scene_loader_base.h"

namespace MOX::SceneManagement {

// The list is tested first, so an offer without scenes does not reach the scene lookup, which can
// log an error.
bool SceneOfferBase::IsEmpty() { return IsInvalidScenesList(ScenesList()) || IsInvalidOfferScene(OfferScene()); }

bool SceneOfferBase::IsInvalidOfferScene(const std::string& scene_name) const {
    if (scene_name.empty() || scene_name == SceneLoaderBase::none_scene) return true;
    if (Stage::Exists(scene_name)) return false;
    if (device::Device::IsEditor())
        LoaderLog::Error(fmt::format("{}: scene {} in build not found and offer logic is disabled.",
                                     ShortTypeName(typeid(*this)), OfferScene()));
    return true;
}

bool SceneOfferBase::CanBeShown(const std::string& current_scene) {
    return Network::IsReachable() && ScenesList().contains(current_scene);
}

bool SceneOfferBase::IsDelayShowPassed(const std::string& current_scene) const {
    // The comparison is strict: after a completion at 100 with the default interval of 65, a show
    // at 165 is refused.
    return Clock::Now() > last_show_time + Interval(current_scene);
}

OfferReply SceneOfferBase::TryShow(const std::string& current_scene, const std::string& target_scene) {
    if (target_scene == OfferScene()) {
        LoaderLog::Error(
            fmt::format("You can't call transition to {}! You must configure offer handler in CustomSettings scripts.",
                        target_scene));
        return OfferReply::Skipped;
    }
    if (current_scene == OfferScene() || (!allowOnSameScene && current_scene == target_scene) ||
        !IsDelayShowPassed(current_scene))
        return OfferReply::Skipped;
    const OfferReply reply = OnShow(current_scene);
    if (reply != OfferReply::Skipped) SceneLoaderBase::SetTargetScene(OfferScene());
    return reply;
}

void SceneOfferBase::OnComplete() {
    last_show_time = Clock::Now();
    SceneOfferExtension::CompleteOffer(*this);
    OnClose();
}

std::string SceneOfferBase::target_scene() { return SceneLoaderBase::GetTargetSceneName(); }

void SleeplessSceneBaseOffer::SetSleepTimeout(bool neverSleep) {
    constexpr int kSecondsAwake = 60;
    Screen::sleepTimeout = neverSleep ? Screen::kNeverSleep : kSecondsAwake;
}

bool SleeplessSceneBaseOffer::IsEmpty() {
    // An offer that is awake everywhere sets the timeout during this check and then reports itself
    // empty, whatever its list holds.
    if (!IsNeverSleepScreen()) return ScenesList().empty();
    SetSleepTimeout(true);
    return true;
}

bool SleeplessSceneBaseOffer::IsValid() {
    if (!ScenesList().empty()) return true;
    SetSleepTimeout(false);
    return false;
}

OfferReply SleeplessSceneBaseOffer::TryShow(const std::string& current_scene, const std::string& target_scene) {
    if (target_scene != current_scene) SetSleepTimeout(IsNotSleep(target_scene));
    return OfferReply::Skipped;
}

} // namespace MOX::SceneManagement
