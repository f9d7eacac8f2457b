/*
 * Plays the free-coins panel with simulated ads, from the click on the coin display to the three
 * coins paid for a watched video, and also checks the coin text's punch and the more-games button.
 * The fixture starts the game as on Android, gives the ads short, fixed times and then loads a
 * scene with the display, the flight and the panel. Tests that need a video call StartAds before
 * they open the panel and start it through Rewarded. The expected moments in the tests follow from
 * those ad times and from the panel's own timetable, counted from its opening.
 */
#include <gmock/gmock.h>

#include "device/ads_stand_in.h"
#include "engine/core/files.h"
#include "engine/storage/json.h"
#include "engine/storage/settings_store.h"
#include "framework/core/ads_interop.h"
#include "framework/services/ads_manager.h"
#include "framework/services/banner_lifecycle.h"
#include "game/common/coins_controller.h"
#include "game/journey/coin_panels.h"
#include "game/journey/coins_flight.h"
#include "game/journey/free_coins.h"
#include "support/game_test.h"

namespace {

using namespace game;
using device::ads::AdKind;
using device::ads::AdsStandIn;
using MOX::AdsManager;

/// A coin display with its flight, and a free-coins panel whose video offer is shown.
class FreeCoins : public EngineTest {
protected:
    // The panel and its offers start inactive, so whatever a test finds shown was switched on by
    // the code under test. The badge differs: its object is active and only its image is disabled,
    // so tests ask for IsEnabled there. The video names the panel as the object to hide.
    static constexpr char kScene[] = R"(
Camera: {tag: MainCamera, position: [0, 0, -10], Camera: {}}
Canvas:
  Canvas: {mode: Camera}
  children:
    Display:
      position: [500, 300]
      UiRect: {size: [176, 76]}
      CoinsController: {coinsText: Balance}
      CoinsPanel: {_coinsText: Balance, _coinsImage: Coin}
      BoxCollider: {size: [176, 76]}
      Button: {}
      PurchaseGameController: {freeCoinsPanel: Panel}
      children:
        Balance: {UiRect: {}, Text: {}}
        Coin: {UiRect: {}, Image: {}}
    Flight:
      position: [450, 300]
      UiRect: {}
      MoveCoinsToObject: {coins: [Flight/A, Flight/B, Flight/C], blockerImg: Blocker, particle: Flight/Burst}
      children:
        A: {UiRect: {}, Image: {}, active: false}
        B: {UiRect: {}, Image: {}, active: false}
        C: {UiRect: {}, Image: {}, active: false}
        Burst: {ParticleSystem: {}, active: false}
    Blocker: {UiRect: {}, Image: {}, active: false}
    Panel:
      active: false
      UiRect: {}
      FreeCoinsPanelController: {btnClose: Close}
      ShopActiveController: {getFreeImg: Badge, FreeCoinsGame: Game, Reward: Video, fingerLeft: Left, fingerRight: Right,
                             btnCloth: Close}
      children:
        Badge: {UiRect: {}, Image: {enabled: false}}
        Game: {UiRect: {}, Image: {}, Button: {}, active: false}
        Video: {UiRect: {}, Image: {}, Button: {}, ShowVideoToFreeCoins: {deactiveObject: Panel}, active: false}
        Left: {active: false}
        Right: {active: false}
        Close: {UiRect: {}, Image: {}, Button: {}, active: false}
)";
    static constexpr float kVideoSeconds = 3;

    FreeCoins() {
        app::SetUpGame({.dataFolder = Scratch(), .scene = "MainMenu"}, device::Occasion::Rehearsal);
        device::Device::Described().platform = device::Platform::Android;
        app::StartGame();
        do Frames();
        while (app::IsSwitchingScenes());
        AdsStandIn::Configure("on");
        // These times have to be set before StartAds, whose wait is based on them.
        AdsStandIn::timing() = {.loading = 1, .retry = 2, .closeButtonDelay = 1, .videoLength = kVideoSeconds};
        LoadScene(kScene);
    }

