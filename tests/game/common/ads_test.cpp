#include "device/ads_stand_in.h"
#include "engine/ui/image.h"
#include "game/common/fade_screen_by_filled.h"
#include "game/common/interstitial_ads_offer.h"
#include "game/common/small_banner_lifecycle.h"
#include "support/scene_flow_test.h"

namespace {

using namespace MOX::ADS;
using device::ads::AdsStandIn;

class GameAdsTest : public SceneFlowTest {
protected:
    GameAdsTest() {
        PlayOn(device::Platform::Android);
        AdsStandIn::Configure("on");
        // Start depends on these values: it runs 0.7 s, just longer than the 0.5 s of loading.
        // Raise the loading time and the tests that need a ready interstitial fail.
        AdsStandIn::timing() = {.loading = 0.5f, .retry = 1, .closeButtonDelay = 0.5f, .videoLength = 2};
        device::ads::AdsSettings::interstitialInterval(0);
    }

    static void Start() {
        AdsManager::CreateManager();
        RunFor(0.7);
    }
};

TEST_F(GameAdsTest, TheBannerFollowsEachScenesRule) {
    SmallBannerLifecycle::StaticAwake();
    auto& lifecycle = *AdsManager::bannerLifecycle();
    // typeid on a reference to a polymorphic object gives its dynamic type, so this shows that
    // StaticAwake has put the game's own rules in place.
    EXPECT_EQ(typeid(lifecycle), typeid(SmallBannerLifecycle));
    // Hidden scenes leave the position out; it is then value-initialised and not compared.
    struct Case {
        const char* scene;
        bool visible;
        BannerPosition position;
    };
    for (const Case c :
         {Case{"RateMeScene", false}, Case{"HomeADSBox", false}, Case{"InSalon", false},
          Case{"InSalonInstrumentSkins", false}, Case{"InitScene", false},
          Case{"MatchThree", true, BannerPosition::BottomLeft}, Case{"DesignerScene", true, BannerPosition::BottomLeft},
          Case{"OutInStreet", true, BannerPosition::TopCenter}, Case{"OutInStreet2", true, BannerPosition::TopCenter},
          Case{"ChooseAClient", true, BannerPosition::BottomCenter},
          Case{"SampleCast", true, BannerPosition::BottomCenter}}) {
        SCOPED_TRACE(c.scene);
        EXPECT_EQ(lifecycle.IsVisible(c.scene), c.visible);
        if (c.visible) EXPECT_EQ(lifecycle.GetPosition(c.scene), c.position);
    }
}

TEST_F(GameAdsTest, TheSceneLoaderOverridesTheBannerOnlyAsFarAsItIsAsked) {
    auto& lifecycle = *AdsManager::bannerLifecycle();
    AdsManager::HideSmallBanner();
    AdsManager::SetBannerPosition(BannerPosition::TopLeft);
    // Called without arguments, it clears the position set above but leaves the banner forced
    // hidden.
    SceneLoader::OverrideBannerSettings();
    EXPECT_EQ(lifecycle.positionByAPI, BannerPosition::Undefined);
    EXPECT_EQ(lifecycle.visibleByAPI, Core::BaseBannerLifecycle::kForcedHidden);
    SceneLoader::OverrideBannerSettings(true, BannerPosition::BottomRight);
    EXPECT_EQ(lifecycle.positionByAPI, BannerPosition::BottomRight);
    EXPECT_EQ(lifecycle.visibleByAPI, Core::BaseBannerLifecycle::kForcedShown);
}

TEST_F(GameAdsTest, TheOfferLeavesTheMenuTheStoryAndTheDialoguesWithoutAnInterstitial) {
    MOX::SceneManagement::InterstitialAdsOffer offer;
    // The same scene is accepted once the manager runs, so this refusal comes from the missing ad
    // and not from the scene.
    EXPECT_FALSE(offer.CanBeShown("InSalon", "B")) << "nothing is ready before the manager";
    Start();
    for (const char* scene : {"None", "MainMenu", "RateMeScene", "HomeADSBox", "ShowQueueInSalon", "InitScene"})
        EXPECT_FALSE(offer.CanBeShown(scene, "InSalon")) << scene;
    // "MainMenu" is refused as the first argument but does no harm as the second.
    EXPECT_TRUE(offer.CanBeShown("InSalon", "MainMenu"));
    EXPECT_EQ(offer.priority(), -300);
    EXPECT_TRUE(offer.type());
}

class FadeByFilledTest : public GameAdsTest {
protected:
    // The cover is in the scene before a test calls Start, so it exists when the manager is
    // created.
    FadeByFilledTest() {
        LoadScene(R"(
Canvas:
  Canvas: {}
  children:
    Cover: {UiRect: {anchors: stretch}, Image: {fill: Clockwise}, FadeScreenByFilled: {}}
)");
    }

