/*
 * Checks the ways to change the screen other than a direct switch: through the empty scene None,
 * and by simulations, which run the fade and, where asked to, an ad or an offer without loading a
 * target scene. End actions note the current scene, whether the loader is busy and whether the
 * screen is covered, and the tests compare these notes in order. The end is expected once the
 * loader is free but before the screen uncovers. Short runs of the clock catch a fade midway, and
 * Finish() takes the transition to its end.
 */
#include "engine/sound/sound_listener.h"
#include "framework/core/ads_interop.h"
#include "framework/core/analytics_manager.h"
#include "framework/scenes/scene_offer_base.h"
#include "support/scene_flow_test.h"

namespace {

/// Leads from the screen "Shop" through its own scene "Offer".
struct ShopDialogue : SceneOfferBase {
    int priority() const override { return 50; }
    bool type() const override { return true; }
    // "Shop" is a screen's name and not a scene: it matches because the simulation is given the
    // same name.
    SceneNames ScenesList() const override { return {"Shop"}; }
    std::string OfferScene() const override { return "Offer"; }
};

/// Notes every time it is asked.
struct Watcher : ISceneOffer {
    explicit Watcher(Action asked) : asked(std::move(asked)) {}
    bool IsEmpty() override { return false; }
    bool IsValid() override { return true; }
    int priority() const override { return 0; }
    OfferReply TryShow(const std::string&, const std::string&) override {
        // Notes the call and then skips, so watching does not change where the transition goes.
        asked();
        return OfferReply::Skipped;
    }
    // The test via None expects to be asked despite this answer, so false here does not keep
    // TryShow() from being called.
    bool CanBeShown(const std::string&, const std::string&) override { return false; }
    SceneNames ScenesList() const override { return {}; }
    std::string OfferScene() const override { return {}; }
    bool type() const override { return false; }

    Action asked;
};

class OtherTransitionsTest : public SceneFlowTest {
protected:
    OtherTransitionsTest() { AdsInterop::isChildrenAudience(false); }

