/*
 * Plays the visits to the aunt's room in the real game and checks sounds, the host's clip, the key
 * and the next scene against the lengths of the spoken lines. The fixture starts at the main menu
 * and waits until no scene switch is running. Each test then goes in through Enter, which sets the
 * first-visit flag before the scene is loaded, and moves time on with Frames or RunFor. The flag,
 * the settings and the playing sounds belong to the whole game, so a later case within one test
 * starts with what the earlier ones left.
 */
#include <gmock/gmock.h>

#include "app/game.h"
#include "engine/scene/stage.h"
#include "engine/sound/sound_output.h"
#include "engine/storage/settings_store.h"
#include "framework/scenes/scene_loader_base.h"
#include "game/characters/person_components.h"
#include "game/common/audio_player.h"
#include "game/common/main_game_controller.h"
#include "support/engine_test.h"

namespace {

using namespace game;
using MOX::SceneManagement::SceneLoaderBase;
using testing::Contains;
using testing::Not;

/// The real game, in the aunt's room from its first frame.
class AuntCatVisit : public EngineTest {
protected:
    // The defaults mean that no switch came: a time of -1 and an empty name. Comparing the name
    // with "" is therefore how a test asks that nothing happened.
    struct Switch {
        double after = -1;
        std::string to;
    };

    AuntCatVisit() {
        app::SetUpGame({.dataFolder = Scratch(), .scene = "MainMenu", .seed = 1}, device::Occasion::Rehearsal);
        app::StartGame();
        do Frames();
        while (app::IsSwitchingScenes());
    }

    static MainGameController& State() { return *MainGameController::Instance(); }

    static void Enter(const std::string& scene, bool firstVisit) {
        State().firstPlayAuntCat = firstVisit;
        Stage::Load(scene);
        Frames();
    }

    /// Runs until a scene switch is asked for, for a minute at the most.
    static Switch AwaitSwitch() {
        // The count starts at one frame because a frame is run before the first look, so a switch
        // seen at once reports kFrame and not 0. Time a test spent before the call is not
        // included.
        for (double seconds = kFrame; seconds < 60; seconds += kFrame) {
            Frames();
            if (SceneLoaderBase::IsLoadingLevel()) return {seconds, SceneLoaderBase::GetTargetSceneName()};
        }
        return {};
    }

