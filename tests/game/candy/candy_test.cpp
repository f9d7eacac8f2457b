/*
 * Plays the candy level in its real scene: it enters a machine with chosen saved values, lets the
 * pile fall, links candies through the level's own calls and checks counts, buttons, hints,
 * refills and coins over time. Many tests swap the random pile for a few candies held still at
 * known places, so that distance and sight are exact. Settings, the machine's index and the fed
 * tilt are shared beyond one scene, so entering a level resets the first two and tests put back
 * what they change. A smaller fixture tries a candy's press animation without the level.
 */
#include <gmock/gmock.h>

#include "engine/animation/animator.h"
#include "engine/input/pointer_events.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/stage.h"
#include "engine/storage/settings_store.h"
#include "framework/services/banner_lifecycle.h"
#include "game/candy/candy.h"
#include "game/candy/hint_and_shuffle.h"
#include "game/candy/level_controller.h"
#include "game/candy/machine_parts.h"
#include "support/game_test.h"

namespace {

using namespace game;

// Seconds to wait for the first fill, for a refill and for a linked pair to be taken away. Tests
// add a little where something else has to settle, such as the 1.2 s after which the level no
// longer counts as reloading.
constexpr double kFirstFill = 4.6, kRefill = 5.6, kRemoval = 0.55;

/// The real candy scene, entered with what the store holds already.
class CandyLevel : public EngineTest {
protected:
    CandyLevel() {
        app::SetUpGame({.dataFolder = Scratch(), .scene = "MainMenu", .seed = 3}, device::Occasion::Rehearsal);
        app::StartGame();
        // Runs at least one frame before asking, so that a switch which begins in that frame is
        // waited for too.
        do Frames();
        while (app::IsSwitchingScenes());
    }
    // The manager outlives the scene and would hand the machine chosen here to the next test.
    ~CandyLevel() override { C_manager_kandi::Inst().indexMashine = 0; }

    // With pairs at 0 the count is left unset, as for a new player, and the level then starts at
    // 5.
    static void Enter(int pairs = 0, int machine = 0, bool firstPlay = false) {
        SettingsStore::RemoveAll();
        if (pairs > 0) SettingsStore::SetInt("CountPairsCandy", pairs);
        if (!firstPlay) SettingsStore::SetInt("FirstThreeInRow", 1);
        // Has to be set before the scene loads, since the level builds the machine that it names.
        C_manager_kandi::Inst().indexMashine = machine;
        Stage::Load("MatchThree");
        Frames(2);
    }

    static C_torg_man_1& Level() { return *C_torg_man_1::Instance; }
    static std::vector<Ref<SceneObject>> Candies() { return Level().Candies(); }
    static int Count() { return int(Candies().size()); }

    /// Takes every candy away and puts these, held still, where they are asked to be.
    static std::vector<Ref<SceneObject>> Lay(const std::vector<std::pair<int, Vec2>>& kindsAndPlaces) {
        // Candies() gives a list of its own, so candies can be destroyed while it is walked.
        for (const Ref<SceneObject>& candy : Candies()) DestroyImmediate(candy);
        std::vector<Ref<SceneObject>> laid;
        for (const auto& [kind, place] : kindsAndPlaces) {
            const Ref<SceneObject> candy =
                Instantiate(Level().candysSpawner1[std::size_t(kind)], Vec3(place, 0), RotationZ(0), Level().allCandys);
            // A static body does not fall. A test that wants one to drop makes it dynamic again.
            candy->GetComponent<Body>()->SetKind(BodyKind::Static);
            laid.push_back(candy);
        }
        Frames();
        return laid;
    }

    /// Two candies that see each other, whatever the pile holds; none when there is no such pair.
    static std::optional<std::pair<Ref<SceneObject>, Ref<SceneObject>>> SomePair() {
        const auto candies = Candies();
        for (std::size_t i = 0; i < candies.size(); ++i)
            for (std::size_t j = i + 1; j < candies.size(); ++j)
                if (candies[i]->tag == candies[j]->tag && Level().LineHit(candies[i], candies[j]))
                    return std::pair{candies[i], candies[j]};
        // A pile can have no visible pair, so callers must be ready for an empty result.
        return std::nullopt;
    }