    /// What the screen shows and where the loader is, when the end action runs.
    Action NotingTheEnd() {
        // The lambda reads the state when it is called and not when it is made, so the note
        // describes the moment of the end action.
        return [this] {
            notes.push_back(
                fmt::format("end in {}, loading {}, covered {}", Current(), Loader::IsLoadingLevel(), IsCovered()));
        };
    }
};

TEST_F(OtherTransitionsTest, ViaEmptyUnloadsIntoNoneBeforeItLoadsTheTarget) {
    std::vector<float> progress;
    Loader::OnLoadProgressChange() += [&](float value) {
        progress.push_back(value);
        // Only reports of the loading phase are noted, from 0.6 up to but not including 1; during
        // them None has to be the active scene.
        if (value >= 0.6f && value < 1) notes.push_back(fmt::format("{} {}", Current(), Loader::IsSceneActive("None")));
    };
    // The offer is asked only after A has been unloaded, with None as the current scene.
    Loader::AddOffer(std::make_shared<Watcher>(
        [this] { notes.push_back(fmt::format("asked in {}, A loaded {}", Current(), bool(Stage::Find("A")))); }));
    Loader::SwitchViaEmpty("B");
    Finish();

    EXPECT_EQ(Current(), "B");
    EXPECT_EQ(Loader::GetPreviousSceneName(), "A");
    ASSERT_GE(progress.size(), 3u);
    EXPECT_EQ(progress.front(), 0.01f);
    EXPECT_EQ(progress.back(), 1);
    // The first value of 0.6 or more separates the phases: unloading stays at or below 0.5, and
    // loading must not go back from there to the end.
    const auto loading = std::ranges::find_if(progress, [](float value) { return value >= 0.6f; });
    for (auto value = progress.begin() + 1; value != loading; ++value) EXPECT_LE(*value, 0.5f) << "unloading";
    EXPECT_TRUE(std::is_sorted(loading, progress.end())) << "loading";
    ASSERT_FALSE(notes.empty());
    // The first note is the offer's, so it was asked before loading reported any progress.
    EXPECT_EQ(notes.front(), "asked in None, A loaded false");
    EXPECT_EQ(notes.back(), "None true");
}

TEST_F(OtherTransitionsTest, ViaEmptyFallsBackToTheFirstScene) {
    // An unknown target must not leave the player in the empty scene.
    Loader::SwitchViaEmpty("Nowhere");
    Finish();
    EXPECT_EQ(Current(), "First");
}

TEST_F(OtherTransitionsTest, ASimulationFadesToBlackAsksNoOfferAndCallsItsActionAsItUncovers) {
    Loader::AddOffer(std::make_shared<Watcher>(Noting("asked")));
    Loader::OnScreenObscured() += [&] { notes.push_back(fmt::format("obscured at {}", Alpha())); };
    Loader::SimulateTransition(NotingTheEnd(), nullptr);
    EXPECT_EQ(Loader::GetTargetSceneName(), "Simulation-Scene");
    // A quarter of a second in, the fade is under way but not complete, so its colour and a
    // partial alpha can be seen.
    RunFor(0.25);
    EXPECT_EQ(Layer()->GetComponent<Graphic>()->color, kBlack);
    EXPECT_GT(Alpha(), 0);
    EXPECT_LT(Alpha(), 1);
    EXPECT_FALSE(ShowsIndicator());
    Finish();
    // The watcher's "asked" is missing, as this kind of simulation does not consult the offers.
    EXPECT_EQ(notes, (Notes{"obscured at 1", "end in A, loading false, covered true"}));
    RunFor(0.55);
    EXPECT_FALSE(IsCovered());
}

TEST_F(OtherTransitionsTest, AnAdActionRunsOnlyWhenNoAdIsOnScreenAndTheFadeWaitsForItsAd) {
    // Already on screen: the action is not called, and nothing waits.
    AdsInterop::isFullscreenAdVisible(true);
    Loader::SimulateTransition(NotingTheEnd(), Noting("ad"));
    Finish();
    EXPECT_EQ(notes, Notes{"end in A, loading false, covered true"});

    notes.clear();
    AdsInterop::isFullscreenAdVisible(false);
    Loader::SimulateTransition(NotingTheEnd(), [this] {
        notes.push_back("ad");
        // The action raises the flag itself, as an ad would on opening. The fade waits on that
        // flag, so the three seconds below change nothing.
        AdsInterop::isFullscreenAdVisible(true);
    });
    RunFor(3);
    EXPECT_EQ(notes, Notes{"ad"});
    EXPECT_TRUE(Loader::IsLoadingLevel());
    AdsInterop::isFullscreenAdVisible(false);
    Finish();
    EXPECT_EQ(notes, (Notes{"ad", "end in A, loading false, covered true"}));

    // One that throws does not keep the screen covered.
    notes.clear();
    Loader::SimulateTransition(NotingTheEnd(), [] { throw std::runtime_error("no ad network"); });
    Finish();
    // The failure is reported, and since no ad became visible the end action follows as usual.
    EXPECT_TRUE(TakeError("no ad network"));
    EXPECT_EQ(notes, Notes{"end in A, loading false, covered true"});
}

TEST_F(OtherTransitionsTest, ForChildrenAnAdActionGetsTheRadialFade) {
    AdsInterop::isChildrenAudience(true);
    // An empty Action counts as no ad, so the children's audience alone does not bring the radial
    // fade.
    Loader::SimulateTransition(Action(), Action());
    RunFor(0.15);
    EXPECT_EQ(Fill(), 1) << "no ad, no radial fade";
    Finish();
    // Lets the first simulation uncover the screen fully, so that its fade does not mix with the
    // next one.
    RunFor(1);
    // An ad that cannot show says so at once.
    Loader::SimulateTransition(Action(), [] { AdsInterop::isFullscreenAdVisible(false); });
    RunFor(0.15);
    EXPECT_NEAR(Fill(), 0.6, 0.1);
    Finish();
}

TEST_F(OtherTransitionsTest, AnEndActionThatThrowsIsReportedAfterTheSimulationIsOver) {
    Loader::SimulateTransition([] { throw std::runtime_error("clumsy"); }, nullptr);
    Finish();
    EXPECT_TRUE(TakeError("On Screen Changed"));
    // A further switch shows that the exception left the loader free for the next transition.
    Switch("B");
    EXPECT_EQ(Current(), "B");
}

TEST_F(OtherTransitionsTest, AnOfferOfTheSimulatedScreenShowsItsSceneOnTopUntilItCompletes) {
    AddDocument("scene", "Offer", "Ears: {SoundListener: {}}");
    PlayOn(device::Platform::Android);
    AnalyticsManager::OnLogEvent() += [&](const std::string& event, const AnalyticsFields* fields) {
        if (event == "LogScreen" && fields)
            notes.push_back("screen " + AnalyticsManager::ConvertFieldsToString(fields));
    };
    const auto dialogue = std::make_shared<ShopDialogue>();
    Loader::AddOffer(dialogue);
    Loader::SimulateTransition("Shop", NotingTheEnd());
    RunFor(2);

    // The offer's scene is current while A stays loaded beneath it. Its listener is off, and the
    // loader counts as busy until the dialogue completes.
    EXPECT_EQ(Current(), "Offer");
    EXPECT_TRUE(Stage::Find("A"));
    EXPECT_FALSE(Get<SoundListener>("Ears")->IsEnabled());
    EXPECT_FALSE(IsCovered());
    EXPECT_TRUE(Loader::IsLoadingLevel());

    // Drops what was logged on the way in, so the last two notes come from the way out.
    notes.clear();
    dialogue->OnComplete();
    RunFor(0.25);
    // The screen is covered again before the offer's scene goes, which hides the change back to A.
    EXPECT_TRUE(IsCovered());
    Finish();
    EXPECT_FALSE(Stage::Find("Offer"));
    EXPECT_EQ(Current(), "A");
    EXPECT_EQ(Loader::GetTargetSceneName(), "A");
    // Guards the access to the last but one note below.
    ASSERT_GE(notes.size(), 2u);
    // The simulated screen is logged under its own name, although the current scene is A, and this
    // comes just before the end action.
    EXPECT_EQ(notes[notes.size() - 2], "screen message:Shop");
    EXPECT_EQ(notes.back(), "end in A, loading false, covered true");
    RunFor(0.55);
    EXPECT_FALSE(IsCovered());
}

TEST_F(OtherTransitionsTest, WithoutAnOfferTheOffersSimulationOnlyFades) {
    Loader::SimulateTransition("Elsewhere", NotingTheEnd());
    Finish();
    EXPECT_EQ(notes, Notes{"end in A, loading false, covered true"});
    // The name of the simulated screen is kept as the previous scene, though no scene of that name
    // was loaded.
    EXPECT_EQ(Loader::GetPreviousSceneName(), "Elsewhere");
}

} // namespace
