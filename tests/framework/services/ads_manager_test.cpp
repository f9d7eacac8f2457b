/*
 * Checks the promises AdsManager makes to callers of full-screen ads: a reward is paid once and
 * only for a video seen to its end, and a caller whose ad fails, is closed early or never starts
 * is let go. The fixture records the manager's events and counts the pay and fail actions. Much of
 * the outcome arrives some frames after the call, so the tests step with Deliver or Frames before
 * they look.
 */
#include "device/ads_stand_in.h"
#include "engine/input/input.h"
#include "engine/runtime/runtime.h"
#include "engine/storage/settings_store.h"
#include "framework/core/key_listener.h"
#include "framework/services/ads_manager.h"
#include "framework/services/banner_lifecycle.h"
#include "support/game_test.h"

namespace {

using namespace MOX;
using device::ads::AdsSettings;
using device::ads::AdsStandIn;

class AdsManagerTest : public GameTest {
protected:
    AdsManagerTest() {
        PlayOn(device::Platform::Android);
        AdsStandIn::Configure("on");
        // The waits in the tests build on these numbers: 1 second to load, 2 before a retry, 1
        // until the close button and 3 for a video.
        AdsStandIn::timing() = {.loading = 1, .retry = 2, .closeButtonDelay = 1, .videoLength = 3};
        AdsSettings::interstitialInterval(0);
        // Each event notes its own address in one shared list, and Heard counts how often that
        // address occurs.
        for (auto* event : {&AdsManager::OnInterstitialClosed(), &AdsManager::OnRewardedClosed(),
                            &AdsManager::OnRewardedComplete(), &AdsManager::OnInterstitialShown()})
            *event += Action([this, event] { heard.push_back(event); });
    }

    void Start() {
        // Just over the loading time of 1 second, so ads that load at the first attempt are ready
        // afterwards.
        AdsManager::CreateManager();
        RunFor(1.2);
    }

    /// Lets the service deliver what it posted.
    static void Deliver() { Frames(2); }

    int Heard(SafeEvent<Handler<>>& event) const { return int(std::ranges::count(heard, &event)); }