    // Gives the level two candies one after the other, as two taps would. Whether they link is the
    // level's decision.
    static void Link(const Ref<SceneObject>& a, const Ref<SceneObject>& b) {
        Level().LineCreation2(a);
        Level().LineCreation2(b);
    }

    /// Links one pair, shuffling until there is one.
    static void ClearOnePair() {
        // The limit turns a pile that yields no pair into a failure instead of an endless loop.
        // The pile is given 2.2 s to come down after each shuffle before it is searched again.
        for (int shuffle = 0; shuffle < 20; ++shuffle) {
            if (const auto pair = SomePair()) {
                Link(pair->first, pair->second);
                RunFor(kRemoval);
                return;
            }
            Get<CandyMixScript>("mix")->SortCandys();
            RunFor(2.2);
        }
        FAIL() << "no pair after twenty shuffles";
    }

    /// The machine's inside: whatever its walls enclose.
    static Rect Inside() {
        Rect inside{};
        bool first = true;
        for (const Ref<WallCollider>& wall : FindAll<WallCollider>()) {
            const Rect bounds = wall->Bounds();
            // The first wall replaces the empty rectangle; joining it instead would stretch the
            // result to the origin.
            inside = first ? bounds : inside.Union(bounds);
            first = false;
        }
        return inside;
    }
};

TEST_F(CandyLevel, TheFirstLevelFillsTwentyAndNineNeedsNoRefillAndPaysThreeCoinsOnce) {
    Enter();
    EXPECT_EQ(SettingsStore::GetInt("CountPairsCandy"), 5);
    EXPECT_EQ(SettingsStore::GetInt("CandyLvlCount"), 1);
    // Twenty candies are there as the level opens, and the fill adds nine.
    EXPECT_EQ(Count(), 20);
    EXPECT_FALSE(Get<Button>("mix")->interactable);
    RunFor(kFirstFill);
    EXPECT_EQ(Count(), 29);
    EXPECT_TRUE(Get<Button>("mix")->interactable);
    EXPECT_TRUE(Get<Button>("Help")->interactable);
    RunFor(1.2);
    EXPECT_FALSE(Level().isReloading);

    for (int pair = 0; pair < 5; ++pair) {
        ClearOnePair();
        EXPECT_FALSE(Level().isReloading) << "after pair " << pair + 1;
    }
    // Five pairs take ten of the 29 candies. That must not call for a refill on the way, which
    // would change the count.
    EXPECT_EQ(Count(), 19);
    EXPECT_FALSE(Level().finish);
    EXPECT_FALSE(Level().allCandys->IsActive());
    EXPECT_EQ(MOX::AdsManager::bannerLifecycle()->visibleByAPI, MOX::ADS::Core::BaseBannerLifecycle::kForcedHidden)
        << "the win hides the banner for the rest of the scene";
    EXPECT_EQ(SettingsStore::GetInt("CountPairsCandy"), 6);
    Level().GetRewardButton(); // the win is taken once, even below zero
    RunFor(3);
    EXPECT_EQ(SettingsStore::GetInt("CoinsCount"), 3);
    EXPECT_EQ(SettingsStore::GetInt("CountPairsCandy"), 6);
    // Waits until the switch is over and another scene is active, but for 600 frames at most, so a
    // switch that does not come fails the test and does not hang it.
    for (int frame = 0; frame < 600 && (app::IsSwitchingScenes() || Stage::Active()->Name() == "MatchThree"); ++frame)
        Frames();
    EXPECT_EQ(Stage::Active()->Name(), "ChooseAClient");
}

TEST_F(CandyLevel, TenPairsStayTheMostAndAMissingMachineLeadsBackToTheClients) {
    Enter(10);
    Level().GetRewardButton();
    RunFor(0.1);
    EXPECT_EQ(SettingsStore::GetInt("CountPairsCandy"), 10);

    // The index has no machine, so the level reports it and starts a scene switch within the two
    // frames of Enter.
    Enter(5, /*machine=*/14);
    EXPECT_TRUE(TakeError("no candy machine 14"));
    EXPECT_TRUE(app::IsSwitchingScenes());
}

// Neighbours of one kind link; a candy of another kind, a wall or too long a way between them does not.
TEST_F(CandyLevel, TwoOfAKindLinkOnlyWhenTheySeeEachOtherWithinReach) {
    Enter();
    RunFor(kFirstFill);
    struct Case {
        const char* what;
        std::vector<std::pair<int, Vec2>> laid;
        bool links;
    };
    // The reach lies between 2.2 and 2.3. The candies in the cases with something between them are
    // 2 and 1.4 apart, so distance alone would let them link.
    const std::vector<Case> cases{
        {"side by side", {{0, {-1, 0}}, {0, {0, 0}}}, true},
        {"2.2 apart", {{0, {-1.1f, 0}}, {0, {1.1f, 0}}}, true},
        {"2.3 apart", {{0, {-1.15f, 0}}, {0, {1.15f, 0}}}, false},
        {"another kind between", {{0, {-1, 0}}, {1, {0, 0}}, {0, {1, 0}}}, false},
        {"its own kind between", {{0, {-1, 0}}, {0, {0, 0}}, {0, {1, 0}}}, true},
        {"the glass between", {{0, {3.1f, -1}}, {0, {4.5f, -1}}}, false},
        {"of two kinds", {{0, {-1, 0}}, {1, {0, 0}}}, false},
    };
    // Three of the cases link, fewer than the five pairs that would win the level and end the test
    // early.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto laid = Lay(c.laid);
        // Only the first and the last are given to the level; a candy between them just lies in
        // the way.
        Link(laid.front(), laid.back());
        EXPECT_EQ(Level().obj[1] == laid.back(), c.links);
        RunFor(kRemoval);
        // A reference to a destroyed candy reads as empty.
        EXPECT_EQ(!laid.front(), c.links);
        // A refused link leaves a candy chosen, which would otherwise be part of the next case.
        Level().ClearChain();
    }
}

