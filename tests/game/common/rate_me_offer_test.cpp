/*
 * Tests the rate-me offer from three sides: the scene switch it interrupts, the rule for when it
 * may be shown, and the stars of its dialogue. The flow test registers an offer with the loader,
 * sets the street counter and looks at where the switch lands. The other tests ask an offer
 * directly, or load the dialogue's scene and touch a star. The counter is static, so a test that
 * depends on it sets it before asking.
 */
#include "engine/storage/settings_store.h"
#include "framework/rate_me/rate_me_module.h"
#include "game/common/rate_me_offer.h"
#include "game/common/rate_me_stars.h"
#include "support/scene_flow_test.h"

namespace {

using RateMePlugin::RataMeBaseOffer;
using RateMePlugin::RateMeModule;
using RateMePlugin::RateMeOffer;
using RateMePlugin::RateMeStar;
using RateMePlugin::RateMeStarAnimatorController;

using RateMeOfferTest = GameTest;

/// The game's offer, over the bare scenes of the loader's tests: "A" stands for a street, "B" for the rate-me scene.
struct StreetsOfA : RateMeOffer {
    SceneNames ScenesList() const override { return {"A"}; }
    std::string OfferScene() const override { return "B"; }
};

class RateMeOfferFlow : public SceneFlowTest {
protected:
    // The initialiser of `offer` has already run when this body does, although the member is
    // declared further down, so the loader is given a finished offer.
    RateMeOfferFlow() { Loader::AddOffer(offer); }

    /// From "A" towards "First", with that many streets shown in the run: where the switch lands first.
    static std::string LeaveStreet(int count) {
        Switch("A");
        RateMeOffer::rateUsCounter = count;
        Switch("First");
        return Current();
    }
    static void CloseDialogue() {
        RateMePlugin::CloseButton::OnClose().Invoke();
        Finish();
    }

    std::shared_ptr<StreetsOfA> offer = std::make_shared<StreetsOfA>();
};

TEST_F(RateMeOfferFlow, TheDialogueComesBetweenAStreetAndItsTargetAtMostEveryThreeMinutes) {
    EXPECT_EQ(LeaveStreet(2), "First");
    EXPECT_EQ(LeaveStreet(3), "B");
    EXPECT_TRUE(RateMeModule::IsVisible());
    CloseDialogue();
    EXPECT_EQ(Current(), "First") << "the journey goes on where it was going";
    EXPECT_EQ(RateMeModule::countOfCloseDialog(), 1);
    // Four is even, a count at which it would ask, so only the short time since the last dialogue
    // can refuse here.
    EXPECT_EQ(LeaveStreet(4), "First") << "too soon after the last one";
    RunFor(RateMeOffer::interval_seconds);
    // The wait is over, so the count alone decides: 5 is odd and past the third street, which
    // refuses, and 6 is even.
    EXPECT_EQ(LeaveStreet(5), "First");
    EXPECT_EQ(LeaveStreet(6), "B");
    CloseDialogue();
    EXPECT_EQ(Current(), "First");
}

TEST_F(RateMeOfferTest, ItAsksOnTheThirdStreetOfARunAndThenOnEveryEvenOne) {
    RateMeOffer offer;
    ASSERT_FALSE(offer.IsEmpty());
    // Indexed by the counter: 0 to 2 are too early, 3, 4, 6 and 8 ask, and 5, 7 and 9 are odd.
    const std::vector<bool> expected{false, false, false, true, true, false, true, false, true, false};
    for (int count = 0; count < int(expected.size()); ++count) {
        SCOPED_TRACE(count);
        RateMeOffer::rateUsCounter = count;
        EXPECT_EQ(offer.CanBeShown("OutInStreet"), expected[count]);
        EXPECT_EQ(offer.CanBeShown("OutInStreet2", "ChooseAClient"), expected[count]);
        // The scene being left decides: ChooseAClient as the first argument refuses at every
        // count, yet as the second it changes nothing.
        EXPECT_FALSE(offer.CanBeShown("ChooseAClient"));
    }
}

TEST_F(RateMeOfferTest, OnceRatedItOnlyWarnsAndOnADesktopItIsNeverListed) {
    RateMeOffer::rateUsCounter = 3;
    SettingsStore::SetInt(RateMeModule::prefPositiveCountKey, 1);
    RateMeOffer offer;
    EXPECT_FALSE(offer.CanBeShown("OutInStreet"));
    EXPECT_TRUE(Logged("Rate me dialogue display limits exceeded. Clear Player prefs to reset limits."));
    PlayOn(device::Platform::Linux);
    EXPECT_TRUE(offer.IsEmpty());
}

TEST_F(RateMeOfferTest, TheTestersSeeWhenItAsks) {
    const auto line = [] {
        std::string builder;
        RataMeBaseOffer::AddRateMeInfoToHiddenMenu(builder);
        return builder;
    };
    EXPECT_EQ(line(), "Rate Me is <b>not defined!</b>\n");
    SceneManagement::InitializeSceneOfferAttribute::Mark<RateMeOffer>();
    EXPECT_EQ(line(), "Rate Me after: <b>OutInStreet OutInStreet2 </b>scenes. With interval: <b>180</b> sec\n");
    PlayOn(device::Platform::Windows);
    EXPECT_EQ(line(), "Rate Me is <b>disabled!</b>\n");
}

TEST_F(RateMeOfferTest, TouchingAStarSwapsEveryPictureAndStopsEveryTwinkle) {
    Stage::Load("RateMeScene");
    Frames();
    const auto star = [](int i) { return Get<RateMeStar>("Card/Stars/Star" + std::to_string(i)); };
    const auto sprites = [&] {
        std::vector<std::string> names;
        for (int i = 0; i < 5; ++i) names.push_back(star(i)->starImage->sprite->Name());
        return names;
    };
    EXPECT_EQ(sprites(), std::vector<std::string>(5, "unlit"));
    int taps = 0;
    // Kept in a variable so that the same handler can be taken off again at the end: it refers to
    // the local `taps`, while the event is reached through a static function.
    const Handler<> counting{this, [&] { ++taps; }};
    RateMeStar::tapOn() += counting;
    RunFor(1);
    EXPECT_EQ(taps, 0) << "lighting up when enabled is no touch";
    EXPECT_EQ(Get<Animator>("Card/Stars/Star0")->StateName(), "Play");
    // Counted from 0, star 1 is the second, so the touch lights stars 0 and 1 and leaves 2 to 4
    // unlit.
    star(1)->OnPointerDown(PointerEvent{});
    EXPECT_EQ(sprites(), (std::vector<std::string>{"lit", "lit", "unlit", "unlit", "unlit"}));
    EXPECT_GT(taps, 0);
    Frames(2);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(Get<Animator>("Card/Stars/Star" + std::to_string(i))->StateName(), "Still");
    Get<RateMeStarAnimatorController>("Card/Stars/Star0")->StartPlay();
    Frames(2);
    EXPECT_EQ(Get<Animator>("Card/Stars/Star0")->StateName(), "Play");
    RateMeStar::tapOn() -= counting;
}

} // namespace