    static Ref<FadeScreenByFilled> Fade() { return FadeScreenByFilled::Instance(); }
    static float Amount() { return Fade()->image->FillAmount(); }
};

TEST_F(FadeByFilledTest, ItCoversOnlyFromTheSecondCallWhenAnInterstitialIsReadyAndUncoversAfterTheNextScene) {
    Start();
    ASSERT_TRUE(Fade());
    EXPECT_FALSE(Fade()->canvas->IsActive());
    Fade()->FadeAction(1, 0);
    Fade()->FadeAction(1, 0);
    EXPECT_FALSE(Fade()->canvas->IsActive()) << "a scene outside the game's list reads as None, which has no cover";

    // Replacing the whole list drops None from it, and the test's own scene, which reads as None,
    // may now be covered.
    Fade()->notAllowScenes = {Scenes::MainMenu};
    Fade()->FadeAction(1, 0.5f);
    EXPECT_TRUE(Fade()->canvas->IsActive());
    // Half of the 0.5 s fade gives about 0.5; after 0.6 s in all it must have stopped at exactly
    // 1.
    RunFor(0.25);
    EXPECT_NEAR(Amount(), 0.5f, 0.1f);
    RunFor(0.35);
    EXPECT_EQ(Amount(), 1);

    Stage::Load("B");
    Frames();
    // The cover is still emptying 1.5 s after the new scene and gone by 2.5 s, when the canvas is
    // switched off too.
    RunFor(1.5);
    EXPECT_LT(Amount(), 1) << "emptying a second after the scene changed";
    RunFor(1);
    EXPECT_FALSE(Fade()->canvas->IsActive());
    EXPECT_FALSE(Fade()->isNeededHide);

    Fade()->FadeAction(0.6f, 0);
    EXPECT_EQ(Amount(), 0.6f) << "no duration: at once";
}

TEST_F(FadeByFilledTest, ASecondOneStaysInertAndTheMultiplierNeedsADuration) {
    const Ref<FadeScreenByFilled> first = Fade();
    LoadScene("Other: {Image: {}, FadeScreenByFilled: {}}");
    // The first cover outlives the change of scene and remains the instance; the newcomer does not
    // replace it.
    EXPECT_EQ(Fade(), first);
    EXPECT_FALSE(Get<FadeScreenByFilled>("Other")->isFirstRun);
    // A zero duration yields 0 instead of a division by zero; otherwise it is the change per
    // second, (1 - 0.2) / 2 = 0.4.
    EXPECT_EQ(FadeScreenByFilled::CalcMultiplier(0.2f, 1, 0), 0);
    EXPECT_FLOAT_EQ(FadeScreenByFilled::CalcMultiplier(0.2f, 1, 2), 0.4f);
}

} // namespace

namespace {

// The same scene faded out and in: an interstitial while it is dark when one is ready and ads are wanted, and the
// action once the screen clears again.
TEST_F(GameAdsTest, ASimulatedSwitchShowsAReadyInterstitialOnlyWhenAsked) {
    Start();
    ASSERT_TRUE(AdsManager::IsAdReady(AdKind::Interstitial));

    SceneLoader::SimulateTransition(Noting("without ads"), /*show_ads=*/false);
    EXPECT_GT(Finish(), 0);
    EXPECT_EQ(AdsStandIn::Shows(AdKind::Interstitial), 0);
    EXPECT_THAT(notes, testing::ElementsAre("without ads"));

    SceneLoader::SimulateTransition(Noting("after the ad"));
    // The bound of 300 frames turns an ad that does not appear into a failure at the next line
    // instead of an endless loop.
    for (int frame = 0; frame < 300 && !AdsStandIn::Showing(); ++frame) Frames();
    ASSERT_EQ(AdsStandIn::Showing(), AdKind::Interstitial);
    EXPECT_TRUE(IsCovered());
    // Longer than the closeButtonDelay of 0.5 s, and the action still must not have run.
    RunFor(1);
    EXPECT_EQ(notes.size(), 1u) << "the action waits for the ad";
    AdsStandIn::Close();
    Finish();
    EXPECT_THAT(notes, testing::ElementsAre("without ads", "after the ad"));
    // The transition is only simulated: the scene is the one the test began with.
    EXPECT_EQ(Current(), "A");
}

} // namespace