TEST_F(CandyLevel, AKindChangeKeepsTheNewCandyAloneForThreeSeconds) {
    Enter();
    RunFor(kFirstFill);
    const auto laid = Lay({{0, {-1, 0}}, {1, {0, 0}}, {0, {1, 0.8f}}});
    Level().LineCreation2(laid[0]);
    Level().LineCreation2(laid[0]); // the same one again changes nothing
    EXPECT_EQ(Level().obj[0], laid[0]);
    // Another kind does not link but starts a new choice: the second candy moves to the first
    // place and the first loses its mark.
    Level().LineCreation2(laid[1]);
    EXPECT_EQ(Level().obj[0], laid[1]);
    EXPECT_FALSE(laid[0]->GetComponent<CandyScript>()->IsSelected());
    EXPECT_TRUE(laid[1]->GetComponent<CandyScript>()->IsSelected());
    // Checked at 2.9 s and 3.1 s after the change, on both sides of the three seconds.
    RunFor(2.9);
    EXPECT_EQ(Level().obj[0], laid[1]);
    RunFor(0.2);
    EXPECT_FALSE(Level().obj[0]);
    EXPECT_FALSE(laid[1]->GetComponent<CandyScript>()->IsSelected());
}

// A pair linked just before a hint is taken and counted once; the pairs that the hint shows stay.
TEST_F(CandyLevel, AHintCountsOnlyThePairThatWasLinkedAndItsTableHoldsAHundred) {
    Enter(10);
    RunFor(kFirstFill);
    std::vector<std::pair<int, Vec2>> crowd;
    // A block of four by four makes 120 pairs of one kind. Only its two diagonals, 1.8 * 1.414 =
    // 2.55 long, are out of reach, so the search meets more pairs than the table has rows and has
    // to stop at the last.
    for (int i = 0; i < 16; ++i) crowd.push_back({2, {-1.8f + 0.6f * float(i % 4), -1.2f + 0.6f * float(i / 4)}});
    crowd.push_back({5, {2.5f, 2}});
    crowd.push_back({5, {2.5f, 2.7f}});
    const auto laid = Lay(crowd);
    Link(laid[16], laid[17]);
    const Ref<CandyHelperScript> hint = Get<CandyHelperScript>("Help");
    // Asked for while the linked pair is still being removed, so the hint and the link overlap.
    hint->CandyConnectCheker();
    RunFor(kRemoval);
    EXPECT_EQ(Level().candyPairsForFinish, 9);
    EXPECT_EQ(Count(), 16);
    EXPECT_EQ(hint->Found().arrayForHelpSize, CandyHints::kRows);
    RunFor(6);
    EXPECT_FALSE(hint->helpActive);
    EXPECT_EQ(Level().candyPairsForFinish, 9);
    for (int i = 0; i < 16; ++i) EXPECT_TRUE(laid[std::size_t(i)]) << i;
    EXPECT_EQ(Level().countHelps, 2);
    EXPECT_TRUE(Level().allowanceForTap);
}