    // Loading takes 1 s, so after 1.2 s the first video is ready unless its load was made to fail.
    static void StartAds() {
        AdsManager::CreateManager();
        RunFor(1.2);
    }

    static Ref<ShowVideoToFreeCoins> Video() { return Get<ShowVideoToFreeCoins>("Panel/Video"); }
    static void Open() { Get<Button>("Display")->Click(); }
    static bool Shown(std::string_view path) { return Get(path)->IsActive(); }
    static int Stored() { return SettingsStore::GetInt("CoinsCount"); }
    /// What the settings file holds, not the store in memory.
    int Saved() const { return int(ParseJson(ReadFile(Scratch() + "/settings.json"))["CoinsCount"].AsInt()); }
    // This is true only while all three coins are shown. A false answer says that at least one is
    // hidden, not that all are.
    static bool Flying() { return Shown("Flight/A") && Shown("Flight/B") && Shown("Flight/C"); }
    static void CloseTheVideo() {
        AdsStandIn::Close();
        Frames(2);
    }
};

TEST_F(FreeCoins, AWatchedVideoPaysThreeCoinsOnceSavedAtOnceWhileThreeCoinsFlyToTheDisplay) {
    StartAds();
    Open();
    // The offers are in and settled before 6 s, so the video can be chosen.
    RunFor(6);
    ASSERT_TRUE(Shown("Panel/Video"));
    Video()->Rewarded();
    Video()->Rewarded(); // a second tap while the video plays
    EXPECT_EQ(AdsStandIn::Showing(), AdKind::Rewarded);
    // The video lasts 3 s and is looked at after 2.9 s and 3.1 s. It is closed only further down,
    // so the payment must come from reaching the end and not from closing.
    RunFor(kVideoSeconds - 0.1);
    EXPECT_EQ(Stored(), 0) << "nothing before the end";
    RunFor(0.2);
    EXPECT_EQ(Stored(), 3);
    // The file is read as well as the store, because a reward kept only in memory would be lost if
    // the game ended now.
    EXPECT_EQ(Saved(), 3);
    EXPECT_EQ(Get<Text>("Display/Balance")->text, "3");
    EXPECT_TRUE(Flying());
    EXPECT_TRUE(Shown("Blocker"));
    EXPECT_FALSE(Shown("Panel"));

    CloseTheVideo();
    RunFor(1.5);
    EXPECT_FALSE(Flying() || Shown("Blocker"));
    EXPECT_TRUE(Shown("Flight/Burst"));
    EXPECT_NEAR_POINT(Get("Flight/Burst")->Position(), Vec2(Get("Flight")->Position()), 0.001);
    EXPECT_EQ(Stored(), 3) << "paid once for one video";
    EXPECT_FALSE(MOX::AdsInterop::isFullscreenAdVisible());
}

TEST_F(FreeCoins, AVideoNotShownOrLeftEarlyPaysNothingAndShowsNothing) {
    // The wait of 4 s outlasts a whole video, so a late payment would be caught. The panel must
    // stay open, leaving the player free to try again.
    const auto expectNothing = [](const char* why) {
        SCOPED_TRACE(why);
        RunFor(kVideoSeconds + 1);
        EXPECT_EQ(Stored(), 0);
        EXPECT_FALSE(Flying() || Shown("Blocker"));
        EXPECT_TRUE(Shown("Panel"));
        EXPECT_FALSE(MOX::AdsInterop::isFullscreenAdVisible());
    };
    // The failure must be ordered before StartAds, since it applies to the next load, which is the
    // first one.
    AdsStandIn::FailNextLoad(AdKind::Rewarded);
    StartAds();
    Open();
    Video()->Rewarded();
    expectNothing("no video loaded");

    // A failed load is tried again after 2 s and then takes 1 s. Together with the 4 s already
    // waited this is ample, and the assertion makes sure that the next case fails in playing and
    // not in loading.
    RunFor(2);
    ASSERT_TRUE(AdsManager::IsAdReady(AdKind::Rewarded));
    AdsStandIn::FailNextShow(AdKind::Rewarded);
    Video()->Rewarded();
    expectNothing("the video fails to play");

    Video()->Rewarded();
    // The video is left after 2 of its 3 s, when the close button, due after 1 s, can already be
    // used.
    RunFor(kVideoSeconds - 1);
    CloseTheVideo();
    expectNothing("the video is left before its end");
}

