/*
 * Checks how the loader asks its offers during a switch, from the highest priority down, until one
 * of them acts. Offer answers from plain fields and notes its rank when asked, so the notes give
 * the order of asking, while Dialogue and Sleepless run the real base classes. Failures are
 * expected to be reported and passed over, so that one bad offer does not stop a switch. The
 * audience and the visible ad are shared static flags, so the fixture sets the audience anew for
 * each test.
 */
#include "engine/core/screen.h"
#include "engine/net/network.h"
#include "framework/core/ads_interop.h"
#include "framework/scenes/scene_offer_base.h"
#include "support/scene_flow_test.h"

namespace {

struct Offer : ISceneOffer {
    bool IsEmpty() override { return empty; }
    bool IsValid() override {
        vetted();
        return valid;
    }
    int priority() const override { return rank; }
    OfferReply TryShow(const std::string&, const std::string&) override {
        asked();
        return reply;
    }
    bool CanBeShown(const std::string&, const std::string&) override { return showable; }
    SceneNames ScenesList() const override { return {}; }
    std::string OfferScene() const override { return {}; }
    bool type() const override { return isAd; }

    int rank = 0;
    bool isAd = false, showable = true, valid = true, empty = false;
    OfferReply reply = OfferReply::Skipped;
    // Both run before their method answers, so one that throws makes the offer fail at that point.
    // Add() leaves vetted empty, which relies on an empty Action being harmless to call.
    Action vetted, asked;
};

struct Dialogue : SceneOfferBase {
    int priority() const override { return 50; }
    bool type() const override { return true; }
    SceneNames ScenesList() const override { return {"A"}; }
    std::string OfferScene() const override { return scene; }

    std::string scene = "First";
};

struct Sleepless : SleeplessSceneBaseOffer {
    SceneNames ScenesList() const override { return {"B"}; }
};

class OffersTest : public SceneFlowTest {
protected:
    OffersTest() { AdsInterop::isChildrenAudience(false); }

    // The offer is returned after it has been listed, and tests then change its fields; this works
    // because the loader asks for the answers later, during the check.
    std::shared_ptr<Offer> Add(int rank, bool isAd = false) {
        auto offer = std::make_shared<Offer>();
        offer->rank = rank;
        offer->isAd = isAd;
        offer->asked = Noting(std::to_string(rank));
        Loader::AddOffer(offer);
        return offer;
    }