// With two pairs found the last one is never drawn, so both flashes join the first; the shuffle button waits for
// the end of the hint's own cool-down.
TEST_F(CandyLevel, AHintFlashesItsPairsOnTimeAndHoldsTheShuffleUntilItsCoolDownEnds) {
    Enter();
    RunFor(kFirstFill + 1.2);
    // Two kinds in two rows give exactly two pairs, since candies of different kinds do not link.
    const auto laid = Lay({{0, {-1, 0}}, {0, {0, 0}}, {1, {-1, 1.5f}}, {1, {0, 1.5f}}});
    const Ref<Button> shuffle = Get<Button>("mix"), help = Get<Button>("Help");
    Get<CandyHelperScript>("Help")->CandyConnectCheker();
    const auto shown = [&] { return std::pair{Level().obj[0], Level().obj[1]}; };
    const std::pair<Ref<SceneObject>, Ref<SceneObject>> nothing{}, first{laid[0], laid[1]};
    struct Moment {
        double at;
        std::pair<Ref<SceneObject>, Ref<SceneObject>> pair;
        bool helping, shuffles;
    };
    double now = 0;
    // The moments stand just before and just after each change: the first flash at about 1.7 s,
    // the second at 2.9, the end of the hint at 4.2 and the end of the cool-down at about 6.3.
    for (const Moment& moment : {Moment{1.65, nothing, true, false},
                                 {1.75, first, true, false},
                                 {2.85, first, true, false},
                                 {2.95, first, true, false},
                                 {4.15, first, true, false},
                                 {4.25, nothing, false, false},
                                 {6.25, nothing, false, false},
                                 {6.4, nothing, false, true}}) {
        // The times count from the start of the hint, so only the difference from the last moment
        // is run.
        RunFor(moment.at - now);
        now = moment.at;
        SCOPED_TRACE(moment.at);
        EXPECT_EQ(shown(), moment.pair);
        EXPECT_EQ(Get<CandyHelperScript>("Help")->helpActive, moment.helping);
        EXPECT_EQ(Level().allowanceForTap, !moment.helping);
        EXPECT_EQ(shuffle->interactable, moment.shuffles);
        EXPECT_EQ(help->interactable, moment.shuffles);
    }
}