TEST_F(FreeCoins, TheCloseButtonComesAfterThreeSecondsClosesThePanelAndStaysForTheNextOpening) {
    Open();
    EXPECT_TRUE(Shown("Panel"));
    RunFor(2.9);
    EXPECT_FALSE(Shown("Panel/Close"));
    RunFor(0.2);
    EXPECT_TRUE(Shown("Panel/Close"));

    Get<Button>("Panel/Close")->Click();
    EXPECT_FALSE(Shown("Panel"));
    EXPECT_EQ(AdsManager::bannerLifecycle()->visibleByAPI, MOX::ADS::Core::BaseBannerLifecycle::kForcedShown)
        << "the banner is back";
    // No time runs after this opening, so the button must still be there from the first one
    // instead of waiting another 3 s.
    Open();
    EXPECT_TRUE(Shown("Panel/Close"));
}

// The panel is opened at 0; its offers swell, shrink and settle, and then the fingers point at them.
TEST_F(FreeCoins, TheOffersComeInOneAfterTheOtherWithABounceAndThenTheFingers) {
    Open();
    // The badge is due at 4 s and is looked for at 3.95 s and 4.05 s. The other offers must still
    // be missing then.
    RunFor(3.95);
    EXPECT_FALSE(Get<Image>("Panel/Badge")->IsEnabled());
    RunFor(0.1);
    EXPECT_TRUE(Get<Image>("Panel/Badge")->IsEnabled());
    EXPECT_FALSE(Shown("Panel/Game") || Shown("Panel/Video"));
    RunFor(1.17); // 5.22: at the top of the swell
    EXPECT_TRUE(Shown("Panel/Game") && Shown("Panel/Video"));
    EXPECT_NEAR(Get("Panel/Video")->LocalScale().x, 1.1, 0.01);
    EXPECT_FALSE(Shown("Panel/Left"));
    // At 5.47 s the offers are near their smallest, 0.9. The fingers may come only after the size
    // is back at 1, which is checked at 5.92 s.
    RunFor(0.25);
    EXPECT_NEAR(Get("Panel/Game")->LocalScale().y, 0.9, 0.01);
    RunFor(0.45); // 5.92
    EXPECT_NEAR(Get("Panel/Game")->LocalScale().x, 1, 0.001);
    EXPECT_TRUE(Shown("Panel/Left") && Shown("Panel/Right"));
}

// Otherwise a panel closed too soon would open without anything to choose for the rest of the visit.
TEST_F(FreeCoins, APanelClosedBeforeItsOffersCameBringsThemInAgainWhenOpenedNext) {
    Open();
    // At 5.1 s the badge is in but the offers have not yet reached the top of their swell at 5.22
    // s, so the panel is closed in the middle of the entrance.
    RunFor(5.1);
    Get("Panel")->SetActive(false);
    // The entrance must not go on behind the closed panel. The next opening has to start it from
    // the beginning, with the size back at 1 and not at some value from the broken bounce.
    RunFor(2);
    Open();
    EXPECT_FALSE(Shown("Panel/Game") || Shown("Panel/Left"));
    EXPECT_FALSE(Get<Image>("Panel/Badge")->IsEnabled());
    EXPECT_NEAR(Get("Panel/Game")->LocalScale().x, 1, 0.001);
    // The whole entrance takes less than 5.92 s, so 6 s are enough for it to run again in full.
    RunFor(6);
    EXPECT_TRUE(Shown("Panel/Game") && Shown("Panel/Video") && Shown("Panel/Right"));

    Get<Button>("Panel/Close")->Click();
    Open();
    EXPECT_TRUE(Shown("Panel/Game")) << "once in, the offers stay";
}

