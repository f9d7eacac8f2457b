/*
 * Plays the scene where tools get their looks as a child would, by taps and passing time, and
 * checks what is shown, what can be tapped and what the settings hold. The fixture starts the game
 * in a scratch folder and waits until the first scene has settled. Each test then calls Enter,
 * which wipes the settings, writes a starting state and loads the scene, so a test can enter
 * several times without leftovers. Tapping a slot brings a panel of looks, tapping a cell sends a
 * look flying to its tool, and time must run between these steps for the movements to end.
 */
#include <gmock/gmock.h>

#include "engine/core/files.h"
#include "engine/input/pointer_events.h"
#include "engine/render/camera.h"
#include "engine/scene/stage.h"
#include "engine/storage/json.h"
#include "engine/storage/settings_store.h"
#include "engine/ui/text.h"
#include "framework/hints/finger.h"
#include "game/looks/looks_scene.h"
#include "support/game_test.h"

namespace {

using namespace game;

// Seconds of game time, each long enough for its movement to be over: the tests expect a panel at
// its resting place after kSlide and the flyer gone after kFlight. A slower animation in the scene
// needs larger values here.
constexpr double kSlide = 0.85, kFlight = 1.1;

/// The real scene of the tools' looks, entered with a balance and what the store holds already.
class LooksScene : public EngineTest {
protected:
    LooksScene() {
        app::SetUpGame({.dataFolder = Scratch(), .scene = "MainMenu", .seed = 1}, device::Occasion::Rehearsal);
        app::StartGame();
        do Frames();
        while (app::IsSwitchingScenes());
    }

    // The settings must be written before the load, so that the scene starts from them. The extra
    // texts go in last and would win over the defaults. With seenBefore false both finished flags
    // are stored as 0, which makes this a first visit.
    static void Enter(int coins, const std::map<std::string, std::string>& texts = {}, bool seenBefore = true) {
        SettingsStore::RemoveAll();
        SettingsStore::SetInt("CoinsCount", coins);
        SettingsStore::SetInt("GameFinished", seenBefore);
        SettingsStore::SetInt("InSalonInstrumentFinished", seenBefore);
        for (const auto& [key, value] : texts) SettingsStore::SetText(key, value);
        Stage::Load("InSalonInstrumentSkins");
        Frames(2);
    }