// Without this a machine could be left with a few candies of different kinds and nothing more to link.
TEST_F(CandyLevel, ARefillRefusedWhileOneRunsFollowsWhenItEnds) {
    Enter(10);
    RunFor(kFirstFill + 1.2);
    std::vector<std::pair<int, Vec2>> few;
    // Nine candies of nine kinds, among which nothing links. The four of kind 0 added above them
    // are the only pairs to take.
    for (int kind = 0; kind < 9; ++kind) few.push_back({kind, {-2.4f + 0.6f * float(kind), -2}});
    for (const float y : {0.0f, 1.5f}) {
        few.push_back({0, {-1, y}});
        few.push_back({0, {-0.3f, y}});
    }
    const auto laid = Lay(few);
    Link(laid[9], laid[10]);
    RunFor(kRemoval + 0.1);
    EXPECT_TRUE(Level().isReloading);
    // This pair goes while the first refill is running, so the refill it calls for is refused at
    // that time.
    Link(laid[11], laid[12]);
    RunFor(kRemoval);
    EXPECT_EQ(Count(), 9);
    RunFor(kRefill);
    // One refill has had its time, yet the level is reloading again: the refused one has begun.
    EXPECT_TRUE(Level().isReloading);
    RunFor(kRefill);
    // Nine candies were left and each of the two refills brings nine.
    EXPECT_EQ(Count(), 27);
}

TEST_F(CandyLevel, TheFirstPlayHintPointsSpeaksShowsPairsAndIsNotRepeated) {
    Enter(0, 0, /*firstPlay=*/true);
    RunFor(4.1);
    EXPECT_TRUE(Get("Finger")->IsActive());
    EXPECT_FALSE(Get<Button>("Help")->interactable);
    RunFor(8);
    EXPECT_FALSE(Get("Finger")->IsActive());
    EXPECT_EQ(SettingsStore::GetInt("FirstThreeInRow"), 1);

    // Entering wipes the store but marks the first play as done, so the finger must stay away.
    Enter();
    RunFor(5);
    EXPECT_FALSE(Get("Finger")->IsActive());
}

// A quick child may win while the hint is still being announced: the hint button has gone with the candies, and the
// hint is left out.
TEST_F(CandyLevel, AWinDuringTheFirstPlayHintsWordsLeavesTheHintOut) {
    Enter(0, 0, /*firstPlay=*/true);
    RunFor(4.1);
    const Ref<SceneObject> finger = Get("Finger");
    const Ref<CandyHelperScript> hint = Get<CandyHelperScript>("Help");
    ASSERT_TRUE(finger->IsActive());
    RunFor(3.5); // the words last about 4 s
    // The win comes during the words, after the finger has appeared but before the hint itself has
    // started.
    Level().GetRewardButton();
    RunFor(0.2);
    ASSERT_FALSE(hint->Self()->IsActive());
    // 4.5 s after the finger was seen the words are over, and this is when the hint would have
    // begun.
    RunFor(0.8);
    ASSERT_TRUE(hint) << "the coins are still flying";
    EXPECT_FALSE(finger->IsActive());
    EXPECT_FALSE(hint->helpActive);
    EXPECT_EQ(SettingsStore::GetInt("FirstThreeInRow"), 1);
}