TEST_F(FreeCoins, APunchOfTheCoinTextEndsAtItsOwnSizeAndALoopingOneStopsThere) {
    const auto panel = Get<CoinsPanel>("Display");
    const Ref<SceneObject> text = Get("Display/Balance");
    EXPECT_EQ(panel->CoinsImage(), Get<Image>("Display/Coin"));
    panel->StartCoinsScaleAnimation(false);
    float largest = 0;
    // The size is sampled at every frame because the peak of 1.3 lasts only a moment. The 30
    // frames must also cover the whole punch, as the size is checked for exactly 1 right after
    // them.
    for (int frame = 0; frame < 30; ++frame, Frames()) largest = std::max(largest, text->LocalScale().x);
    EXPECT_NEAR(largest, 1.3, 0.02);
    EXPECT_EQ(text->LocalScale(), Vec3(1));

    panel->StartCoinsScaleAnimation(true);
    RunFor(2.1); // past several rounds, in the middle of one
    EXPECT_NE(text->LocalScale(), Vec3(1)) << "still punching";
    panel->StartCoinsScaleAnimation(false); // the loop gives way
    // No frame runs between the call and this check. The size must be reset at once, or the new
    // punch would start from wherever the loop had got to.
    EXPECT_EQ(text->LocalScale(), Vec3(1));
    RunFor(0.6);
    EXPECT_EQ(text->LocalScale(), Vec3(1)) << "the once-only punch has ended";

    panel->StartCoinsScaleAnimation(true);
    RunFor(0.1);
    // Stopping must restore the size immediately, and the look half a second later shows that no
    // further round follows.
    panel->StopCoinsScaleAnimation();
    EXPECT_EQ(text->LocalScale(), Vec3(1));
    RunFor(0.5);
    EXPECT_EQ(text->LocalScale(), Vec3(1));
}

TEST_F(FreeCoins, TheMoreGamesButtonSlidesInAtAnEvenPaceAndKeepsPulsing) {
    LoadScene("More: {BuyController: {moreGamesButton: Button, startPos: Start, endPos: End}}\n"
              "Button: {active: false, position: [7, 2], scale: 0.5}\nStart: {position: [-4, 9]}\nEnd: {position: [4, "
              "-9]}\nLater: {BuyController: {moreGamesButton: Button, startPos: Start, endPos: End}}\n");
    const auto buy = BuyController::Instance();
    EXPECT_EQ(buy, Get<BuyController>("Later")) << "the last one made";
    buy->ShowMoreGames();
    const Ref<SceneObject> button = Get("Button");
    EXPECT_TRUE(button->IsActive());
    // Only x comes from the start and end points. The button keeps its own y of 2, although those
    // points lie at 9 and -9, and its scale goes from 0.5 to 1.
    EXPECT_EQ(button->Position(), Vec3(-4, 2, 0));
    EXPECT_EQ(button->LocalScale(), Vec3(1));
    // The way from -4 to 4 takes 1 s, so half of it is done at x = 0. After 1.1 s the button must
    // rest at the end.
    RunFor(0.5);
    EXPECT_NEAR(button->Position().x, 0, 0.1);
    EXPECT_EQ(button->Position().y, 2);
    RunFor(0.6);
    EXPECT_NEAR(button->Position().x, 4, 0.001);
    // Both starting values lie outside the pulse, which runs between 1 and 1.1, so the first
    // sample replaces them. The 120 frames begin after the slide has ended and must contain at
    // least one full pulse.
    float largest = 0, smallest = 2;
    for (int frame = 0; frame < 120; ++frame) {
        Frames();
        largest = std::max(largest, button->LocalScale().x);
        smallest = std::min(smallest, button->LocalScale().x);
    }
    EXPECT_NEAR(largest, 1.1, 0.01);
    EXPECT_NEAR(smallest, 1, 0.01);
}

} // namespace
