#include "device/ads_stand_in.h"
#include "engine/core/screen.h"
#include "framework/services/ads_manager.h"
#include "framework/services/banner_lifecycle.h"
#include "support/scene_flow_test.h"

namespace {

using namespace MOX::ADS::Core;
using device::ads::AdsStandIn;

/// Keeps the banner off "B", and shows it at the top everywhere else.
struct Lifecycle : SmallBannerAdLifecycle {
    bool IsVisibleOnScene(const std::string& scene) override { return scene != "B"; }
    BannerPosition GetPositionOnScene(const std::string&) override { return BannerPosition::TopCenter; }
};

// Does nothing when told about its visibility. Being registered as an ordered view is enough to
// hide the banner.
struct Dialogue : Tracked, IOrderedView {
    void OnVisibilityChanged(bool) override {}
};

class AdsBannerTest : public SceneFlowTest {
protected:
    AdsBannerTest() {
        PlayOn(device::Platform::Android);
        AdsStandIn::Configure("on");
        AdsStandIn::timing().loading = 0.5f;
        lifecycle = BaseBannerLifecycle::Make<Lifecycle>(AdsManager::bannerLifecycle());
    }

    void Start() {
        AdsManager::CreateManager();
        // Longer than the loading time of 0.5 seconds, so the banner is ready when the rule of the
        // current scene is applied.
        RunFor(0.7);
        AdsManager::RefreshSmallBannerForCurrentScene();
    }

    static bool Shown() { return AdsStandIn::BannerShown(); }

    /// Until the screen is uncovered, which comes after the loader is done.
    static void Open(const std::string& scene = {}) {
        // Without a name it finishes a switch that is already running, as after CoverAndEnter.
        if (!scene.empty()) Loader::SwitchToScene(scene);
        Finish();
        for (int frame = 0; frame < 600 && IsCovered(); ++frame) Frames();
    }

    /// Runs a switch until its scene is there, while the screen is still covered.
    void CoverAndEnter(const std::string& scene) const {
        Loader::SwitchToScene(scene);
        // Both conditions are needed: the new scene must be current while the lifecycle still
        // counts the screen as faded.
        for (int frame = 0; frame < 600 && (Current() != scene || !lifecycle->screenIsFaded); ++frame) Frames();
        // A failed ASSERT leaves only this helper, and the calling test carries on.
        ASSERT_TRUE(lifecycle->screenIsFaded);
    }

    std::shared_ptr<Lifecycle> lifecycle;
};

TEST_F(AdsBannerTest, EachSceneHasItsRuleAndAnOverrideLastsUntilTheNextSwitch) {
    Start();
    EXPECT_TRUE(Shown());
    EXPECT_TRUE(AdsManager::GetBannerVisible());
    EXPECT_EQ(AdsManager::GetAdPos(), BannerPosition::TopCenter);

    // An override against the rule, which shows the banner on "A".
    AdsManager::HideSmallBanner();
    EXPECT_FALSE(Shown());
    Open("B");
    EXPECT_FALSE(Shown()) << "B's own rule";

    CoverAndEnter("A");
    AdsManager::ShowSmallBanner();
    AdsManager::SetBannerPosition(BannerPosition::BottomRight);
    EXPECT_FALSE(Shown()) << "only noted while the screen is covered";
    // Uncovering applies both noted requests, and the chosen BottomRight wins over the TopCenter
    // of the rule.
    Open();
    EXPECT_TRUE(Shown());
    EXPECT_EQ(AdsManager::GetAdPos(), BannerPosition::BottomRight);

    Open("B");
    EXPECT_FALSE(Shown());
    CoverAndEnter("A");
    AdsManager::ShowSmallBanner();
    Open();
    EXPECT_TRUE(Shown()) << "shown on a scene whose rule hides it";
    Open("B");
    EXPECT_FALSE(Shown());
}

TEST_F(AdsBannerTest, ItWaitsForTheManagerAndNeverShowsInTheZeroSceneUnlessForced) {
    AdsManager::RefreshSmallBannerForCurrentScene();
    EXPECT_FALSE(AdsManager::GetBannerVisible());
    EXPECT_TRUE(lifecycle->shouldVisible) << "the rule ran";
    AdsManager::CreateManager();
    RunFor(0.7);
    EXPECT_TRUE(Shown()) << "the manager restores the impression once it is there";

    // The rule would allow the banner here, as the scene is not "B". The zero scene keeps it away
    // until ShowSmallBanner asks for it outright.
    Open("InitScene");
    EXPECT_FALSE(Shown());
    AdsManager::ShowSmallBanner();
    EXPECT_TRUE(Shown());
}

TEST_F(AdsBannerTest, ADialogueOrAFullScreenAdHidesItWithoutAWordToTheLifecycle) {
    Start();
    Dialogue dialogue;
    OrderedViewsManager::AddView(&dialogue);
    EXPECT_FALSE(Shown());
    OrderedViewsManager::RemoveView(&dialogue);
    EXPECT_TRUE(Shown());

    // No wait for the close button and no interval between interstitials, so that the ad can be
    // shown and closed within a few frames.
    AdsStandIn::timing().closeButtonDelay = 0;
    device::ads::AdsSettings::interstitialInterval(0);
    RunFor(0.7);
    AdsManager::ShowInterstitial();
    EXPECT_FALSE(Shown());
    Frames(2);
    AdsStandIn::Close();
    Frames(2);
    EXPECT_TRUE(Shown());
}

TEST_F(AdsBannerTest, ADesktopShowsNoBanner) {
    PlayOn(device::Platform::Linux);
    Start();
    RunFor(2);
    EXPECT_FALSE(Shown());
    EXPECT_FALSE(AdsManager::IsAdReady(AdKind::Interstitial));
    EXPECT_FALSE(AdsManager::IsAdsEnabled());
}

TEST_F(AdsBannerTest, OnlyTheLifecycleThatTookOverHearsTheFadesAndShowsTheBanner) {
    // Keeps the old lifecycle alive after its slot is taken, so that it can still be called below.
    const auto replaced = lifecycle;
    lifecycle = BaseBannerLifecycle::Make<Lifecycle>(AdsManager::bannerLifecycle());
    EXPECT_EQ(AdsManager::bannerLifecycle(), lifecycle);
    EXPECT_EQ(ServiceFade::FindReceiver<Lifecycle>(), lifecycle);
    Start();
    EXPECT_TRUE(Shown());
    replaced->RestoreImpression();
    EXPECT_TRUE(OrderedViewsManager::topNode()->Equals(Ref<Lifecycle>(lifecycle.get())));
    EXPECT_EQ(OrderedViewsManager::topNode()->down(), nullptr) << "the one replaced does not register";
    Loader::SwitchToScene("B");
    while (!lifecycle->screenIsFaded) Frames();
    EXPECT_FALSE(replaced->screenIsFaded);
    Open();
    EXPECT_FALSE(Shown());
}

class BannerListenerTest : public AdsBannerTest {
protected:
    BannerListenerTest() {
        // A camera of size 5 sees 10 units from bottom to top. The margin of 0.2 is a share of the
        // banner's height.
        LoadScene(R"(
Camera: {Camera: {size: 5}}
Guard: {BoxCollider: {size: [1, 1]}, BannerPannelCollider: {margin: 0.2}}
)");
    }

