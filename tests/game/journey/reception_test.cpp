/*
 * Enters the reception from a running game and times its two stories, a client who arrives and one
 * who leaves. MainGameController decides which one plays: with a living finishedClient that client
 * departs into a street, and without one a new client comes in and goes on to the tools. The tests
 * follow events of AHaracterController and the game clock up to the moment when SceneLoader starts
 * the next switch.
 */
#include <gmock/gmock.h>

#include "engine/animation/skeleton.h"
#include "engine/assets/resources.h"
#include "engine/core/clock.h"
#include "engine/scene/stage.h"
#include "engine/sound/sound_output.h"
#include "engine/storage/settings_store.h"
#include "game/characters/client_placement.h"
#include "game/characters/person_components.h"
#include "game/common/audio_player.h"
#include "game/common/main_game_controller.h"
#include "game/common/scene_loader.h"
#include "support/game_test.h"

namespace {

using namespace game;

/// The real reception, entered from the main menu of a started game.
class Reception : public EngineTest {
protected:
    Reception() {
        app::SetUpGame({.dataFolder = Scratch(), .scene = "MainMenu", .seed = 3}, device::Occasion::Rehearsal);
        // A scene is added only under a name that does not exist yet. One plain object is enough,
        // as the tests check the name of the scene they reach, not what is in it.
        for (const char* scene : {"InSalonInstrumentSkins", "OutInStreet", "OutInStreet2"})
            if (!Stage::Exists(scene)) AddDocument("scene", scene, "Thing: {}");
        app::StartGame();
        FinishSwitch();
    }

    static void FinishSwitch() {
        do Frames();
        while (app::IsSwitchingScenes());
    }

    static MainGameController& State() { return *MainGameController::Instance(); }

    /// Hands a client over as the salon does at the end of a visit.
    static Ref<PersonComponentController> FinishVisit() {
        const auto client = Instantiate(Resources::Load<SceneObject>("Clients/HippoBoy"), Vec3(0), RotationZ(0));
        Stage::KeepAcrossLoads(client);
        State().finishedClient = client->GetComponent<PersonComponentController>();
        State().firstPlay = false;
        return State().finishedClient;
    }

    static void Enter() {
        Stage::Load("OutSalon");
        Frames();
    }

    /// Runs until a switch of scenes begins, for a minute at most; answers with the game time that it took.
    static double UntilSwitch() {
        // After 3600 frames it returns without a failure, so a caller has to check the time or the
        // scene afterwards.
        const double start = Clock::Now();
        for (int frame = 0; frame < 3600 && !SceneLoader::IsLoadingLevel(); ++frame) Frames();
        return Clock::Now() - start;
    }

