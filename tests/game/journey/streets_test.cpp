/*
 * Plays the two street scenes that follow a visit, the evening at the doors and the square, from
 * the entry to the switch to the waiting room. A test hands in a client through
 * MainGameController, enters the street, then steps game time and compares clips, animator states
 * and positions. Waits count from the entry or from an event of AHaracterController and add up
 * within a test, so changing one shifts the checks after it. A street that ends or is skipped must
 * leave no client behind and firstPlay true.
 */
#include <gmock/gmock.h>

#include <regex>

#include "engine/animation/animator.h"
#include "engine/animation/skeleton.h"
#include "engine/assets/resources.h"
#include "engine/core/clock.h"
#include "engine/render/camera.h"
#include "engine/scene/stage.h"
#include "engine/sound/sound_output.h"
#include "engine/storage/settings_store.h"
#include "engine/ui/button.h"
#include "framework/rate_me/rate_me_module.h"
#include "game/characters/client_placement.h"
#include "game/characters/person_components.h"
#include "game/common/main_game_controller.h"
#include "game/common/rate_me_offer.h"
#include "game/common/scene_loader.h"
#include "game/journey/streets.h"
#include "support/game_test.h"

namespace {

using namespace game;

/// The real street scenes, entered from the main menu of a started game.
class Streets : public EngineTest {
protected:
    Streets() {
        app::SetUpGame({.dataFolder = Scratch(), .scene = "MainMenu", .seed = 7}, device::Occasion::Rehearsal);
        app::StartGame();
        FinishSwitch();
        // Listening starts after the menu has opened, so arrivals holds only the scenes that the
        // test itself sets off.
        Stage::ActiveSceneChanged() +=
            {this, [this](const SceneInfo&, const SceneInfo& to) { arrivals.push_back(to.name); }};
    }

    static void FinishSwitch() {
        do Frames();
        while (app::IsSwitchingScenes());
    }

    static MainGameController& State() { return *MainGameController::Instance(); }

    /// Hands a client over as the salon does at the end of a visit.
    static Ref<PersonComponentController> FinishVisit(std::string_view client = "HippoBoy") {
        const auto made =
            Instantiate(Resources::Load<SceneObject>("Clients/" + std::string(client)), Vec3(0), RotationZ(0));
        Stage::KeepAcrossLoads(made);
        State().finishedClient = made->GetComponent<PersonComponentController>();
        State().firstPlay = false;
        return State().finishedClient;
    }

    static void Enter(const std::string& scene) {
        Stage::Load(scene);
        Frames();
    }

    /// Runs until a switch of scenes begins, for a minute at most; answers with the game time that it took.
    static double UntilSwitch() {
        const double start = Clock::Now();
        for (int frame = 0; frame < 3600 && !SceneLoader::IsLoadingLevel(); ++frame) Frames();
        return Clock::Now() - start;
    }

    /// Runs until the character model raises that event; answers with the game time that it took.
    static double UntilRaised(Callback& event) {
        bool raised = false;
        // The very handler that was added is the one taken off, so that no later raise reaches this frame.
        const Handler<> hear{nullptr, [&raised] { raised = true; }};
        event += hear;
        const double start = Clock::Now();
        // Like UntilSwitch, this gives up after 3600 frames without a failure, so an event that
        // never comes shows only in the checks that follow.
        for (int frame = 0; frame < 3600 && !raised; ++frame) Frames();
        event -= hear;
        return Clock::Now() - start;
    }

    static bool Playing(std::string_view clip) { return std::ranges::count(SoundOutput::PlayingClips(), clip) > 0; }
    static std::string Clip(const Ref<Skeleton>& skeleton) { return skeleton->Current()->ClipName(); }

    /// Once the street is left, nobody is carried any more and the next reception is an arrival.
    static void ExpectClientSeenOut(const Ref<PersonComponentController>& client) {
        // A Ref tests false once its object is destroyed, even though the caller still holds it.
        EXPECT_FALSE(client) << "its whole object is gone";
        EXPECT_FALSE(State().finishedClient);
        EXPECT_TRUE(State().firstPlay);
    }

    std::size_t ArrivalsAt(std::string_view scene) const { return std::size_t(std::ranges::count(arrivals, scene)); }

