#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/math.h"

namespace device::ads {

// The ads mediation service as the game's ads layer uses it. On a phone the vendor's library answers; here a
// stand-in draws friendly cards of its own, loads them for a while, and fails without a network. The stand-in
// delivers every callback on the main thread, during a frame.

enum class AdKind { Banner = 0, Interstitial = 1, Rewarded = 2 };

enum class BannerPosition {
    TopCenter = 0,
    TopLeft = 1,
    TopRight = 2,
    BottomCenter = 3,
    BottomLeft = 4,
    BottomRight = 5,
    MiddleCenter = 6,
    MiddleLeft = 7,
    MiddleRight = 8,
    Undefined = 9,
};

/// Whom the ads are chosen for.
enum class Audience { Mixed, Children, NotChildren };
enum class UserConsent { Undefined, Accepted, Denied };
/// Why a banner could not be shown.
enum class AdError { NoConnection, NoFill, Internal };

/// 0 means none chosen.
enum class BannerSize { None = 0, Standard = 1, Large = 2 };

/// The bits of `AdTypeFlags`: banner 1, interstitial 2, rewarded 4.
using AdFormats = int;

struct AdMetaData {
    AdKind type = AdKind::Banner;
    std::string network;
    /// Empty when the network gives none.
    std::string creativeIdentifier;
};

/// An operation that this platform does not offer.
class UnsupportedOperation : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The service's own settings.
class AdsSettings {
public:
    static float interstitialInterval();
    static void interstitialInterval(float seconds);
    /// The pause between two interstitials counts from now.
    static void RestartInterstitialInterval();
    static float bannerRefreshInterval();
    static bool muteAdSounds();
    static void muteAdSounds(bool mute);
    static bool allowInterstitialAdsWhenVideoCostAreLower();
    static void allowInterstitialAdsWhenVideoCostAreLower(bool allow);
    /// The service's own logging of what it does, for testers.
    static bool debugMode();
    static void debugMode(bool on);
    static Audience taggedAudience();
    static UserConsent userConsent();
};

/// The one banner: a strip at one of the nine places.
class BannerView {
public:
    virtual ~BannerView() = default;

    virtual bool isReady() const = 0;
    virtual BannerPosition position() const = 0;
    virtual void position(BannerPosition value) = 0;
    /// In screen pixels from the lower left.
    virtual engine::Rect rectInPixels() const = 0;
    virtual void SetActive(bool active) = 0;

    /// A banner is there to show.
    engine::Event<> OnLoaded;
    engine::Event<const AdMetaData&> OnImpression;
    /// Loading failed; the service tries again by itself.
    engine::Event<AdError> OnFailed;
};

/// Loads and shows the ads.
class MediationManager {
public:
    virtual ~MediationManager() = default;

    virtual bool IsReadyAd(AdKind kind) const = 0;
    virtual void ShowAd(AdKind kind) = 0;
    virtual void SetEnableAd(AdKind kind, bool enabled) = 0;
    virtual std::shared_ptr<BannerView> GetCachedBannerView(BannerSize size) = 0;
    /// An ad when the player comes back to the app.
    virtual void SetAppReturnAdsEnabled(bool enabled) = 0;

    // Loading: a failed load is tried again by the service itself, and the message is the service's own words.
    engine::Event<> OnInterstitialAdLoaded;
    engine::Event<const std::string&> OnInterstitialAdFailedToLoad;
    engine::Event<> OnRewardedAdLoaded;
    engine::Event<const std::string&> OnRewardedAdFailedToLoad;
    /// The player tapped the ad on screen.
    engine::Event<> OnInterstitialAdClicked;
    engine::Event<> OnRewardedAdClicked;

    engine::Event<const AdMetaData&> OnInterstitialAdOpening;
    engine::Event<const std::string&> OnInterstitialAdFailedToShow;
    engine::Event<> OnInterstitialAdClosed;
    engine::Event<const AdMetaData&> OnRewardedAdOpening;
    engine::Event<const std::string&> OnRewardedAdFailedToShow;
    engine::Event<> OnRewardedAdCompleted;
    engine::Event<> OnRewardedAdClosed;
};

/// Builds the manager, starting from the preset of the service's settings.
class ManagerBuilder {
public:
    struct Preset {
        AdFormats defaultFormats = 7;
        int managersCount = 1;
        BannerSize bannerSize = BannerSize::Standard;
    };
    static Preset& preset();

    ManagerBuilder& WithEnabledAdTypes(AdFormats formats);
    ManagerBuilder& WithMediationExtras(std::string key, std::string value);
    /// Throws `UnsupportedOperation` where ads cannot run, or another error when the service fails to start.
    std::shared_ptr<MediationManager> Initialize();

    /// The default manager, once one was initialised.
    static std::shared_ptr<MediationManager> Default();

private:
    AdFormats _formats = 0;
    std::vector<std::pair<std::string, std::string>> _extras;
};

} // namespace device::ads