// Every machine holds its candies at any tilt, through shuffles and refills, and its pile comes to rest upright.
TEST_F(CandyLevel, NoMachineLetsACandyOutAndEveryPileComesToRest) {
    const Vec3 tilts[] = {{1, 0, 0}, {0, 1, 0}, {-1, 0, 0}, {0.7f, 0.7f, 0}, {-0.7f, -0.7f, 0}, {0, -1, 0}};
    for (int machine = 0; machine < int(CandyMachineSettings.size()); ++machine) {
        SCOPED_TRACE(fmt::format("machine {}", machine));
        // Ten pairs are asked for because one is linked at each of the six tilts; with five the
        // level would be won halfway.
        Enter(10, machine);
        ASSERT_TRUE(C_torg_man_1::Instance);
        const Rect inside = Inside();
        // A failed ASSERT leaves only this lambda, so the loops that call it go on.
        const auto expectInside = [&] {
            for (const Ref<SceneObject>& candy : Candies())
                ASSERT_TRUE(inside.Contains(Vec2(candy->Position())))
                    << candy->Name() << " at " << candy->Position().x << ", " << candy->Position().y;
        };
        RunFor(kFirstFill);
        const int threshold = Level().minCandysCountForReload;
        for (const Vec3& tilt : tilts) {
            // Upside down, the lid opens once more, whatever the machine holds.
            Level().minCandysCountForReload = tilt.y > 0 ? 1000 : threshold;
            Input::Feed(TiltInput{tilt});
            ClearOnePair();
            // Looks every tenth of a second for 3 s, so that a candy which slips out and comes
            // back is noticed too.
            for (int step = 0; step < 30; ++step) {
                RunFor(0.1);
                expectInside();
            }
            Get<CandyMixScript>("mix")->SortCandys();
        }
        // With a threshold of 0 no new refill starts, and the wait below lets a running one
        // finish. The count then stays the same, which comparing candies by index needs.
        Level().minCandysCountForReload = 0;
        Input::Feed(TiltInput{Input::kUpright});
        RunFor(kRefill + 6);
        // At rest, nothing shakes: the way each candy goes in a second, frame by frame, is next to nothing.
        std::vector<Vec3> last;
        std::vector<float> way(Candies().size(), 0);
        for (const Ref<SceneObject>& candy : Candies()) last.push_back(candy->Position());
        for (int frame = 0; frame < 60; ++frame) {
            Frames();
            const auto candies = Candies();
            ASSERT_EQ(candies.size(), last.size());
            // The exchange hands over the last place and stores the new one. Adding up every step
            // shows trembling that start and end alone would hide.
            for (std::size_t i = 0; i < candies.size(); ++i)
                way[i] += glm::distance(candies[i]->Position(), std::exchange(last[i], candies[i]->Position()));
        }
        EXPECT_LT(*std::ranges::max_element(way), 0.05f);
    }
}

TEST_F(CandyLevel, TheSpringCatchesOneCandyAndAPressThrowsItUp) {
    Enter(5, /*machine=*/3);
    RunFor(kFirstFill + 1.2);
    const Ref<C_prugina> spring = Get<C_prugina>("Spring");
    const float rest = spring->Self()->LocalPosition().y;
    const auto laid = Lay({{0, {-3, 0}}, {1, {3.2f, -1}}, {2, {3.2f, 1}}});
    // Only this candy is let go, so it reaches the spring while the one above it still hangs.
    laid[1]->GetComponent<Body>()->SetKind(BodyKind::Dynamic);
    RunFor(1.2);
    ASSERT_EQ(spring->konfe, laid[1]);
    EXPECT_TRUE(spring->IsLoaded());
    EXPECT_TRUE(Get("Spring/Ready")->IsActive());
    // The weight of a caught candy is shown by the spring itself, which sits lower by its travel
    // until it is released.
    EXPECT_NEAR(spring->Self()->LocalPosition().y, rest - C_prugina::kTravel, 1e-4);
    laid[2]->GetComponent<Body>()->SetKind(BodyKind::Dynamic);
    RunFor(1.5);
    EXPECT_EQ(spring->konfe, laid[1]); // a second candy is not caught

    const float held = laid[1]->Position().y;
    TapAt(PointerEvents::TouchArea(spring->Self()).value().Center());
    EXPECT_FALSE(spring->konfe);
    EXPECT_TRUE(Get("Spring/Idle")->IsActive());
    EXPECT_NEAR(spring->Self()->LocalPosition().y, rest, 1e-4);
    RunFor(0.1);
    // More than one unit in a tenth of a second: the candy is thrown, not merely set free.
    EXPECT_GT(laid[1]->Position().y, held + 1);

    // Pressed loaded after its candy has gone, it only springs back.
    const auto again = Lay({{3, {3.2f, -1}}});
    again[0]->GetComponent<Body>()->SetKind(BodyKind::Dynamic);
    RunFor(1.2);
    ASSERT_EQ(spring->konfe, again[0]);
    // The spring stays loaded although its candy no longer exists, so the press must cope with an
    // empty reference.
    DestroyImmediate(again[0]);
    TapAt(PointerEvents::TouchArea(spring->Self()).value().Center());
    EXPECT_FALSE(spring->IsLoaded());
    EXPECT_NEAR(spring->Self()->LocalPosition().y, rest, 1e-4);
}