    std::vector<std::string> arrivals;
};

TEST_F(Streets, EveningTheDoorsOpenTheClientWavesWalksToTheCarAndIsDrivenAway) {
    const int shown = RateMeOffer::rateUsCounter;
    const auto client = FinishVisit();
    Enter("OutInStreet");
    EXPECT_EQ(SettingsStore::GetText("ClientStatus"), "InSalon");
    EXPECT_EQ(RateMeOffer::rateUsCounter, shown + 1);
    EXPECT_TRUE(Playing("Loop 7 song"));
    EXPECT_TRUE(Playing("tolpa vozle dvery"));
    EXPECT_EQ(client->Self()->Position(), Vec3(15, 15, 0)) << "out of sight until it comes out";

    // Counted from the entry, the doors are opening at 2 s, the client is on the doorstep at 4 s,
    // the flashes go at 4.1 s, and at 6.1 s a car is moving and the doors are closing.
    RunFor(2);
    EXPECT_EQ(Get<Animator>("Street/Door")->StateName(), "Opening");
    RunFor(2);
    EXPECT_FLOAT_EQ(Get<Camera>("Street/Camera")->size, 6);
    EXPECT_EQ(client->Self()->Position(), Get("Street/Places/Doorstep")->Position());
    EXPECT_EQ(Clip(client->GetAController()->animator), "HandWaveShort");
    EXPECT_TRUE(Playing("audience"));
    EXPECT_FALSE(Playing("tolpa vozle dvery"));
    for (const char* shadow : {"Street/Crowd/Left0", "Street/Crowd/Right5"})
        EXPECT_THAT(Get<Animator>(shadow)->StateName(), testing::AnyOf("Happy", "Hand", "applause")) << shadow;
    RunFor(0.1);
    EXPECT_THAT(Get<Animator>("Street/Flashes")->StateName(), testing::MatchesRegex("Pair[123]"));

    RunFor(2);
    // The controller belongs to the street scene, so each look at it has to come before
    // FinishSwitch, which leaves that scene.
    const auto& controller = *Get<OutInStreetSceneController>("Story");
    ASSERT_TRUE(controller.currentCar) << "a car drives up for the client";
    EXPECT_EQ(Get<Animator>("Street/Door")->StateName(), "Closing");
    EXPECT_EQ(controller.currentCar->GetComponent<Animator>()->StateName(), "Move");

    const double toCar = UntilRaised(AHaracterController::comeUpToCar());
    EXPECT_GT(toCar, 2.5) << "the car has stopped before the client gets in";
    // In the car the client is only hidden; it is destroyed on leaving the street, as
    // ExpectClientSeenOut checks.
    EXPECT_FALSE(client->Self()->IsActive());
    EXPECT_EQ(controller.currentCar->Position(), Get("Street/Places/CarStop")->Position());
    EXPECT_EQ(controller.currentCar->GetComponent<Animator>()->StateName(), "Idle");

    EXPECT_NEAR(UntilSwitch(), 4, 0.05);
    EXPECT_EQ(Get<Animator>("Street/Flashes")->StateName(), "Dark");
    FinishSwitch();
    ExpectClientSeenOut(client);
    EXPECT_EQ(ArrivalsAt("ChooseAClient"), 1u);
}

// Nothing to drive off: the doors open on the crowd all the same, and the street still ends.
TEST_F(Streets, EveningWithoutAClientMakesNoCarAndGoesOn) {
    State().finishedClient = nullptr;
    Enter("OutInStreet");
    // The sum is 13 s. The first two terms match the steps seen with a client, doors at 2 s and
    // doorstep at 4 s, and the last matches the 4 s between getting into the car and the switch.
    EXPECT_NEAR(UntilSwitch(), 2 + 2 + 5 + 4, 0.05);
    EXPECT_FALSE(Get<OutInStreetSceneController>("Story")->currentCar);
    FinishSwitch();
    EXPECT_EQ(ArrivalsAt("ChooseAClient"), 1u);
    EXPECT_TRUE(State().firstPlay);
}

TEST_F(Streets, SquareCrowdIsDressedFromTheWholeWardrobe) {
    Enter("OutInStreet2");
    // regex_match needs the whole name to fit: "07" passes as a dress, "07b" as a trouser leg and
    // "07s" as a shoe. Dresses and trousers go up to 19, shoes up to 18, and "00" fits none.
    const std::regex dress("(0[1-9]|1[0-9])"), trousers("(0[1-9]|1[0-9])b"), shoes("(0[1-9]|1[0-8])s");
    std::set<std::string> dresses;
    for (const Ref<Skeleton>& member : Get<OutInStreetSceneController2>("Story")->_skeletons) {
        const std::string who(member->Self()->Name());
        const bool male = member->GetComponent<AHaracterController>()->sex == Gender::male;
        const std::string body(member->ShownAttachment("Body"));
        dresses.insert(body);
        EXPECT_TRUE(std::regex_match(body, dress)) << who << " " << body;
        for (const char* foot : {"ShoesL", "ShoesR"})
            EXPECT_TRUE(std::regex_match(std::string(member->ShownAttachment(foot)), shoes)) << who;
        if (male)
            for (const char* leg : {"trousersL", "trousersR"})
                EXPECT_TRUE(std::regex_match(std::string(member->ShownAttachment(leg)), trousers)) << who;
        EXPECT_THAT(Clip(member), testing::AnyOf("Idle1", "Idle2", "Idle3")) << who;
    }
    EXPECT_GT(dresses.size(), 4u) << "drawn by lot, not all alike";
}

// A boy is always curtsied to; a girl is bowed to, knelt to with a flower, or fainted before, by a boy.
TEST_F(Streets, SquarePartnerIsOfTheOtherSexAndGreetsAsTheClientsSexAllows) {
    // The sets gather eight visits per client and are compared whole, so each kind listed must
    // come up at least once and no other may.
    std::map<std::string, std::set<KindOfGreeting>> greetings;
    for (const char* clientName : {"HippoBoy", "CatGirl"}) {
        for (int visit = 0; visit < 8; ++visit) {
            const auto client = FinishVisit(clientName);
            const Gender sex = client->GetAController()->sex;
            Enter("OutInStreet2");
            UntilRaised(AHaracterController::comeUpToPos());
            Frames();
            const auto& controller = *Get<OutInStreetSceneController2>("Story");
            ASSERT_TRUE(controller.currentPartner);
            EXPECT_NE(controller.currentPartner->GetComponent<AHaracterController>()->sex, sex);
            greetings[clientName].insert(controller.kindOfGreeting);
            // This visit is cut short before the street's own end, so the client, which survives
            // loads, is destroyed here; otherwise the next round would add a second one.
            Destroy(client->Self());
            State().finishedClient = nullptr;
            Frames();
        }
    }
    EXPECT_EQ(greetings["HippoBoy"], std::set{KindOfGreeting::KNIKSON});
    EXPECT_EQ(greetings["CatGirl"],
              (std::set{KindOfGreeting::ON_KNEE, KindOfGreeting::KNIKSON, KindOfGreeting::IN_FAINT}));
}

TEST_F(Streets, SquareAnswerThenBothLeaveTheCrowdCheersWithoutThePartnerAndTheStreetEnds) {
    const int shown = RateMeOffer::rateUsCounter;
    const auto client = FinishVisit("CatGirl");
    Enter("OutInStreet2");
    EXPECT_EQ(RateMeOffer::rateUsCounter, shown + 1);
    EXPECT_EQ(SettingsStore::GetText("ClientStatus"), "InSalon");
    UntilRaised(AHaracterController::partnerComeIn());
    const auto& controller = *Get<OutInStreetSceneController2>("Story");
    const Ref<SceneObject> partner = controller.currentPartner;
    ASSERT_TRUE(partner);
    EXPECT_EQ(partner->Position(), Get("Square/Places/Greeting")->Position());
    EXPECT_FLOAT_EQ(Get<Camera>("Square/Camera")->size, 4.75f);

    // Time counts from partnerComeIn here: the cheering is checked at 5.05 s, and the switch is
    // due at 6.5 s, about 1.45 s later.
    RunFor(5.05);
    EXPECT_TRUE(Playing("audience"));
    // The partner is itself one of _skeletons, so it is singled out by its object: it must not
    // cheer while the others do.
    for (const Ref<Skeleton>& member : controller._skeletons) {
        if (member->Self() == partner)
            EXPECT_THAT(Clip(member), testing::Not(testing::AnyOf("Happy", "applause")));
        else
            EXPECT_THAT(Clip(member), testing::AnyOf("Happy", "Hand", "applause")) << member->Self()->Name();
    }
    EXPECT_NEAR(5.05 + UntilSwitch(), 6.5, 0.05);
    FinishSwitch();
    ExpectClientSeenOut(client);
    EXPECT_EQ(ArrivalsAt("ChooseAClient"), 1u);
}

// Skipped at any moment, either street removes the client at once and goes to the waiting room once; what was
// still pending there does not follow into the next scene.
TEST_F(Streets, SkipAtAnyMomentRemovesTheClientAndGoesOnOnce) {
    // A game rated before never asks again, so no rating dialogue comes between these eight streets.
    SettingsStore::SetInt(RateMePlugin::RateMeModule::prefPositiveCountKey, 1);
    RateMePlugin::RateMeModule::Start();
    for (const char* scene : {"OutInStreet", "OutInStreet2"}) {
        // On the evening street 0.2 s is before the doors open, 4.5 s is just after the client has
        // come out, and at 8.5 s it is still on its way to the car.
        for (const double moment : {0.2, 4.5, 8.5, 10.0}) {
            SCOPED_TRACE(std::string(scene) + " at " + std::to_string(moment));
            // The list is emptied and the counter read anew in each round, because one game runs
            // on through all eight streets.
            arrivals.clear();
            const int shown = RateMeOffer::rateUsCounter;
            // Making one side a std::string lets == compare the text rather than two pointers.
            const auto client = FinishVisit(scene == std::string("OutInStreet") ? "HippoBoy" : "HrinoGirl");
            Enter(scene);
            RunFor(moment);
            Get<Button>("Canvas/Controls/Skip")->Click();
            // A single frame separates the click from the checks, so the removal cannot wait for
            // the switch to finish.
            Frames();
            ExpectClientSeenOut(client);
            // Entering has already counted one offer; the skip must not count a second.
            EXPECT_EQ(RateMeOffer::rateUsCounter, shown + 1);
            FinishSwitch();
            // Time runs on in the waiting room, so that a timer left over from the street would
            // show as a second arrival or a new switch.
            RunFor(12);
            EXPECT_EQ(ArrivalsAt("ChooseAClient"), 1u);
            EXPECT_FALSE(SceneLoader::IsLoadingLevel());
        }
    }
}

} // namespace
