#include "device/ads_sdk.h"

#include "device/ads_stand_in.h"
#include "device/device.h"
#include "engine/core/screen.h"
#include "support/engine_test.h"

using namespace device;
using namespace device::ads;

namespace {

class AdsStandInTest : public EngineTest {
protected:
    AdsStandInTest() {
        Device::Described().platform = Platform::Android;
        // The waits in the tests are chosen around these seconds: an ad is ready after 1, its
        // close button comes after 2, a video lasts 3, and interstitials keep 10 apart.
        AdsStandIn::Configure("on,interval=10,loading=1,close=2,video=3");
        manager = ManagerBuilder().WithEnabledAdTypes(7).Initialize();
        for (const char* event : {"opening", "failed", "closed", "completed"}) heard[event] = 0;
        manager->OnInterstitialAdOpening += {this, [this](const AdMetaData&) { ++heard["opening"]; }};
        manager->OnInterstitialAdFailedToShow += {this, [this](const std::string& why) { failures.push_back(why); }};
        manager->OnInterstitialAdClosed += {this, [this] { ++heard["closed"]; }};
        manager->OnRewardedAdCompleted += {this, [this] { ++heard["completed"]; }};
    }

    std::shared_ptr<MediationManager> manager;
    std::map<std::string, int> heard;
    std::vector<std::string> failures;
};

TEST_F(AdsStandInTest, AnInterstitialLoadsWaitsForItsIntervalAndClosesOnlyOnceItsButtonIsThere) {
    RunFor(0.5);
    EXPECT_FALSE(manager->IsReadyAd(AdKind::Interstitial)) << "still loading";
    manager->ShowAd(AdKind::Interstitial);
    EXPECT_TRUE(failures.empty()) << "answers come in a later frame";
    Frames(2);
    EXPECT_EQ(failures, std::vector<std::string>{"Ad is not loaded"});

    RunFor(1);
    EXPECT_TRUE(manager->IsReadyAd(AdKind::Interstitial));
    AdsSettings::RestartInterstitialInterval();
    EXPECT_FALSE(manager->IsReadyAd(AdKind::Interstitial)) << "the interval counts from now";
    // Just past the 10 seconds counted from the restart above.
    RunFor(10.1);
    manager->ShowAd(AdKind::Interstitial);
    Frames(2);
    EXPECT_EQ(heard["opening"], 1);
    EXPECT_EQ(AdsStandIn::Showing(), AdKind::Interstitial);
    // Too early, as the button is not there yet. That this call does nothing shows below, where
    // two calls of Close give one "closed".
    AdsStandIn::Close();
    EXPECT_FALSE(AdsStandIn::CloseButtonShown());
    RunFor(2);
    EXPECT_TRUE(AdsStandIn::CloseButtonShown());
    AdsStandIn::Close();
    Frames(2);
    EXPECT_EQ(heard["closed"], 1);
    // Five seconds are enough to load again but stay inside the interval; the 5.2 that follow
    // carry the wait past 10.
    RunFor(5);
    EXPECT_FALSE(manager->IsReadyAd(AdKind::Interstitial)) << "loaded again, but within the interval";
    RunFor(5.2);
    EXPECT_TRUE(manager->IsReadyAd(AdKind::Interstitial));
}

TEST_F(AdsStandInTest, TheVideoCompletesOnceAndTheBannerSitsWhereItIsPut) {
    RunFor(1.2);
    manager->ShowAd(AdKind::Rewarded);
    // Half of the 3 second video, hence the progress of 0.5. The next 3 seconds run well past its
    // end, where progress stays at 1 and completion is not repeated.
    RunFor(1.5);
    EXPECT_NEAR(AdsStandIn::VideoProgress(), 0.5f, 0.05f);
    RunFor(3);
    EXPECT_EQ(heard["completed"], 1);
    EXPECT_EQ(AdsStandIn::VideoProgress(), 1);

    const auto banner = manager->GetCachedBannerView(BannerSize::Standard);
    banner->position(BannerPosition::BottomLeft);
    EXPECT_EQ(banner->rectInPixels().min, Vec2(0, 0));
    banner->position(BannerPosition::TopCenter);
    const Rect top = banner->rectInPixels();
    EXPECT_EQ(top.max.y, float(Screen::Height()));
    EXPECT_NEAR((top.min.x + top.max.x) / 2, Screen::Width() / 2.0f, 0.5f);
    // The expected height is 50 parts of 360 of the screen's: 100 pixels on a screen 720 high.
    EXPECT_NEAR(top.Size().y, Screen::Height() * 50.0f / 360, 1);
}

TEST_F(AdsStandInTest, WithoutANetworkOrOnADesktopNothingIsFilled) {
    // The manager exists already, but no time has been run, so the first loads cannot have
    // finished.
    Device::Described().network = engine::Reachability::None;
    std::vector<AdError> errors;
    const auto banner = manager->GetCachedBannerView(BannerSize::Standard);
    banner->OnFailed += {this, [&errors](AdError error) { errors.push_back(error); }};
    RunFor(3);
    EXPECT_FALSE(banner->isReady());
    EXPECT_FALSE(manager->IsReadyAd(AdKind::Rewarded));
    EXPECT_EQ(errors, std::vector<AdError>{AdError::NoConnection});

    AdsStandIn::Reset();
    // Assigning the whole description puts its other members back to their defaults, so the
    // network set above is not carried over.
    Device::Described() = {.platform = Platform::Linux};
    const auto desktop = ManagerBuilder().WithEnabledAdTypes(7).Initialize();
    RunFor(3);
    for (const AdKind kind : {AdKind::Banner, AdKind::Interstitial, AdKind::Rewarded})
        EXPECT_FALSE(desktop->IsReadyAd(kind));
}

} // namespace