    static Ref<BoxCollider> Box() { return Get<BoxCollider>("Guard"); }
};

TEST_F(BannerListenerTest, TheColliderCoversTheBannerFromItsEdgeAndHasNothingWhileItIsHidden) {
    // The box is authored as 1 by 1, so a size of zero shows that the listener clears it when
    // there is no banner.
    EXPECT_EQ(*Box()->size, Vec2(0, 0));
    EXPECT_EQ(Box()->offset, Vec2(0, 0));

    Start();
    AdsManager::SetBannerPosition(BannerPosition::BottomCenter);
    AdsManager::HideSmallBanner();
    AdsManager::ShowSmallBanner();
    ASSERT_TRUE(Shown());
    // A banner 50 points high on a 360-point screen: a seventh of the camera's 10 units.
    const float h = 10 * std::round(Screen::Height() * 50.0f / 360) / Screen::Height();
    // The width is divided by the screen's height as well, because 10 units match the height and a
    // unit spans the same number of pixels both ways.
    const float w = 10 * AdsManager::GetBannerSizeInPX().x / Screen::Height();
    // With h near 1.39 the margin adds about 0.28 to each dimension, giving a height of about
    // 1.67.
    EXPECT_NEAR(Box()->size->x, w + 0.2f * h, 1e-3f);
    EXPECT_NEAR(Box()->size->y, 1.2f * h, 1e-3f);
    // The box is centred on the banner, at y of about -4.31, so the margin is split evenly between
    // its two sides.
    const Vec2 centre = Vec2(Get("Guard")->Position()) + Box()->offset;
    EXPECT_NEAR(centre.x, 0, 1e-3f);
    EXPECT_NEAR(centre.y, -5 + h / 2, 1e-3f) << "h / 2 above the banner's bottom edge";

    AdsManager::SetBannerPosition(BannerPosition::TopLeft);
    AdsManager::HideSmallBanner();
    EXPECT_EQ(*Box()->size, Vec2(0, 0));
    EXPECT_EQ(BannerListener::GetAnchor(BannerPosition::TopLeft), Vec2(0, 1));
    EXPECT_EQ(BannerListener::GetAnchor(BannerPosition::MiddleRight), Vec2(0, 0));
}

TEST_F(BannerListenerTest, ABannerSwitchedOnBeforeItLoadedGetsItsBoxOnceItShows) {
    AdsManager::CreateManager();
    // One frame is well short of the 0.5 seconds of loading, so the banner is on but not yet
    // displayed and the box has to stay empty.
    Frames();
    ASSERT_TRUE(AdsManager::GetBannerVisible()) << "on, and still loading";
    EXPECT_EQ(*Box()->size, Vec2(0, 0));
    RunFor(0.7);
    ASSERT_TRUE(Shown());
    const float h = 10 * std::round(Screen::Height() * 50.0f / 360) / Screen::Height();
    EXPECT_NEAR(Box()->size->y, 1.2f * h, 1e-3f);
}

} // namespace
