#pragma once

#include "framework/core/safe_event.h"

namespace MOX::ADS::Core {

enum class AdTypeFlags { None = 0, Small = 1, Interstitial = 2, Rewarded = 4, Everything = 7 };

constexpr AdTypeFlags operator|(AdTypeFlags a, AdTypeFlags b) { return AdTypeFlags(int(a) | int(b)); }
constexpr AdTypeFlags operator&(AdTypeFlags a, AdTypeFlags b) { return AdTypeFlags(int(a) & int(b)); }
constexpr AdTypeFlags operator~(AdTypeFlags a) { return AdTypeFlags(~int(a)) & AdTypeFlags::Everything; }

/// What the ads layer and the rest of the framework know of each other. A property is written by passing a value.
class AdsInterop {
public:
    /// Says what the ads layer can show and what is always on; answers with the types to enable.
    static AdTypeFlags InitAndGetAd(AdTypeFlags supportedAds, AdTypeFlags minimumAds);
    static AdTypeFlags supportedAds();
    static AdTypeFlags minimumAds();

    static AdTypeFlags enabledAds();
    /// Kept between the minimum and the supported types, and remembered for the next run.
    static void enabledAds(AdTypeFlags value);
    /// Whether more than the minimum is enabled, on a device that shows ads.
    static bool AllowAdditionalAd();

    static bool muteSounds();
    static void muteSounds(bool value);
    static bool isFullscreenAdVisible();
    /// Raises its event at every write, changed or not.
    static void isFullscreenAdVisible(bool value);
    static bool isChildrenAudience();
    static void isChildrenAudience(bool value);

    static SafeEvent<Handler<AdTypeFlags>>& OnEnabledAdsChanged();
    static SafeEvent<Handler<bool>>& OnMuteSoundsChanged();
    static SafeEvent<Handler<bool>>& OnFullscreenAdVisibilityChanged();
};

} // namespace MOX::ADS::Core

namespace MOX {

using ADS::Core::AdsInterop;
using ADS::Core::AdTypeFlags;

} // namespace MOX
