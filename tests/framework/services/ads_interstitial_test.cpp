/*
 * Checks how an interstitial fits into a scene switch. The offer added to the loader shows the ad
 * once the screen is covered, and the switch goes on to its target when the ad closes or fails.
 * The fixture creates the manager and waits for the first load, so each test starts with time for
 * an ad to be ready.
 */
#include "device/ads_stand_in.h"
#include "engine/runtime/runtime.h"
#include "framework/services/ads_manager.h"
#include "framework/services/interstitial_ads_offer.h"
#include "support/scene_flow_test.h"

namespace {

using namespace MOX::ADS::Core;
using device::ads::AdsStandIn;

/// Leaves "First" without an interstitial.
struct Offer : InterstitialAdsBaseOffer {
    // The list is matched against the scene being left: going from "A" to "First" brings an ad,
    // going from "First" to "B" does not.
    SceneNames ScenesList() const override { return {"First"}; }
};

class AdsInterstitialTest : public SceneFlowTest {
protected:
    AdsInterstitialTest() {
        PlayOn(device::Platform::Android);
        AdsStandIn::Configure("on");
        AdsStandIn::timing() = {.loading = 0.5f, .retry = 1, .closeButtonDelay = 0.5f, .videoLength = 2};
        device::ads::AdsSettings::interstitialInterval(0);
        Loader::AddOffer(std::make_shared<Offer>());
        AdsManager::CreateManager();
        RunFor(0.7);
    }

    /// Runs until the interstitial is up, for five seconds at the most.
    static bool AwaitInterstitial() {
        for (int frame = 0; frame < 300 && !AdsStandIn::Showing(); ++frame) Frames();
        return AdsStandIn::Showing() == AdKind::Interstitial;
    }
};

TEST_F(AdsInterstitialTest, TheInterstitialComesBehindTheRadialFillAndTheTargetWaitsForItsClose) {
    ASSERT_TRUE(AdsManager::IsAdReady(AdKind::Interstitial));
    Loader::SwitchToScene("B");
    ASSERT_TRUE(AwaitInterstitial());
    EXPECT_TRUE(IsCovered());
    EXPECT_GT(Fill(), 0.9f) << "the children's radial fill covers the screen";
    // The close button is due after half a second, so by now only the missing close holds the
    // switch back.
    RunFor(2);
    EXPECT_EQ(Current(), "A") << "the switch waits for the close button";
    AdsStandIn::Close();
    Finish();
    EXPECT_EQ(Current(), "B");
    EXPECT_FALSE(AdsInterop::isFullscreenAdVisible());
}

TEST_F(AdsInterstitialTest, NoneLeavesAListedSceneAndAFailedShowLetsTheSwitchGoOn) {
    Loader::SwitchToScene("First");
    ASSERT_TRUE(AwaitInterstitial());
    RunFor(0.6);
    AdsStandIn::Close();
    Finish();
    // Gives the next interstitial its half second to load. Without a ready ad, its absence on
    // leaving "First" would prove nothing.
    RunFor(1);
    ASSERT_TRUE(AdsManager::IsAdReady(AdKind::Interstitial));
    EXPECT_LT(Switch("B"), 5);
    EXPECT_EQ(AdsStandIn::Shows(AdKind::Interstitial), 1) << "none on leaving First";

    // No close follows a failed show, so the failure itself has to release the switch.
    AdsStandIn::FailNextShow(AdKind::Interstitial);
    EXPECT_LT(Switch("A"), 5);
    EXPECT_EQ(Current(), "A");
    EXPECT_TRUE(Logged("Interstitial Ad Failed to Show"));
    EXPECT_FALSE(AdsInterop::isFullscreenAdVisible());
}

TEST_F(AdsInterstitialTest, BackgroundingDuringTheInterstitialStillEndsTheSwitch) {
    Loader::SwitchToScene("B");
    ASSERT_TRUE(AwaitInterstitial());
    Runtime::SetPaused(true);
    Runtime::SetPaused(false);
    RunFor(1);
    EXPECT_TRUE(AdsStandIn::CloseButtonShown());
    AdsStandIn::Close();
    Finish();
    EXPECT_EQ(Current(), "B");
}

} // namespace
