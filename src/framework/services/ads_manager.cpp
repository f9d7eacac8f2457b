/*
 * Shows banners, interstitials and rewarded videos through one mediation manager, which
 * CreateManager builds and wires to the callbacks below. ShowInternal raises a shared full-screen
 * flag before it hands an ad over, and the closing and failure callbacks lower it, so a second
 * full-screen ad is not started over the first. Banner requests go through the installed lifecycle
 * instead. When a full-screen ad cannot start, its closing callback is queued for the next frame,
 * so those who wait are still released.
 */
#include "framework/services/ads_manager.h"

#include "device/device.h"
#include "engine/core/lasting.h"
#include "engine/storage/settings_store.h"
#include "framework/core/awake_static.h"
#include "framework/core/debug.h"
#include "framework/core/delayed_call_handler.h"
#include "framework/core/editor_bridge.h"
#include "framework/core/enums.h"
#include "framework/core/next_frame_call.h"
#include "framework/core/settings.h"
#include "framework/services/banner_lifecycle.h"

namespace MOX {

using namespace device::ads;
using ADS::Core::BaseBannerLifecycle;

namespace {

constexpr std::string_view kLastActiveNetwork = "LastActiveNetwork";
constexpr float kCreationDelay = 5;

// The public accessors and the callbacks use this one set, so a handler added through an accessor
// is the one a callback later runs. The two once-lists have no accessor: TryShowRewardedVideoAd
// fills them and RunOnce empties them.
struct Events {
    SafeEvent<Handler<bool>> adsEnabled;
    SafeEvent<Handler<>> bannerShown, bannerHidden, interstitialShown, interstitialClosed, rewardedShown,
        rewardedClosed, rewardedCompleted, rewardedSuccessfulOnceEvent, rewardedFailOnceEvent;
};

Events& events() { return Lasting<Events>(); }

void Info(std::string_view line) { MOXDebugExtensions::Log(MOXDebug::ADS, line); }

std::string FlagsName(AdTypeFlags flags) {
    if (flags == AdTypeFlags::None) return "None";
    std::string name;
    // Small and Rewarded together give their two texts with a comma between. Bits outside these
    // three are left out, so a value made only of such bits gives an empty text, not "None".
    for (const AdTypeFlags each : {AdTypeFlags::Small, AdTypeFlags::Interstitial, AdTypeFlags::Rewarded})
        if ((flags & each) != AdTypeFlags::None) name += (name.empty() ? "" : ", ") + Utils::EnumText(each);
    return name;
}

// Keeps one text for each ad type, overwritten by the next impression of that type. Network "net"
// with creative "42" is stored as "net(42)", and without a creative as "net". GetInfoLastActiveAd
// builds its key the same way, so the two must change together.
void StoreNetwork(const AdMetaData& data) {
    std::string network = data.network;
    if (!data.creativeIdentifier.empty()) network += "(" + data.creativeIdentifier + ")";
    SettingsStore::SetText(std::string(kLastActiveNetwork) + Utils::EnumText(data.type), network);
}

/// The once-lists belong to the running video: the one that runs drops the other.
void RunOnce(SafeEvent<Handler<>>& run, SafeEvent<Handler<>>& drop) {
    // The list to drop is cleared before the other runs. An action that starts a new video may add
    // to both lists, and clearing afterwards would lose what it had just added.
    drop.Clear();
    run.InvokeAndClear();
}

} // namespace

std::shared_ptr<BaseBannerLifecycle>& AdsManager::bannerLifecycle() {
    // The plain one is installed at first use, as the facade's static start.
    struct Installed {
        std::shared_ptr<BaseBannerLifecycle> lifecycle;
        bool made = false;
    };
    Installed& installed = Lasting<Installed>();
    // The exchange returns the old flag, so the plain lifecycle is made on the first call only.
    // The flag decides, not the pointer: a lifecycle later set to null stays null, which is why
    // callers test the pointer before using it.
    if (!std::exchange(installed.made, true))
        installed.lifecycle = BaseBannerLifecycle::Make<ADS::Core::SmallBannerAdLifecycle>(nullptr);
    return installed.lifecycle;
}

SafeEvent<Handler<bool>>& AdsManager::OnAdsEnabled() { return events().adsEnabled; }
SafeEvent<Handler<>>& AdsManager::OnBannerShown() { return events().bannerShown; }
SafeEvent<Handler<>>& AdsManager::OnBannerHidden() { return events().bannerHidden; }
SafeEvent<Handler<>>& AdsManager::OnInterstitialShown() { return events().interstitialShown; }
SafeEvent<Handler<>>& AdsManager::OnInterstitialClosed() { return events().interstitialClosed; }
SafeEvent<Handler<>>& AdsManager::OnRewardedShown() { return events().rewardedShown; }
SafeEvent<Handler<>>& AdsManager::OnRewardedComplete() { return events().rewardedCompleted; }
SafeEvent<Handler<>>& AdsManager::OnRewardedClosed() { return events().rewardedClosed; }

bool AdsManager::IsAdsEnabled() { return AdsInterop::AllowAdditionalAd(); }

// Every requested type must be enabled, not just one of them. With only Small enabled, asking for
// Small and Rewarded leaves Small after the mask, which differs from the request, so the answer is
// false. Asking for None gives true.
bool AdsManager::IsAdsEnabled(AdTypeFlags types) { return (AdsInterop::enabledAds() & types) == types; }

bool AdsManager::IsAdReady(AdKind kind) {
    // A banner's readiness comes from its view, that of the other kinds from the manager. Both
    // pointers are null until CreateManager succeeds, so until then nothing is ready.
    if (kind == AdKind::Banner) return bannerView && bannerView->isReady();
    return current && current->IsReadyAd(kind);
}

std::string AdsManager::GetInfoLastActiveAd(AdKind kind) {
    return SettingsStore::GetText(std::string(kLastActiveNetwork) + Utils::EnumText(kind));
}

bool AdsManager::GetBannerVisible() { return bannerLifecycle() && bannerLifecycle()->IsVisible(); }

BannerPosition AdsManager::GetAdPos() { return bannerView ? bannerView->position() : BannerPosition::BottomCenter; }

Vec2 AdsManager::GetBannerSizeInPX() {
    if (!current || !bannerView) return {0, 0};
    return bannerView->rectInPixels().Size();
}

bool AdsManager::IsDisplayedRewardedVideo() { return AdsInterop::isFullscreenAdVisible(); }

void AdsManager::ShowSmallBanner() {
    if (bannerLifecycle()) bannerLifecycle()->Show();
}

void AdsManager::HideSmallBanner() {
    if (bannerLifecycle()) bannerLifecycle()->Hide();
}

void AdsManager::SetBannerPosition(BannerPosition position) {
    if (bannerLifecycle()) bannerLifecycle()->SetPositionInternal(position);
}

void AdsManager::RefreshSmallBannerForCurrentScene() {
    if (!bannerLifecycle()) return;
    // Both overrides made through the API are reset before the lifecycle restores the banner, so
    // the restore no longer finds a choice made by an earlier show, hide or position call.
    bannerLifecycle()->visibleByAPI = BaseBannerLifecycle::kNoOverride;
    bannerLifecycle()->positionByAPI = BannerPosition::Undefined;
    bannerLifecycle()->RestoreImpression();
}

void AdsManager::ShowInterstitial() {
    // A false result means that no ad was handed over, so no closing callback would come from the
    // manager. Queuing it lets waiting code go on after this call has returned.
    if (!ShowInternal(AdKind::Interstitial, current)) NextFrameCall::Add(&CallbackInterstitialClosed);
}

bool AdsManager::ShowRewardedVideoAd() {
    const bool shown = ShowInternal(AdKind::Rewarded, current);
    if (!shown) NextFrameCall::Add(&CallbackRewardClosed);
    return shown;
}

bool AdsManager::TryShowRewardedVideoAd(Action successful, Action fail, bool /*successOnDisabled*/, bool /*not_used*/) {
    // With a full-screen ad already up, the actions join the once-lists of that ad and no new one
    // is requested. The result is true because one of the two actions will be run by that ad's
    // callbacks.
    if (AdsInterop::isFullscreenAdVisible()) {
        MOXDebugExtensions::Warning(MOXDebug::ADS, "Rewarded video ad already displayed, subscribed to current shown.");
        events().rewardedSuccessfulOnceEvent += successful;
        events().rewardedFailOnceEvent += fail;
        return true;
    }
    if (ShowInternal(AdKind::Rewarded, current)) {
        events().rewardedSuccessfulOnceEvent += successful;
        events().rewardedFailOnceEvent += fail;
        return true;
    }
    // Only `fail` is added, so nothing can be paid for a video that did not start. It runs from
    // the queued callback in the next frame, after the caller has received false. That callback
    // also restarts the interstitial interval.
    events().rewardedFailOnceEvent += fail;
    NextFrameCall::Add(&CallbackRewardClosed);
    return false;
}

void AdsManager::ResetLastInterstitialTime() { AdsSettings::RestartInterstitialInterval(); }

// The checks run from the shared flag to the manager to the ad's readiness, and only the last two
// failures return false. True therefore does not prove that this call started an ad, and callers
// queue a closing callback only on false.
bool AdsManager::ShowInternal(AdKind kind, const MediationManager& manager) {
    if (kind != AdKind::Interstitial && kind != AdKind::Rewarded) return false;
    const std::string name = Utils::EnumText(kind);
    if (AdsInterop::isFullscreenAdVisible()) {
        MOXDebugExtensions::Error(MOXDebug::ADS, "Show " + name + " failed: Fullscreen Ad already visible");
        return true;
    }
    if (!manager) {
        MOXDebugExtensions::Error(MOXDebug::ADS, "Show " + name + " failed: Ads Manager bridge not created");
        return false;
    }
    if (!manager->IsReadyAd(kind)) {
        Info("Show " + name + " failed. Ad not ready.");
        return false;
    }
    // The flag goes up before the event and before ShowAd. A handler that asks for another ad then
    // meets the check above, and a failure reported from inside ShowAd can lower the flag without
    // it being raised again afterwards.
    AdsInterop::isFullscreenAdVisible(true);
    (kind == AdKind::Interstitial ? OnInterstitialShown() : OnRewardedShown()).Invoke();
    Info("Call Show " + name);
    manager->ShowAd(kind);
    return true;
}

void AdsManager::SetBannerActiveInternal(bool active) {
    if (active && bannerView) {
        OnBannerShown().Invoke();
        bannerView->SetActive(true);
        return;
    }
    // This is also reached when `active` is true but no view exists. Listeners are then told that
    // the banner is hidden, since there is nothing on screen to make room for.
    OnBannerHidden().Invoke();
    if (bannerView) bannerView->SetActive(false);
}

void AdsManager::AwakeManager() {
    AwakeStatic::Done(typeid(AdsManager));
    MOXDebugExtensions::SetEnabled(MOXDebug::ADS, AdsSettings::debugMode());
    // In the editor the manager exists when this call returns, if it can be built. Elsewhere it
    // comes after the delay, and until then an interstitial request only gets its closing callback
    // in the next frame.
    if (EditorBridge::isEditor()) {
        CreateManager();
        return;
    }
    DelayedCallHandler::DelayedCallScaled(&CreateManager, kCreationDelay);
}

void AdsManager::CreateManager() {
    // A second call must stop here, or each callback below would be subscribed again. A failed
    // attempt leaves `current` null, so a later call can try once more.
    if (current) return;
    if (MOXSettings::settings().interstitial_ad_startup_delay) AdsSettings::RestartInterstitialInterval();
    AdsSettings::allowInterstitialAdsWhenVideoCostAreLower(true);

    ManagerBuilder::Preset& preset = ManagerBuilder::preset();
    // A size set on the class before this point wins, then the preset's, then Standard. The
    // preset's size is reset to None before the builder runs, and the view is requested by size
    // further down.
    if (bannerSize == BannerSize::None) bannerSize = preset.bannerSize;
    preset.bannerSize = BannerSize::None;
    if (bannerSize == BannerSize::None) bannerSize = BannerSize::Standard;

    const auto supported = AdTypeFlags(preset.defaultFormats);
    const AdTypeFlags enabled = AdsInterop::InitAndGetAd(supported, AdTypeFlags::None);
    MediationManager made;
    try {
        made = ManagerBuilder()
                   .WithEnabledAdTypes(int(enabled & supported))
                   .WithMediationExtras("facebook_data_processing_options", "LDU")
                   .WithMediationExtras("facebook_advertiser_tracking_enabled",
                                        AdsSettings::userConsent() == UserConsent::Denied ? "0" : "1")
                   .Initialize();
    } catch (const UnsupportedOperation& e) {
        MOXDebugExtensions::Error(MOXDebug::ADS, e.what());
        return;
    } catch (const std::exception& e) {
        MOXDebugExtensions::Exception(MOXDebug::ADS, "Initialization", e);
        return;
    }
    if (!made) return;

    // `current` is set only once initialization has delivered a manager, and before any
    // subscription, because callbacks such as CallEnabledAdsChanged work on it.
    current = made;
    AdsInterop::OnEnabledAdsChanged() += &CallEnabledAdsChanged;
    AdsInterop::OnMuteSoundsChanged() += &CallMuteSoundsChanged;

    bannerView = current->GetCachedBannerView(bannerSize);
    // Without a banner view the setup goes on, so interstitials and rewarded videos still work.
    if (bannerView) {
        bannerView->OnImpression += &CallbackBannerImpression;
        bannerView->OnFailed += &CallbackBannerFail;
    }

    current->OnInterstitialAdOpening += &CallbackSaveImpression;
    current->OnRewardedAdOpening += &CallbackSaveImpression;
    current->OnInterstitialAdFailedToShow += &CallbackInterstitialFail;
    current->OnInterstitialAdClosed += &CallbackInterstitialClosed;
    current->OnRewardedAdFailedToShow += &CallbackRewardFail;
    current->OnRewardedAdCompleted += &CallbackRewardCompleted;
    current->OnRewardedAdClosed += &CallbackRewardClosed;

    if (AdsSettings::taggedAudience() == Audience::Children)
        AdsInterop::isChildrenAudience(true);
    else
        current->SetAppReturnAdsEnabled(true);

    // This comes last because the view and its callbacks exist only now. A banner switched on
    // earlier had no view to appear in, and the lifecycle gets its chance to bring it back here.
    if (bannerLifecycle()) bannerLifecycle()->RestoreImpression();
}

void AdsManager::CallbackSaveImpression(const AdMetaData& data) { StoreNetwork(data); }

// A banner switched on before it loaded has no size until it shows; those who keep clear of it hear of it again.
void AdsManager::CallbackBannerImpression(const AdMetaData& data) {
    Info("Callback Banner Ad Shown");
    StoreNetwork(data);
    // An impression that arrives while the lifecycle keeps the banner hidden is stored but not
    // announced.
    if (GetBannerVisible()) OnBannerShown().Invoke();
}

void AdsManager::CallbackBannerFail(AdError error) {
    Info("Callback Banner Ad Failed to Show with error: " + Utils::EnumText(error));
}

// Actions that joined a rewarded video while an interstitial was on screen would otherwise wait for some later
// video, and be paid for it: they belong to this ad, which pays nothing.
void AdsManager::CallbackInterstitialClosed() {
    Info("Callback Interstitial Ad Closed");
    RunOnce(events().rewardedFailOnceEvent, events().rewardedSuccessfulOnceEvent);
    OnInterstitialClosed().Invoke();
    // The flag falls after the handlers have run, so during them IsDisplayedRewardedVideo still
    // answers true.
    AdsInterop::isFullscreenAdVisible(false);
}

void AdsManager::CallbackInterstitialFail(const std::string& error) {
    MOXDebugExtensions::Warning(MOXDebug::ADS, "Interstitial Ad Failed to Show: " + error);
    // Here the flag falls first, unlike on a normal close, so a handler that runs below can show
    // another ad at once.
    AdsInterop::isFullscreenAdVisible(false);
    RunOnce(events().rewardedFailOnceEvent, events().rewardedSuccessfulOnceEvent);
    OnInterstitialClosed().Invoke();
}

void AdsManager::CallbackRewardCompleted() {
    Info("Callback Rewarded Ad Completed");
    // Completion empties both once-lists: success runs and failure is dropped. When the closing
    // callback follows, it finds no failure action left to run. If the video closes without
    // completion, the failure action is still there and runs then.
    RunOnce(events().rewardedSuccessfulOnceEvent, events().rewardedFailOnceEvent);
    OnRewardedComplete().Invoke();
}

void AdsManager::CallbackRewardFail(const std::string& error) {
    MOXDebugExtensions::Warning(MOXDebug::ADS, "Rewarded Ad Failed to Show: " + error);
    AdsInterop::isFullscreenAdVisible(false);
    RunOnce(events().rewardedFailOnceEvent, events().rewardedSuccessfulOnceEvent);
    OnRewardedClosed().Invoke();
}

void AdsManager::CallbackRewardClosed() {
    Info("Callback Rewarded Ad Closed");
    // Closing a rewarded video restarts the interstitial interval, whereas a video that failed to
    // show leaves it as it was.
    AdsSettings::RestartInterstitialInterval();
    RunOnce(events().rewardedFailOnceEvent, events().rewardedSuccessfulOnceEvent);
    OnRewardedClosed().Invoke();
    AdsInterop::isFullscreenAdVisible(false);
}

void AdsManager::CallEnabledAdsChanged(AdTypeFlags flags) {
    Info("Call Enabled Ads Changed to " + FlagsName(flags));
    if (current) {
        // Each kind is set on every change, to false as well as true, so a type that has left the
        // flags is switched off. Flags of Small and Interstitial, for example, disable Rewarded.
        current->SetEnableAd(AdKind::Banner, (flags & AdTypeFlags::Small) != AdTypeFlags::None);
        current->SetEnableAd(AdKind::Interstitial, (flags & AdTypeFlags::Interstitial) != AdTypeFlags::None);
        current->SetEnableAd(AdKind::Rewarded, (flags & AdTypeFlags::Rewarded) != AdTypeFlags::None);
    }
    // Listeners receive the general answer that IsAdsEnabled() gives, not the flags. They are told
    // even when no manager exists yet.
    OnAdsEnabled().Invoke(AdsInterop::AllowAdditionalAd());
}

void AdsManager::CallMuteSoundsChanged(bool mute) {
    Info(std::string("Call Mute Sounds Changed to ") + (mute ? "True" : "False"));
    AdsSettings::muteAdSounds(mute);
}

} // namespace MOX
