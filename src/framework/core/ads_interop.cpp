/*
 * Keeps the ad settings that the ads layer and the framework share in one State, reached through
 * Shared(). InitAndGetAd sets the limits and applies the remembered choice; later writes go
 * through enabledAds, which bounds the value, stores it and raises the event. Mute, fullscreen and
 * audience flags live beside it for the session and are not stored here.
 */
#include "framework/core/ads_interop.h"

#include "engine/core/lasting.h"
#include "engine/storage/settings_store.h"
#include "framework/core/editor_bridge.h"
#include "framework/core/next_frame_call.h"

namespace MOX::ADS::Core {
namespace {

/// The enabled types, or 0 for the minimum alone.
constexpr std::string_view kStoredTypes = "typesadsavailable";

struct State {
    // Runs before the ads layer has set limits, so it works with Everything and None: a stored 0
    // leaves the flags at None until InitAndGetAd.
    State() { enabledAdsFlags = Bounded(Choice()); }

    // The minimum is added first and the supported set cuts last, so an unsupported minimum is
    // dropped. With minimum 1 and supported 3, a request for 4 becomes (4 | 1) & 3 = 1.
    AdTypeFlags Bounded(AdTypeFlags types) const { return (types | minimumAds) & supportedAds; }

    AdTypeFlags Choice() const {
        if (SettingsStore::Has(kStoredTypes))
            return SettingsStore::GetInt(kStoredTypes) > 0 ? supportedAds : minimumAds;
        return enabledAdsFlags != AdTypeFlags::None ? enabledAdsFlags : supportedAds;
    }

    AdTypeFlags supportedAds = AdTypeFlags::Everything;
    AdTypeFlags minimumAds = AdTypeFlags::None, enabledAdsFlags = AdTypeFlags::None;
    bool muteSoundsField = false, fullscreenAdVisibleField = false, children_audience = false;
    SafeEvent<Handler<AdTypeFlags>> enabledAdsChange;
    SafeEvent<Handler<bool>> mutedSoundsChange, fullscreenAdVisibilityChanged;
};

State& Shared() { return Lasting<State>(); }

} // namespace

AdTypeFlags AdsInterop::InitAndGetAd(AdTypeFlags supportedAds, AdTypeFlags minimumAds) {
    State& state = Shared();
    state.supportedAds = supportedAds;
    state.minimumAds = minimumAds;
    const AdTypeFlags choice = state.Choice();
    // From None the flags are filled in without storing or raising the event. With a stored 0,
    // minimum 1 and supported 7, this sets and returns 1.
    if (state.enabledAdsFlags == AdTypeFlags::None) return state.enabledAdsFlags = state.Bounded(choice);
    enabledAds(choice);
    return choice;
}

AdTypeFlags AdsInterop::supportedAds() { return Shared().supportedAds; }

AdTypeFlags AdsInterop::minimumAds() { return Shared().minimumAds; }

AdTypeFlags AdsInterop::enabledAds() { return Shared().enabledAdsFlags; }

void AdsInterop::enabledAds(AdTypeFlags value) {
    State& state = Shared();
    value = state.Bounded(value);
    // The new value is in place before the event, so a handler that reads enabledAds() sees it,
    // and one that writes the same value again returns here.
    if (std::exchange(state.enabledAdsFlags, value) == value) return;
    SettingsStore::SetInt(kStoredTypes, value == state.minimumAds ? 0 : int(value));
    NextFrameCall::SavePrefs();
    state.enabledAdsChange.Invoke(value);
}

bool AdsInterop::AllowAdditionalAd() {
    if (enabledAds() == AdTypeFlags::None || enabledAds() == minimumAds()) return false;
    return EditorBridge::isEditor() || device::Device::IsMobile();
}

bool AdsInterop::muteSounds() { return Shared().muteSoundsField; }

void AdsInterop::muteSounds(bool value) {
    if (std::exchange(Shared().muteSoundsField, value) != value) OnMuteSoundsChanged().Invoke(value);
}

bool AdsInterop::isFullscreenAdVisible() { return Shared().fullscreenAdVisibleField; }

void AdsInterop::isFullscreenAdVisible(bool value) {
    Shared().fullscreenAdVisibleField = value;
    OnFullscreenAdVisibilityChanged().Invoke(value);
}

bool AdsInterop::isChildrenAudience() { return Shared().children_audience; }

void AdsInterop::isChildrenAudience(bool value) { Shared().children_audience = value; }

SafeEvent<Handler<AdTypeFlags>>& AdsInterop::OnEnabledAdsChanged() { return Shared().enabledAdsChange; }

SafeEvent<Handler<bool>>& AdsInterop::OnMuteSoundsChanged() { return Shared().mutedSoundsChange; }

SafeEvent<Handler<bool>>& AdsInterop::OnFullscreenAdVisibilityChanged() {
    return Shared().fullscreenAdVisibilityChanged;
}

} // namespace MOX::ADS::Core