    // Only a position is handed on, so the control has to be within reach at that moment. That is
    // why tests scroll the bar before they tap ElixirSlot.
    static void Tap(std::string_view control) { TapAt(PointerEvents::TouchArea(Get(control)).value().Center()); }
    static void Open(std::string_view slot) {
        Tap(slot);
        RunFor(kSlide);
    }
    // This is the sprite's name and not the look's: CombDaisy shows as "daisy".
    static std::string Shown(std::string_view image) { return Get<Image>(image)->sprite->Name(); }
    static Ref<ChooseInstrumentSkin> Cell(int i) { return Get<ChooseInstrumentSkin>(fmt::format("Cell{}", i)); }
    // Both panels have cells with the same names, so the panel must be part of the path.
    static Ref<ChooseInstrumentSkin> Cell(std::string_view panel, int i) {
        return Get<ChooseInstrumentSkin>(fmt::format("{}/Cell{}", panel, i));
    }
    // Goes through all four cells in order and leaves out the inactive ones, so ElementsAre checks
    // the order on the panel too.
    static std::vector<std::string> Offered(std::string_view panel) {
        std::vector<std::string> looks;
        for (int i = 0; i < 4; ++i)
            if (Cell(panel, i)->Self()->IsActive()) looks.push_back(Cell(panel, i)->Skin()->Name());
        return looks;
    }
    static bool Playable(std::string_view button) { return Get<Button>(button)->interactable; }
    // Reads the file and not the store in memory, to prove that a purchase has reached the disk.
    Data Saved() const { return ParseJson(ReadFile(Scratch() + "/settings.json")); }
};

TEST_F(LooksScene, APricedLookIsPaidForOnceSavedAtOnceAndOpenOnEveryLaterVisit) {
    Enter(20);
    Open("CombSlot");
    EXPECT_THAT(Offered("RightPanel"), testing::ElementsAre("CombCandy", "CombDaisy", "CombFish"));
    EXPECT_TRUE(Cell("RightPanel", 0)->IsOpen());
    EXPECT_FALSE(Cell("RightPanel", 1)->IsOpen());
    EXPECT_TRUE(Get("RightPanel/Cell1/Badge")->IsActive());
    EXPECT_EQ(Get<Text>("RightPanel/Cell1/Badge/Price")->text, "5");

    Tap("RightPanel/Cell1");
    // The second tap must not pay again: 20 - 5 leaves 15, where two payments would leave 10.
    Tap("RightPanel/Cell1"); // a child taps twice
    Frames();
    EXPECT_EQ(SettingsStore::GetInt("CoinsCount"), 15);
    // Owning and wearing are stored apart: a number under the look's name, and the look's name
    // under the tool's. Both are checked before the flight has ended, so neither may wait for the
    // landing.
    EXPECT_EQ(Saved()["CombDaisy"].AsInt(), 1);
    EXPECT_EQ(Saved()["comb"].AsText(), "CombDaisy");
    EXPECT_EQ(Shown("comb"), "daisy");
    RunFor(kFlight);

    Open("CombSlot");
    // The worn look gives up its cell, so the cells shift: with CombDaisy worn, cell 0 holds
    // CombClassic. Once that is worn, CombDaisy is back in cell 1, now without a badge.
    EXPECT_THAT(Offered("RightPanel"), testing::ElementsAre("CombClassic", "CombCandy", "CombFish"));
    Tap("RightPanel/Cell0");
    RunFor(kFlight);
    Open("CombSlot");
    EXPECT_THAT(Offered("RightPanel"), testing::ElementsAre("CombCandy", "CombDaisy", "CombFish"));
    EXPECT_TRUE(Cell("RightPanel", 1)->IsOpen());
    EXPECT_FALSE(Get("RightPanel/Cell1/Badge")->IsActive());
    Tap("RightPanel/Cell1");
    EXPECT_EQ(SettingsStore::GetInt("CoinsCount"), 15);
}

TEST_F(LooksScene, TooFewCoinsBuyNothingCostNothingAndSendThePanelAway) {
    Enter(9);
    Open("CombSlot");
    Tap("RightPanel/Cell2");
    // The time of a slide is enough here, because a refused look starts no flight.
    RunFor(kSlide);
    EXPECT_EQ(SettingsStore::GetInt("CoinsCount"), 9);
    EXPECT_FALSE(SettingsStore::Has("CombFish"));
    EXPECT_EQ(Shown("comb"), "comb");
    EXPECT_FALSE(Get("Flyer")->IsActive());
    EXPECT_NEAR(Get("RightPanel")->Position().x, Get("RightAway")->Position().x, 0.01f);
}

TEST_F(LooksScene, AStoredLookIsWornAndOneThatNoLongerExistsGivesTheFirst) {
    for (const auto& [stored, shown] : {std::pair{"", "comb"}, {"CombFish", "fish"}, {"Lost", "comb"}}) {
        SCOPED_TRACE(stored);
        Enter(0, {{"comb", stored}});
        EXPECT_EQ(Shown("comb"), shown);
        Open("CombSlot");
        // Three of the four looks remain in each case, so the look that stands in for "Lost"
        // counts as worn and is held back like any other.
        EXPECT_EQ(Offered("RightPanel").size(), 3u);
    }
}

TEST_F(LooksScene, AToolOffersAllItsLooksButTheOneItWearsAndTheFirstCellIsOpenWhateverItsPrice) {
    Enter(0);
    for (int tap = 0; tap < 5; ++tap) Tap("ScrollRight");
    Open("ElixirSlot");
    EXPECT_THAT(Offered("LeftPanel"), testing::ElementsAre("ElixirHeart", "ElixirMoon", "ElixirFlower"));
    // Fills a cell by hand with a look that the emptied store does not own and that no coins could
    // pay for, so the final argument alone has to open it.
    const auto cell = Cell("RightPanel", 0);
    cell->SetInstrument(cell->Self()->GetComponentInParents<SkinParentController>(),
                        Get<InstrumentSkinController>("CombSlot"), Resources::Load<SkinObject>("Looks/comb/CombFish"),
                        true);
    EXPECT_TRUE(cell->IsOpen());
}

TEST_F(LooksScene, DuringAFlightNoToolOrCellPlaysAndToolsComeBackOnlyAfterAFormerVisitOfAFinishedGame) {
    for (const bool seenBefore : {true, false}) {
        SCOPED_TRACE(seenBefore);
        Enter(0, {}, seenBefore);
        if (!seenBefore) Tap("CapeSlot");
        RunFor(kSlide);
        Open("CapeSlot");
        Tap("RightPanel/Cell0");
        // Lets the flight begin but not end, so the checks below see the buttons while they are
        // locked.
        Frames();
        EXPECT_TRUE(Get("Flyer")->IsActive());
        EXPECT_FALSE(Playable("CombSlot"));
        EXPECT_FALSE(Playable("RightPanel/Cell1"));
        RunFor(kFlight);
        EXPECT_FALSE(Get("Flyer")->IsActive());
        EXPECT_TRUE(Playable("RightPanel/Cell1"));
        // The cells come back after either kind of visit, but the other tools only when the game
        // had been finished before.
        EXPECT_EQ(Playable("CombSlot"), seenBefore);
        EXPECT_EQ(SettingsStore::GetText("Cape"), "CapeHearts");
    }
}

// Either panel, on either side of the bar: the look comes down on the tool that was tapped, not on the cushion in the
// lid, and the sparkles go off there.
TEST_F(LooksScene, AChosenLookLandsOnItsOwnToolWhichWearsItAndSparklesThere) {
    for (const auto& [slot, panel, tool, look] :
         {std::tuple{"ScissorsSlot", "RightPanel", "ScissorsSlot/scissors", "Looks/scissors/ScissorsDotty"},
          std::tuple{"ElixirSlot", "LeftPanel", "ElixirSlot/elixir", "Looks/elixir/ElixirHeart"}}) {
        SCOPED_TRACE(slot);
        Enter(0);
        // The condition on the slot makes this loop run for ElixirSlot alone. Comparing through
        // string_view compares the letters and not the pointers.
        for (int tap = 0; tap < 5 && std::string_view(slot) == "ElixirSlot"; ++tap) Tap("ScrollRight");
        RunFor(kSlide);
        Open(slot);
        Tap(fmt::format("{}/Cell0", panel));
        RunFor(kFlight);
        // Read after the landing: the flyer is inactive by then but keeps its last position, which
        // can still be compared.
        const Vec3 pocket = Get(tool)->Position(), sparkles = Get("Sparkles")->Position();
        EXPECT_FALSE(Get("Flyer")->IsActive());
        EXPECT_NEAR(Get("Flyer")->Position().x, pocket.x, 0.01f);
        EXPECT_NEAR(Get("Flyer")->Position().y, pocket.y, 0.01f);
        EXPECT_NEAR(sparkles.x, pocket.x, 0.01f);
        EXPECT_NEAR(sparkles.y, pocket.y, 0.01f);
        EXPECT_EQ(Shown(tool), Resources::Load<SkinObject>(look)->Sprite->Name());
    }
}

TEST_F(LooksScene, AFlightCutShortStillGivesEveryButtonBack) {
    Enter(0);
    Open("CapeSlot");
    Tap("RightPanel/Cell0");
    RunFor(0.3);
    // Switching the panel off in the middle of the flight has to clean up by itself, as no frame
    // is run before the checks.
    Get("RightPanel")->SetActive(false);
    EXPECT_FALSE(Get("Flyer")->IsActive());
    EXPECT_TRUE(Playable("CombSlot"));
    EXPECT_TRUE(Playable("RightPanel/Cell1"));
    EXPECT_EQ(SettingsStore::GetText("Cape"), "CapeHearts");
}

TEST_F(LooksScene, APanelDimsTheToolsThatItCoversUntilALookIsChosen) {
    Enter(0);
    Open("CapeSlot");
    EXPECT_FLOAT_EQ(Get<Image>("ElixirSlot")->color.a, 0.5f);
    EXPECT_FLOAT_EQ(Get<Image>("ElixirSlot/elixir")->color.a, 0.5f);
    EXPECT_FLOAT_EQ(Get<Image>("CapeSlot")->color.a, 1);
    Tap("RightPanel/Cell0");
    // Checked before the panel has had time to slide away: the choice itself ends the dimming.
    EXPECT_FLOAT_EQ(Get<Image>("ElixirSlot")->color.a, 1);
    RunFor(kSlide);
    EXPECT_NEAR(Get("RightPanel")->Position().x, Get("RightAway")->Position().x, 0.01f);
}

TEST_F(LooksScene, TheBarScrollsNoFurtherThanItsEnds) {
    Enter(0);
    const auto strip = Get<UiRect>("Strip");
    Tap("ScrollLeft");
    EXPECT_EQ(strip->AnchoredPosition().x, 0);
    for (int tap = 0; tap < 10; ++tap) Tap("ScrollRight");
    // The strip's position runs from 0 down to 700 less its width. One tap to the left then adds
    // 280: a strip 1500 wide would go from -800 to -520.
    EXPECT_EQ(strip->AnchoredPosition().x, 700 - strip->Size().x);
    Tap("ScrollLeft");
    EXPECT_EQ(strip->AnchoredPosition().x, 980 - strip->Size().x);
}

// Once a game has been finished, one thing at a time beckons, five seconds after the scene opens or after the last tap.
TEST_F(LooksScene, OnceAGameIsFinishedOneThingBeckonsFiveSecondsAfterTheStartOrTheLastTap) {
    const auto swollen = [] {
        int count = 0;
        for (const char* beckoning : {"Next", "CapeSlot", "ScissorsSlot", "CombSlot"})
            count += Get(beckoning)->LocalScale().x > 1.001f;
        return count;
    };
    Enter(0);
    RunFor(4.9);
    EXPECT_EQ(swollen(), 0);
    // Now 5.25 seconds after the start, a little way into the first pulse, when the scale is
    // clearly above 1.
    RunFor(0.35);
    EXPECT_EQ(swollen(), 1);
    RunFor(3); // three pulses, out and back
    EXPECT_EQ(swollen(), 0);
    RunFor(1);
    // Even a tap that scrolls nothing starts the wait anew: nothing swells 4.5 seconds later, and
    // one thing does at 5.25.
    Tap("ScrollLeft");
    RunFor(4.5);
    EXPECT_EQ(swollen(), 0);
    RunFor(0.75);
    EXPECT_EQ(swollen(), 1);

    Enter(0, {}, false);
    RunFor(6);
    EXPECT_EQ(swollen(), 0);
}

// The finger leads on, however fast the child is, and never goes back.
TEST_F(LooksScene, TheFirstVisitsHintLeadsToTheWayOnEvenAheadOfTheFinger) {
    Enter(0, {}, false);
    EXPECT_FALSE(Get("Next")->IsActive());
    EXPECT_FALSE(Playable("CombSlot"));
    EXPECT_FALSE(Playable("RightPanel/Cell0"));
    Tap("CapeSlot");
    RunFor(0.9);
    Tap("RightPanel/Cell0");
    // The way on opens with the choice, while the look is still in flight.
    EXPECT_TRUE(Get("Next")->IsActive());
    RunFor(3);
    std::vector<Vec3> fingers;
    for (const Ref<MOX_Tutorials::Finger>& finger : FindAll<MOX_Tutorials::Finger>())
        if (finger->Self()->IsActive()) fingers.push_back(finger->Self()->Position());
    // An assertion that stops the test, because the next line reads the first finger and needs one
    // to exist.
    ASSERT_EQ(fingers.size(), 1u);
    EXPECT_LT(glm::distance(Vec2(fingers[0]), Vec2(Get("Next")->Position())), 1.5f);
    EXPECT_TRUE(Playable("Next"));

    Tap("Next");
    while (!app::IsSwitchingScenes()) Frames();
    RunFor(2);
    // Enter stored 0 here, so the 1 was written by the scene during this visit.
    EXPECT_EQ(SettingsStore::GetInt("InSalonInstrumentFinished"), 1);
}

} // namespace
