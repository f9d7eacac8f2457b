#pragma once

#include <memory>
#include <string>

#include "device/ads_sdk.h"
#include "engine/core/math.h"
#include "framework/core/ads_interop.h"
#include "framework/core/safe_event.h"

namespace MOX::ADS::Core {
class BaseBannerLifecycle;
} // namespace MOX::ADS::Core

namespace MOX {

using device::ads::AdKind;
using device::ads::BannerPosition;

/// The one way the game shows ads: it drives the mediation service, owns the banner view, and keeps the shared ad
/// state in step with what is on screen. Where the banner shows is the installed lifecycle's business.
class AdsManager {
public:
    using MediationManager = std::shared_ptr<device::ads::MediationManager>;

    static inline MediationManager current;
    static inline std::shared_ptr<device::ads::BannerView> bannerView;
    /// The plain lifecycle until a later one takes over.
    static std::shared_ptr<ADS::Core::BaseBannerLifecycle>& bannerLifecycle();
    static inline device::ads::BannerSize bannerSize = device::ads::BannerSize::None;

    static SafeEvent<Handler<bool>>& OnAdsEnabled();
    static SafeEvent<Handler<>>& OnBannerShown();
    static SafeEvent<Handler<>>& OnBannerHidden();
    static SafeEvent<Handler<>>& OnInterstitialShown();
    static SafeEvent<Handler<>>& OnInterstitialClosed();
    static SafeEvent<Handler<>>& OnRewardedShown();
    static SafeEvent<Handler<>>& OnRewardedComplete();
    static SafeEvent<Handler<>>& OnRewardedClosed();

    static bool IsAdsEnabled();
    static bool IsAdsEnabled(AdTypeFlags types);
    static bool IsAdReady(AdKind kind);
    static std::string GetInfoLastActiveAd(AdKind kind);
    static bool GetBannerVisible();
    static BannerPosition GetAdPos();
    static engine::Vec2 GetBannerSizeInPX();
    /// Whether any full-screen ad is on screen.
    static bool IsDisplayedRewardedVideo();

    // Each holds until the end of the scene.
    static void ShowSmallBanner();
    static void HideSmallBanner();
    static void SetBannerPosition(BannerPosition position);
    static void RefreshSmallBannerForCurrentScene();

    /// Whoever waits for the interstitial to close is let go in the next frame when none shows.
    static void ShowInterstitial();
    static bool ShowRewardedVideoAd();
    /// `successful` runs once the video was watched to its end; `fail` when it closes before, or does not show.
    /// The two flags are accepted and not read.
    static bool TryShowRewardedVideoAd(Action successful, Action fail, bool successOnDisabled = false,
                                       bool not_used = true);
    static void ResetLastInterstitialTime();

    /// True when the ad shows, or another full-screen ad is already on screen.
    static bool ShowInternal(AdKind kind, const MediationManager& manager);
    static void SetBannerActiveInternal(bool active);

    /// A start-up hook, once the first scene is there.
    static void AwakeManager();
    static void CreateManager();

private:
    static void CallbackSaveImpression(const device::ads::AdMetaData& data);
    static void CallbackBannerImpression(const device::ads::AdMetaData& data);
    static void CallbackBannerFail(device::ads::AdError error);
    static void CallbackInterstitialClosed();
    static void CallbackInterstitialFail(const std::string& error);
    static void CallbackRewardCompleted();
    static void CallbackRewardFail(const std::string& error);
    static void CallbackRewardClosed();
    static void CallEnabledAdsChanged(AdTypeFlags flags);
    static void CallMuteSoundsChanged(bool mute);
};

} // namespace MOX