    Notes Asked() {
        notes.clear();
        Loader::CheckAllOffers("A", "B");
        return notes;
    }
};

TEST_F(OffersTest, TheyAreAskedFromTheTopUntilOneActs) {
    Add(10)->asked = [] { throw std::runtime_error("clumsy"); };
    Add(-5);
    Add(5, /*isAd=*/true)->reply = OfferReply::ShowWithAds;
    Add(20, /*isAd=*/true)->showable = false;
    Add(30)->valid = false;
    Loader::AddOffer(Add(40));
    // The offer of 50 is asked first and removes 45 before its turn, so the loader has to cope
    // with a list that changes while it walks it.
    Add(50)->asked = [doomed = Add(45)] { Loader::RemoveOffer(doomed); };
    // After 50, 40 is noted and skips, 30 is not valid, 20 cannot be shown, 10 throws, and 5 acts,
    // so -5 is not reached.
    EXPECT_EQ(Asked(), (Notes{"40", "5"}));
    EXPECT_TRUE(TakeError("clumsy"));
    // Eight offers were made. Adding 40 twice lists it once, 45 was removed and one more was
    // dropped during the check, which leaves six.
    EXPECT_EQ(Loader::OffersList()->size(), 6u);
    EXPECT_EQ(Loader::FindOffer<Offer>()->rank, -5);
    Loader::RemoveOffers<Offer>();
    EXPECT_TRUE(Loader::OffersList()->empty());
}

TEST_F(OffersTest, OneThatCannotTellWhetherItIsValidDoesNotHoldTheSwitch) {
    Add(10)->vetted = [] { throw std::runtime_error("clumsy"); };
    Add(5);
    Switch("B");
    // The throwing offer of 10 is passed over, and the check goes on to 5.
    EXPECT_EQ(notes, Notes{"5"});
    EXPECT_TRUE(TakeError("offer runtime_error - clumsy"));
}

TEST_F(OffersTest, MarkedOffersAreMadeOnFirstNeedUnlessEmptyOrBroken) {
    struct Empty : Offer {
        Empty() { empty = true; }
    };
    struct Broken : Offer {
        Broken() { throw std::runtime_error("clumsy"); }
    };
    InitializeSceneOfferAttribute::Mark<Sleepless>();
    InitializeSceneOfferAttribute::Mark<Broken>();
    InitializeSceneOfferAttribute::Mark<Empty>();
    InitializeSceneOfferAttribute::Mark<Dialogue>();
    // Marking creates nothing: the list itself does not exist until the first search below asks
    // for it.
    EXPECT_FALSE(Loader::OffersList());
    const auto dialogue = Loader::FindOffer<Dialogue>();
    EXPECT_TRUE(TakeError("create offer"));
    // Broken threw in its constructor and Empty had nothing to offer, so two remain. Dialogue
    // comes first although it was marked last.
    EXPECT_THAT(*Loader::OffersList(), testing::ElementsAre(dialogue, Loader::FindOffer<Sleepless>()));
}

TEST_F(OffersTest, ChildrenAreShownOnlyWhatTheFadeAnnounced) {
    const auto dialogue = Add(50, /*isAd=*/true), ad = Add(-300, /*isAd=*/true);
    dialogue->showable = false;
    EXPECT_EQ(Loader::GetFadeType(), FadeType::Standard);

    AdsInterop::isChildrenAudience(true);
    EXPECT_EQ(Loader::GetFadeType(), FadeType::FillAmount);
    // The two trade places after the fade has been chosen. The radial fade announced the ad of
    // -300, so that one is asked, even though only the dialogue could now be shown.
    std::swap(dialogue->showable, ad->showable);
    EXPECT_EQ(Asked(), Notes{"-300"});

    ad->showable = true;
    EXPECT_EQ(Loader::GetFadeType(), FadeType::Standard);
    // Now that both can be shown the dialogue decides the fade, and the ad is not asked although
    // the dialogue skips.
    EXPECT_EQ(Asked(), Notes{"50"});
}

TEST_F(OffersTest, AnAdHoldsTheSwitchBehindTheRadialFadeUntilItHasGone) {
    AdsInterop::isChildrenAudience(true);
    Add(-300, /*isAd=*/true)->reply = OfferReply::ShowWithAds;
    Loader::SwitchToScene("B");
    RunFor(0.15);
    // Caught midway, to see that the radial fade is the one that runs.
    EXPECT_NEAR(Fill(), 0.6, 0.1);
    RunFor(1);
    AdsInterop::isFullscreenAdVisible(true);
    // However long the ad stays up, the switch waits for the flag to fall and not for a timeout.
    RunFor(5);
    EXPECT_EQ(Current(), "A");
    AdsInterop::isFullscreenAdVisible(false);
    Finish();
    EXPECT_EQ(Current(), "B");
    RunFor(0.3);
    EXPECT_FALSE(IsCovered());
}

TEST_F(OffersTest, ADialogueLeadsThroughItsSceneAndThenKeepsItsInterval) {
    const auto dialogue = std::make_shared<Dialogue>();
    Loader::AddOffer(dialogue);
    Switch("B");
    EXPECT_EQ(Current(), "First");
    // The dialogue's scene took the place of B, which is remembered until OnComplete() takes the
    // switch there.
    EXPECT_EQ(Loader::GetSuspendedSceneName(), "B");
    dialogue->OnComplete();
    Finish();
    EXPECT_EQ(Current(), "B");
    EXPECT_EQ(Loader::GetSuspendedSceneName(), "");
    // The detour through First does not count as the previous scene.
    EXPECT_EQ(Loader::GetPreviousSceneName(), "A");

    // The pauses add up: after 60 s the dialogue still keeps quiet and B is reached directly, and
    // 5 s later its interval is over and the switch ends in First again.
    for (const auto& [pause, reached] : {std::pair{60, "B"}, {5, "First"}}) {
        RunFor(pause);
        Switch("A");
        Switch("B");
        EXPECT_EQ(Current(), reached);
    }
}

TEST_F(OffersTest, ADialogueKnowsWhenItHasNoBusiness) {
    Dialogue dialogue;
    // Three cases to decline: a switch that goes nowhere, one that leaves the dialogue's own
    // scene, and one that leads to it, which is reported too.
    EXPECT_EQ(dialogue.TryShow("A", "A"), OfferReply::Skipped);
    EXPECT_EQ(dialogue.TryShow("First", "B"), OfferReply::Skipped);
    EXPECT_EQ(dialogue.TryShow("A", "First"), OfferReply::Skipped);
    EXPECT_TRUE(TakeError("You can't call transition to First!"));
    Network::Current().reachability = Reachability::None;
    EXPECT_FALSE(dialogue.CanBeShown("A"));

    dialogue.scene = "Nowhere";
    EXPECT_TRUE(dialogue.IsEmpty());
    // A missing scene makes the offer empty on any platform tried here, but only the editor
    // reports it.
    EXPECT_FALSE(TakeError("in build not found"));
    PlayOn(device::Platform::Editor);
    EXPECT_TRUE(dialogue.IsEmpty());
    EXPECT_TRUE(TakeError("Dialogue: scene Nowhere in build not found"));
}

TEST_F(OffersTest, TheDisplayStaysAwakeInTheListedScenes) {
    Loader::AddOffer(std::make_shared<Sleepless>());
    // The first A leaves the system's setting alone. After B the value becomes 60 and does not go
    // back to the system's.
    for (const auto& [scene, timeout] : {std::pair{"A", Screen::kSystemSleep}, {"B", Screen::kNeverSleep}, {"A", 60}}) {
        Switch(scene);
        EXPECT_EQ(Screen::sleepTimeout, timeout) << scene;
    }
}

} // namespace