    static std::string Scene() { return SceneLoader::GetCurrentSceneName(); }
    static std::string HostClip() { return Get<Skeleton>("Host")->Current()->ClipName(); }
    static bool Playing(std::string_view clip) { return std::ranges::count(SoundOutput::PlayingClips(), clip) > 0; }
    static bool Murmurs() { return AudioPlayer::Instance()->IsSoundPlaying("bormot"); }
};

TEST_F(Reception, TheChosenClientComesInIsGreetedAndGoesOnToTheLooksOfTheTools) {
    SettingsStore::SetText("CurrentClient", "CatGirl");
    Enter();
    EXPECT_FALSE(State().finishedClient);
    EXPECT_TRUE(Playing("Loop 6 song"));
    RunFor(0.95);
    EXPECT_FALSE(RandomCharacterSelection::Instance()->person) << "the door stays empty for a second";
    RunFor(0.1);
    const Ref<AHaracterController> client = RandomCharacterSelection::Instance()->person;
    ASSERT_TRUE(client);
    EXPECT_EQ(client->personType, Personage::CatGirl);
    EXPECT_EQ(client->Self()->LocalScale(), Vec3(1.5f, 1.5f, 1)) << "as big as one who leaves";
    RunFor(0.45);
    const auto greeting = std::ranges::count_if(std::array{"hp-7", "hp-8", "hp-9", "hp-10", "hp-11"},
                                                [](const char* line) { return Playing(line); });
    EXPECT_EQ(greeting, 1);

    // The -1 stays if the event is never raised, and the assertion below then stops the test
    // before the times are compared.
    double arrived = -1;
    AHaracterController::comeUpToTable() += {this, [&] { arrived = Clock::Now(); }};
    UntilSwitch();
    ASSERT_GE(arrived, 0);
    // The host speaks from 1 s to about 1.65 s after the arrival, which leaves about 0.8 s of
    // quiet before the switch at 2.45 s.
    EXPECT_NEAR(Clock::Now() - arrived, 2.45, 0.05);
    EXPECT_NEAR_POINT(client->Self()->Position(), Get("start_pos")->Position(), 0.01);
    FinishSwitch();
    EXPECT_EQ(Scene(), "InSalonInstrumentSkins");
}

TEST_F(Reception, TheHostAnswersASecondAfterTheClientAndFallsQuietAgain) {
    Enter();
    // Read before anyone has come in, so that the later checks can tell the answering clip from
    // the resting one.
    const std::string resting = HostClip();
    for (int frame = 0; frame < 600 && !RandomCharacterSelection::Instance()->person; ++frame) Frames();
    bool arrived = false;
    AHaracterController::comeUpToTable() += {this, [&] { arrived = true; }};
    while (!arrived) Frames();
    // 0.95 s and 1.05 s enclose the start of the answer at 1 s. At 1.65 s the voice has just
    // ended, and 30 more frames let the host return to the resting clip.
    RunFor(0.95);
    EXPECT_FALSE(Murmurs());
    RunFor(0.1);
    EXPECT_TRUE(Murmurs());
    EXPECT_NE(HostClip(), resting);
    RunFor(0.6);
    EXPECT_FALSE(Murmurs());
    Frames(30);
    EXPECT_EQ(HostClip(), resting);
}

TEST_F(Reception, FinishedClientsTakeLeaveAndGoOutIntoEachStreetInTurn) {
    int farewells = 0;
    AHaracterController::stopTalk() += {this, [&] { ++farewells; }};
    // The streets take turns from one departure to the next within one game, and the third visit
    // shows that the turn comes back to OutInStreet2.
    for (const char* street : {"OutInStreet2", "OutInStreet", "OutInStreet2"}) {
        SCOPED_TRACE(street);
        const Ref<PersonComponentController> client = FinishVisit();
        Enter();
        EXPECT_TRUE(Get("Reward")->IsActive());
        EXPECT_EQ(client->Self()->LocalScale(), Vec3(-1.5f, 1.5f, 1)) << "facing right, where it walks";
        EXPECT_NEAR_POINT(client->Self()->Position(), Get("FromTheSalon")->Position(), 0.1) << "a frame on its way";
        // The count is cleared after Enter, so only a farewell raised on this walk is counted.
        farewells = 0;
        // 3.7 s of walking, 1 s of goodbye and 1.65 s for the host make 6.35 s.
        const double took = UntilSwitch();
        EXPECT_EQ(farewells, 1);
        // 14.8 units at 4 a second, a goodbye of 1 s, and the host's answer.
        EXPECT_NEAR(took, 14.8 / 4 + 1 + 1 + 0.65, 0.1);
        EXPECT_NEAR_POINT(client->Self()->Position(), Get("Farewell")->Position(), 0.01);
        FinishSwitch();
        EXPECT_EQ(Scene(), street);
        EXPECT_EQ(State().finishedClient, client) << "the street takes the client over";
        if (client) Destroy(client->Self()); // as the street does at its end
        State().firstPlay = true;
    }
}

TEST_F(Reception, ADepartureWithoutAFinishedClientIsAnArrival) {
    // FinishVisit leaves firstPlay false, yet the reception must turn to an arrival both when the
    // reference was cleared and when the object behind it was destroyed.
    for (const bool destroyed : {false, true}) {
        const Ref<PersonComponentController> client = FinishVisit();
        if (destroyed)
            DestroyImmediate(client->Self());
        else
            State().finishedClient = nullptr;
        Enter();
        EXPECT_FALSE(Get("Reward")->IsActive());
        EXPECT_TRUE(State().firstPlay);
        UntilSwitch();
        FinishSwitch();
        EXPECT_EQ(Scene(), "InSalonInstrumentSkins") << (destroyed ? "destroyed" : "cleared");
        EXPECT_EQ(State().lastIndexOutScene, 0);
    }
}

TEST_F(Reception, APauseHoldsTheStoryAndLeavingEndsIt) {
    Enter();
    Clock::SetScale(0);
    // Ten seconds would be ample for a client who otherwise appears after one.
    RunFor(10);
    EXPECT_FALSE(RandomCharacterSelection::Instance()->person);
    Clock::SetScale(1);
    bool arrived = false;
    AHaracterController::comeUpToTable() += {this, [&] { arrived = true; }};
    while (!arrived) Frames();
    RunFor(1.7); // the host has answered, and the switch is pending
    PressKey(Key::Escape);
    FinishSwitch();
    EXPECT_EQ(Scene(), "MainMenu");
    // About 0.75 s was left before the reception's own switch, so 3 s in the menu would reveal it
    // if it were still pending.
    RunFor(3);
    EXPECT_FALSE(SceneLoader::IsLoadingLevel()) << "nothing left over sends the menu on";
    EXPECT_EQ(Scene(), "MainMenu");
}

} // namespace