    static float Length(std::string_view line) { return AudioPlayer::Instance()->Lenght(line); }
    static bool Hears(const std::string& clip) { return std::ranges::count(SoundOutput::PlayingClips(), clip) > 0; }
    static std::string HostClip() { return Get<Skeleton>("Lumpo")->Current()->ClipName(); }
};

// Both controllers tell the same two visits, each with its own timing.
TEST_F(AuntCatVisit, TheFirstVisitOpensTheStoryAndALaterOneTheReception) {
    constexpr float kBreath = 0.7f;
    struct Case {
        std::string scene;
        bool first;
        std::string line, to;
        float seconds;
    };
    // If hp-3 lasted 2 s, the first visit would switch after 2 + 0.5 + 0.7 = 3.2 s with either
    // controller. On the later visit they differ in the gap between the two lines, 0.5 s against 4
    // s, so the sample scene leaves 3.5 s later.
    const Case cases[] = {
        {"AuntCat", true, "hp-3", "ShowQueueInSalon", Length("hp-3") + 0.5f + kBreath},
        {"AuntCat", false, "hp-5", "OutSalon", Length("hp-5") + 0.5f + Length("hp-6") + 1 + kBreath},
        {"SampleAuntCat", true, "hp-3", "ShowQueueInSalon", Length("hp-3") + 0.5f + kBreath},
        {"SampleAuntCat", false, "hp-5", "OutSalon", Length("hp-5") + 4 + Length("hp-6") + 1 + kBreath},
    };
    // The stored progress of the opening story does not count here.
    SettingsStore::SetInt("CutScene", 1);
    for (const Case& visit : cases) {
        SCOPED_TRACE(visit.scene + " " + visit.line);
        // A looping sound is started on purpose, as it would not end by itself. Its absence below
        // then shows that the room silenced it.
        AudioPlayer::Instance()->Play("fen", 0, /*loop=*/true);
        Enter(visit.scene, visit.first);
        Frames(2);
        EXPECT_TRUE(Hears("Loop 6 song"));
        EXPECT_TRUE(Hears(visit.line));
        EXPECT_FALSE(Hears("fen"));

        // Three frames have passed since the load and are missing from the measured time; the
        // tolerance of 0.15 s has to cover them.
        const Switch next = AwaitSwitch();
        EXPECT_EQ(next.to, visit.to);
        EXPECT_NEAR(next.after, visit.seconds, 0.15);
        // Only the first-visit cases prove anything here, since the flag was false from the start
        // in the others. The loop that follows lets the switch finish, or the next case could take
        // it for its own.
        EXPECT_FALSE(State().firstPlayAuntCat);
        while (SceneLoaderBase::IsLoadingLevel()) Frames();
    }
}

TEST_F(AuntCatVisit, OnALaterVisitTheKeyPassesFromHerPawToHisHandAfterHisIdea) {
    Enter("AuntCat", false);
    EXPECT_EQ(HostClip(), "talk_HP_5");
    // The handover is due 0.5 s after hp-5. It is looked at 0.1 s before and 0.1 s after that
    // moment.
    RunFor(Length("hp-5") + 0.4);
    EXPECT_TRUE(Get("AuntCat/Grip/CatKey")->IsActive());
    EXPECT_FALSE(Get("Lumpo/Grip/LumpoKey")->IsActive());

    RunFor(0.2);
    EXPECT_FALSE(Get("AuntCat/Grip/CatKey")->IsActive());
    EXPECT_TRUE(Get("Lumpo/Grip/LumpoKey")->IsActive());
    EXPECT_EQ(HostClip(), "talk_HP_6");
    Frames();
    EXPECT_TRUE(Hears("hp-6"));
    RunFor(Length("hp-6") + 0.1);
    EXPECT_EQ(HostClip(), "Idle1");
}

TEST_F(AuntCatVisit, TheFirstVisitCountsOnlyOnceItsLineIsOver) {
    Enter("AuntCat", true);
    EXPECT_EQ(HostClip(), "talk_HP_3");
    // Looking 0.3 s before the end of the line and 0.2 s after it shows that the flag falls with
    // the end of the line and not on entering.
    RunFor(Length("hp-3") - 0.3);
    EXPECT_TRUE(State().firstPlayAuntCat);
    RunFor(0.5);
    EXPECT_FALSE(State().firstPlayAuntCat);
    EXPECT_EQ(HostClip(), "Idle1");
}

TEST_F(AuntCatVisit, WithoutAKeyInHisHandTheVisitStillEndsAtTheReception) {
    AddDocument("scene", "KeylessVisit",
                "Camera: {tag: MainCamera, position: [0, 0, -10], Camera: {}}\n"
                "Visit: {AuntCatSceneController: {_hippa: Lumpo, cat_key: CatKey}}\n"
                "CatKey: {SpriteRenderer: {sprite: cast/Key/key}}\n"
                "Lumpo: {Skeleton: {rig: Rigs/Character, skin: Lumpo, clip: Idle3}}\n");
    // The host has no key object below him here, so the handover cannot be completed. The cat's
    // key stays visible, while the talk and the switch must go on as usual.
    Enter("KeylessVisit", false);
    RunFor(Length("hp-5") + 0.6);
    EXPECT_TRUE(Get("CatKey")->IsActive());
    EXPECT_EQ(HostClip(), "talk_HP_6");
    EXPECT_EQ(AwaitSwitch().to, "OutSalon");
}

// A client carried from a visit would otherwise stand in her room, and in every scene after it.
TEST_F(AuntCatVisit, AClientLeftOverFromAVisitIsSentAway) {
    for (const char* scene : {"AuntCat", "SampleAuntCat"}) {
        SCOPED_TRACE(scene);
        const Ref<SceneObject> client = Instantiate(Resources::Load<SceneObject>("Clients/DogBoy"));
        // Without this the load itself would remove the client, and the checks below would say
        // nothing about the room.
        Stage::KeepAcrossLoads(client);
        State().finishedClient = client->GetComponent<PersonComponentController>();
        Enter(scene, true);
        Frames();
        // Both have to go: the game's note of the client and the object itself, which the local
        // reference still watches.
        EXPECT_FALSE(State().finishedClient);
        EXPECT_FALSE(client);
    }
}

// Home and the back key leave the room while the host still talks; the room then decides nothing more.
TEST_F(AuntCatVisit, ARoomThatWasLeftEarlySwitchesNoSceneLater) {
    for (const bool first : {true, false}) {
        SCOPED_TRACE(first);
        Enter("AuntCat", first);
        // Both moments lie after the last line and before the switch. The first visit has 0.5 +
        // 0.7 - 0.2 = 1 s left, the later one 0.5 + 1 + 0.7 - 0.6 = 1.6 s.
        RunFor(first ? Length("hp-3") + 0.2 : Length("hp-5") + 0.6 + Length("hp-6"));
        Stage::Load("MainMenu");
        Frames();
        // This runs the full minute, far beyond either remaining wait.
        EXPECT_EQ(AwaitSwitch().to, "");
        EXPECT_EQ(Stage::Active()->Name(), "MainMenu");
    }
}

TEST_F(AuntCatVisit, TheSimpleTellingShowsTheKeyAndLaughsOnTheHostsCue) {
    Enter("SampleAuntCat", false);
    const Ref<SpriteRenderer> key = Get<SpriteRenderer>("Lumpo/Grip/LumpoKey");
    // Counted from the end of hp-5, the looks fall at 1.3, 1.5, 2 and 3.3 s, all before hp-6 is
    // due at 4 s. The key must appear between the first two, and the second laugh must have
    // replaced the first by the last.
    RunFor(Length("hp-5") + 1.3);
    EXPECT_EQ(HostClip(), "take_keys");
    EXPECT_FALSE(key->IsEnabled());
    RunFor(0.2);
    EXPECT_TRUE(key->IsEnabled());
    RunFor(0.3);
    EXPECT_TRUE(Hears("lumpoOooohhh"));
    RunFor(1.3);
    EXPECT_TRUE(Hears("lumpoXixixi"));
    EXPECT_THAT(SoundOutput::PlayingClips(), Not(Contains("lumpoOooohhh")));
}

} // namespace