    std::vector<SafeEvent<Handler<>>*> heard;
    int paid = 0, failed = 0;
    // The actions capture this fixture, so the counters add up over all the shows of a test.
    Action pay{[this] { ++paid; }}, fail{[this] { ++failed; }};
};

TEST_F(AdsManagerTest, BeforeTheManagerExistsEveryQueryAnswersNothingAndWaitersAreLetGo) {
    for (const AdKind kind : {AdKind::Banner, AdKind::Interstitial, AdKind::Rewarded})
        EXPECT_FALSE(AdsManager::IsAdReady(kind));
    EXPECT_EQ(AdsManager::GetAdPos(), BannerPosition::BottomCenter);
    EXPECT_EQ(AdsManager::GetBannerSizeInPX(), Vec2(0, 0));
    EXPECT_FALSE(AdsManager::GetBannerVisible());

    AdsManager::ShowInterstitial();
    EXPECT_TRUE(TakeError("Show Interstitial failed: Ads Manager bridge not created"));
    // The close is not reported inside the call but one frame later, so whoever waits for it is
    // let go even though no ad came.
    EXPECT_EQ(Heard(AdsManager::OnInterstitialClosed()), 0);
    Frames();
    EXPECT_EQ(Heard(AdsManager::OnInterstitialClosed()), 1);

    // The result is false and the fail action still runs, one frame later. A caller that handles
    // both would react twice.
    EXPECT_FALSE(AdsManager::TryShowRewardedVideoAd(pay, fail));
    EXPECT_TRUE(TakeError("Show Rewarded failed: Ads Manager bridge not created"));
    Frames();
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(Heard(AdsManager::OnRewardedClosed()), 1);
    EXPECT_FALSE(AdsInterop::isFullscreenAdVisible());
}

TEST_F(AdsManagerTest, AVideoSeenToItsEndPaysEachCallerOnceAndThenCloses) {
    Start();
    ASSERT_TRUE(AdsManager::IsAdReady(AdKind::Rewarded));
    int paidToo = 0;
    EXPECT_TRUE(AdsManager::TryShowRewardedVideoAd(pay, fail));
    EXPECT_TRUE(AdsInterop::isFullscreenAdVisible());
    // A request made while a video is up joins that video instead of starting another. It returns
    // true, and both callers are paid at the end.
    EXPECT_TRUE(AdsManager::TryShowRewardedVideoAd([&] { ++paidToo; }, fail));
    EXPECT_TRUE(Logged("Rewarded video ad already displayed, subscribed to current shown."));
    // Past the 3 seconds of the video. The reward is paid here, before the ad is closed.
    RunFor(3.2);
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(paidToo, 1);
    EXPECT_EQ(Heard(AdsManager::OnRewardedComplete()), 1);
    EXPECT_TRUE(AdsInterop::isFullscreenAdVisible()) << "the video waits for its close button";

    AdsStandIn::Close();
    Deliver();
    EXPECT_FALSE(AdsInterop::isFullscreenAdVisible());
    EXPECT_EQ(Heard(AdsManager::OnRewardedClosed()), 1);
    // One payment for each of the two callers and no failure: closing after the reward neither
    // pays again nor runs the fail action.
    EXPECT_EQ(paid + paidToo + failed, 2);
    EXPECT_EQ(AdsManager::GetInfoLastActiveAd(AdKind::Rewarded), "Friends of the Salon(video)");
}

TEST_F(AdsManagerTest, AVideoLeftEarlyPaysNothingAndRunsTheFailActionOnce) {
    Start();
    EXPECT_TRUE(AdsManager::TryShowRewardedVideoAd(pay, fail));
    RunFor(1);
    AdsStandIn::Close();
    // Longer than the 2 seconds the video had left, so a reward that came late would be caught.
    RunFor(4);
    EXPECT_EQ(paid, 0);
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(Heard(AdsManager::OnRewardedComplete()), 0);
    EXPECT_FALSE(AdsInterop::isFullscreenAdVisible());
}

TEST_F(AdsManagerTest, AnAdThatFailsToLoadOrToShowReleasesItsCallers) {
    // Has to come before Start, where the first load begins.
    AdsStandIn::FailNextLoad(AdKind::Rewarded);
    Start();
    EXPECT_FALSE(AdsManager::TryShowRewardedVideoAd(pay, fail));
    Frames();
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(Heard(AdsManager::OnRewardedClosed()), 1);
    // The load fails at 1 second, the retry follows 2 seconds later and takes another 1, so the ad
    // is ready at about 4. With the 1.2 seconds of Start, about 4.7 have passed.
    RunFor(3.5);
    EXPECT_TRUE(AdsManager::IsAdReady(AdKind::Rewarded)) << "a failed load is tried again";

    AdsStandIn::FailNextShow(AdKind::Rewarded);
    // True only means that the show was accepted. The failure arrives with Deliver and runs the
    // fail action then.
    EXPECT_TRUE(AdsManager::TryShowRewardedVideoAd(pay, fail));
    Deliver();
    EXPECT_EQ(failed, 2);
    EXPECT_EQ(paid, 0);
    EXPECT_FALSE(AdsInterop::isFullscreenAdVisible());

    AdsStandIn::FailNextShow(AdKind::Interstitial);
    AdsManager::ShowInterstitial();
    // The flag goes up with the request itself and has to come down again when the show fails.
    EXPECT_TRUE(AdsInterop::isFullscreenAdVisible());
    Deliver();
    EXPECT_TRUE(Logged("Interstitial Ad Failed to Show: The ad could not be played"));
    EXPECT_EQ(Heard(AdsManager::OnInterstitialClosed()), 1);
    EXPECT_FALSE(AdsInterop::isFullscreenAdVisible());
}

TEST_F(AdsManagerTest, WithoutANetworkNothingLoads) {
    device::Device::Described().network = Reachability::None;
    Start();
    RunFor(5);
    for (const AdKind kind : {AdKind::Banner, AdKind::Interstitial, AdKind::Rewarded})
        EXPECT_FALSE(AdsManager::IsAdReady(kind));
    device::Device::Described().network = Reachability::WiFi;
    // Nothing asks for a new load here. Five seconds cover the 2 of a retry and the 1 of loading.
    RunFor(5);
    EXPECT_TRUE(AdsManager::IsAdReady(AdKind::Interstitial));
}

TEST_F(AdsManagerTest, AFullScreenAdOnScreenRefusesAnotherButCountsItShown) {
    Start();
    EXPECT_TRUE(AdsManager::ShowRewardedVideoAd());
    AdsManager::ShowInterstitial();
    EXPECT_TRUE(TakeError("Show Interstitial failed: Fullscreen Ad already visible"));
    Deliver();
    EXPECT_EQ(AdsStandIn::Shows(AdKind::Interstitial), 0);
    // A refused interstitial reports no close, because the ad on screen is still open.
    EXPECT_EQ(Heard(AdsManager::OnInterstitialClosed()), 0);
    EXPECT_EQ(AdsStandIn::Showing(), AdKind::Rewarded);
}

TEST_F(AdsManagerTest, ARewardAskedForDuringAnInterstitialIsNotPaidByALaterVideo) {
    Start();
    AdsManager::ShowInterstitial();
    // Accepted although an interstitial is showing, which can pay no reward. Its close has to run
    // the fail action and drop the pay action too.
    EXPECT_TRUE(AdsManager::TryShowRewardedVideoAd(pay, fail));
    RunFor(1.2);
    AdsStandIn::Close();
    Deliver();
    EXPECT_EQ(failed, 1);
    RunFor(1.2);
    // Empty actions, so a payment counted after this video could only come from the earlier
    // caller.
    EXPECT_TRUE(AdsManager::TryShowRewardedVideoAd({}, {}));
    RunFor(3.2);
    AdsStandIn::Close();
    Deliver();
    EXPECT_EQ(paid, 0);
    EXPECT_EQ(failed, 1);
}

TEST_F(AdsManagerTest, TheBackKeyDuringAFullScreenAdIsTheAdsAndNeverReachesTheGame) {
    int backs = 0;
    KeyListener::AddKey(Key::Escape, Handler<Key>([&backs](Key) { ++backs; }));
    Start();
    AdsManager::ShowInterstitial();
    Deliver();
    // The ad has no close button yet, so this press closes nothing, and the count of backs below
    // shows that the game does not get it either.
    PressKey(Key::Escape);
    EXPECT_EQ(AdsStandIn::Showing(), AdKind::Interstitial) << "before its close button the key does nothing";
    RunFor(1.1);
    PressKey(Key::Escape);
    Deliver();
    EXPECT_FALSE(AdsStandIn::Showing());
    EXPECT_EQ(Heard(AdsManager::OnInterstitialClosed()), 1);
    EXPECT_EQ(backs, 0);

    RunFor(1.2);
    ASSERT_TRUE(AdsManager::TryShowRewardedVideoAd(pay, fail, false, true));
    RunFor(1);
    // Press and release are fed separately to keep the key down over several frames. The ad takes
    // the press, and the game must not see the key as held in between.
    Input::Feed(KeyInput{Key::Escape, true});
    Frames(3);
    EXPECT_FALSE(Input::IsHeld(Key::Escape)) << "the press stays the ad's while the key is held";
    Input::Feed(KeyInput{Key::Escape, false});
    Deliver();
    EXPECT_FALSE(AdsStandIn::Showing());
    EXPECT_EQ(paid, 0) << "a video left early";
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(backs, 0);

    // This also proves that the listener was working all along, so the zero counts above mean the
    // key was withheld.
    PressKey(Key::Escape);
    EXPECT_EQ(backs, 1) << "with the ad gone the game hears the key again";
}

TEST_F(AdsManagerTest, BackgroundingDuringAVideoHoldsItWhereItWas) {
    Start();
    EXPECT_TRUE(AdsManager::TryShowRewardedVideoAd(pay, fail));
    RunFor(1.5);
    // About half of the video. Pausing must neither restart it nor let it run on.
    const float played = AdsStandIn::VideoProgress();
    Runtime::SetPaused(true);
    Runtime::SetPaused(false);
    Frames();
    EXPECT_NEAR(AdsStandIn::VideoProgress(), played, 0.05f);
    // 1.5 and 2 seconds make 3.5, past the end of the video, so the reward is due.
    RunFor(2);
    AdsStandIn::Close();
    Deliver();
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(failed, 0);
    EXPECT_FALSE(AdsInterop::isFullscreenAdVisible());
}

TEST_F(AdsManagerTest, AManagerThatCannotBeCreatedLeavesTheGameWithoutAds) {
    AdsStandIn::Play(AdsStandIn::Creation::Unsupported);
    AdsManager::CreateManager();
    EXPECT_TRUE(TakeError("Ads are not supported on this platform"));
    // An exception during creation is turned into an error. As with the unsupported platform, no
    // current manager is left, and later requests are refused and their waiters let go.
    AdsStandIn::Play(AdsStandIn::Creation::Throws);
    AdsManager::CreateManager();
    EXPECT_TRUE(TakeError("Initialization"));
    EXPECT_FALSE(AdsManager::current);
    EXPECT_FALSE(AdsManager::ShowRewardedVideoAd());
    EXPECT_TRUE(TakeError("Ads Manager bridge not created"));
    Frames();
    EXPECT_EQ(Heard(AdsManager::OnRewardedClosed()), 1);
}

TEST_F(AdsManagerTest, TheManagerTakesTheSharedStateAndFollowsItsChanges) {
    Start();
    EXPECT_TRUE(AdsInterop::isChildrenAudience());
    const auto extras = AdsStandIn::Extras();
    EXPECT_EQ(extras.size(), 2u);
    EXPECT_EQ(extras.at(0).second, "LDU");
    EXPECT_EQ(AdsManager::bannerSize, device::ads::BannerSize::Standard);

    std::vector<bool> allowed;
    AdsManager::OnAdsEnabled() += Handler<bool>([&](bool on) { allowed.push_back(on); });
    // Leaves only the small ads enabled. The handler hears true, the interstitial loaded by Start
    // no longer counts as ready, and a query for two types is false when just one of them is on.
    AdsInterop::enabledAds(AdTypeFlags::Small);
    EXPECT_EQ(allowed, std::vector<bool>{true});
    EXPECT_FALSE(AdsManager::IsAdReady(AdKind::Interstitial));
    EXPECT_FALSE(AdsManager::IsAdsEnabled(AdTypeFlags::Small | AdTypeFlags::Rewarded));
    // Set on the shared state and read back from the device settings, which shows that the manager
    // passes the change on.
    AdsInterop::muteSounds(true);
    EXPECT_TRUE(AdsSettings::muteAdSounds());
}

} // namespace