/// A candy that pops when pressed: its animation's events light its burst, switch its shell's collider on and ask
/// for full effects again.
class CandyAnimationEvents : public GameTest {
protected:
    CandyAnimationEvents() {
        // The controller is added before the scene that names it is loaded. Its three events fall
        // at 0.1, 0.15 and 0.2 s, inside the 0.3 s of the pop.
        AddDocument("asset", "CandyPop", R"(
AnimatorController:
  triggers: [candySelect]
  states:
    Rest: {go: {candySelect: Pop}}
    Pop:
      length: 0.3
      events: {0.1: CandyAnimController.BoomCandysEffect, 0.15: CandyColiderCtrl.CandyColOn,
               0.2: CandyAnimController.AnimEnd}
      go: {candySelect: Pop}
)");
        LoadScene(R"(
Camera: {tag: MainCamera, position: [0, 0, -10], Camera: {}}
Candy:
  CircleCollider: {radius: 0.5}
  Animator: {controller: CandyPop}
  CandyAnimController: {}
  CandyColiderCtrl: {candyCol: Shell}
  children:
    Picture: {}
    Boom: {active: false}
    Shell: {CircleCollider: {radius: 0.6, enabled: false}}
)");
    }
};

TEST_F(CandyAnimationEvents, APressOnTheCandyPlaysItsPopWhoseEventsDoTheirWork) {
    // The candy's collider has a radius of 0.5, so a point 2 units away is clearly outside it.
    const Vec2 candy = Vec2(Camera::Main()->WorldToScreen(Vec3(0))),
               beside = Vec2(Camera::Main()->WorldToScreen(Vec3(2, 0, 0)));
    TapAt(beside);
    RunFor(0.5);
    EXPECT_EQ(Get<Animator>("Candy")->StateName(), "Rest") << "a press beside it does nothing";

    // Set by hand so that a change by the last event would show. It belongs to the shared manager
    // and is cleared again at the end.
    C_manager_kandi::Inst().lowGraphen = true;
    TapAt(candy);
    RunFor(0.5);
    EXPECT_EQ(Get<Animator>("Candy")->StateName(), "Pop");
    EXPECT_TRUE(Get("Candy/Boom")->IsActive());
    EXPECT_TRUE(Get<Collider>("Candy/Shell")->IsEnabled());
    EXPECT_TRUE(C_manager_kandi::Inst().lowGraphen) << "with no candy game running nobody is told";

    Get<Collider>("Candy")->SetEnabled(false);
    Get<CandyAnimController>("Candy")->ColiderOn();
    EXPECT_TRUE(Get<Collider>("Candy")->IsEnabled());
    C_manager_kandi::Inst().lowGraphen = false;
}

TEST_F(CandyLevel, TheEndOfACandysAnimationBringsTheFullEffectsBack) {
    Enter();
    C_manager_kandi::Inst().lowGraphen = true;
    const Ref<SceneObject> popper = SceneObject::Create("Popper");
    // The same call as the animation's last event, made directly on a bare object, but here with a
    // candy level open to pass it on.
    popper->AddComponent<CandyAnimController>()->AnimEnd();
    EXPECT_FALSE(C_manager_kandi::Inst().lowGraphen);
}

// The tilt is the machine's own: a clipping that falls in the salon afterwards falls down, as it did before.
TEST_F(CandyLevel, TheTiltPullsOnlyWhileTheMachineIsOpen) {
    // Taken before the level opens, since the level replaces gravity with the tilt, here 1 turned
    // into 50 to the right, and has to give this value back when it closes.
    const Vec2 outside = Physics::gravity;
    Enter();
    RunFor(kFirstFill);
    Input::Feed(TiltInput{{1, 0, 0}});
    Frames();
    EXPECT_EQ(Physics::gravity, Vec2(50, 0));
    Stage::Load("ChooseAClient");
    Frames(2);
    EXPECT_EQ(Physics::gravity, outside);
    Input::Feed(TiltInput{Input::kUpright});
}

} // namespace
