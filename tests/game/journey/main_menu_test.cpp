/*
 * Starts the game in its main menu and checks what the menu's buttons and a scene of journey
 * controls do to shared state. A test acts on a control, then watches the scene loader for the
 * switch asked for, MainGameController for finishedClient and firstPlay, and Clock for the pause.
 * A looping test uses one game for its rounds, so each round has to put back what it changed.
 */
#include <gmock/gmock.h>

#include "app/game.h"
#include "engine/animation/tweens.h"
#include "engine/core/clock.h"
#include "engine/scene/stage.h"
#include "engine/sound/sound_output.h"
#include "engine/storage/settings_store.h"
#include "engine/ui/button.h"
#include "framework/scenes/scene_loader_base.h"
#include "framework/ui/pointer_click.h"
#include "game/characters/person_components.h"
#include "game/common/audio_player.h"
#include "game/common/main_game_controller.h"
#include "game/journey/main_menu.h"
#include "support/engine_test.h"

namespace {

using namespace game;
using MOX::SceneManagement::SceneLoaderBase;

/// The real game, in its menu, with a bare scene of the journey's controls beside it.
class MainMenu : public EngineTest {
protected:
    MainMenu() {
        AddDocument("scene", "Controls", R"(
Pause: {}
Back: {BackToScene: {target_scene: ChooseAClient}}
Go: {Button: {}, GoTosceneBtnExt: {target: AuntCat}}
Home: {Button: {}, GoToMenuFixer: {}}
Drop: {DestroyClinetButton: {}}
Candy: {QuitAppController: {}}
Blocker: {active: false}
Settings: {SettingsPanelExt: {blocker: Blocker}}
)");
        app::SetUpGame({.dataFolder = Scratch(), .scene = "MainMenu", .seed = 1}, device::Occasion::Rehearsal);
        app::StartGame();
        AwaitTheScene();
    }

    static MainGameController& State() { return *MainGameController::Instance(); }

    static void AwaitTheScene() {
        do Frames();
        while (app::IsSwitchingScenes());
    }

    /// A styled client on its way out, as the salon hands it on.
    static Ref<SceneObject> CarryClient() {
        const Ref<SceneObject> client = Instantiate(Resources::Load<SceneObject>("Clients/CatGirl"));
        Stage::KeepAcrossLoads(client);
        State().finishedClient = client->GetComponent<PersonComponentController>();
        State().firstPlay = false;
        return client;
    }

    /// The scene that a switch has been asked for, within that many seconds; empty when none.
    static std::string SwitchWithin(double seconds) {
        // With 0 seconds the loop is skipped and only a switch already asked for counts. The check
        // after the loop catches one that began in the last frame run.
        for (double waited = 0; waited < seconds; waited += kFrame) {
            if (SceneLoaderBase::IsLoadingLevel()) return SceneLoaderBase::GetTargetSceneName();
            Frames();
        }
        return SceneLoaderBase::IsLoadingLevel() ? SceneLoaderBase::GetTargetSceneName() : "";
    }
};

TEST_F(MainMenu, PlayOpensTheStoryUntilItHasBegunAndTheWaitingRoomEverAfter) {
    // Only a stored 1 leads to the waiting room. Here -1 means that the key is removed, and 2 is
    // treated like 0, so the value is not a plain true or false.
    const std::pair<int, std::string> cases[] = {
        {-1, "ShowQueueInSalon"}, {0, "ShowQueueInSalon"}, {2, "ShowQueueInSalon"}, {1, "ChooseAClient"}};
    for (const auto& [stored, to] : cases) {
        SCOPED_TRACE(stored);
        stored < 0 ? SettingsStore::Remove("CutScene") : SettingsStore::SetInt("CutScene", stored);
        Get<Button>("Canvas/Controls/Play")->Click();
        EXPECT_EQ(SwitchWithin(0), to);
        AwaitTheScene();
        Stage::Load("MainMenu");
        AwaitTheScene();
    }
}

TEST_F(MainMenu, TheMenuLetsACarriedClientGoAMomentLaterAndLeavesTheFlagAloneWithoutOne) {
    SettingsStore::SetText("ClientStatus", "OutSalon");
    const Ref<SceneObject> client = CarryClient();
    Stage::Load("MainMenu");
    // The flag and the reference change within these two frames, while the object itself lives on.
    // It is gone 0.15 s later, and its Ref then tests false.
    Frames(2);
    EXPECT_EQ(SettingsStore::GetText("ClientStatus"), "InSalon");
    EXPECT_FALSE(State().finishedClient);
    EXPECT_TRUE(State().firstPlay);
    EXPECT_TRUE(client) << "not yet";
    RunFor(0.15);
    EXPECT_FALSE(client);
    EXPECT_THAT(SoundOutput::PlayingClips(), testing::Contains("Kids melody 30 Loop"));

    State().firstPlay = false;
    Stage::Load("MainMenu");
    Frames(2);
    EXPECT_FALSE(State().firstPlay) << "no client, no change";
}

// Each control ends the journey in its own way; all of them work while the game is paused.
TEST_F(MainMenu, EveryControlDropsTheClientAndTheHomeButtonWaitsForTheDark) {
    // An empty target means no switch at all. The delay is in seconds until the switch, resumes
    // tells whether the clock scale returns to 1, and stopsTweens whether a pending delayed call
    // is dropped.
    struct Case {
        std::string control, to;
        bool resumes, stopsTweens;
        double delay;
    };
    const Case cases[] = {
        {"Back", "ChooseAClient", true, true, 0}, {"Go", "AuntCat", true, true, 0},
        {"Home", "MainMenu", true, true, 0.5},    {"Drop", "", false, false, 0},
        {"Candy", "MatchThree", false, false, 0},
    };
    for (const Case& control : cases) {
        SCOPED_TRACE(control.control);
        Stage::Load("Controls");
        Frames();
        const Ref<SceneObject> client = CarryClient();
        bool fired = false;
        // The call counts real time, so the scale of 0 set next does not hold it back; only a
        // control that stops tweens keeps fired false.
        DelayedCall(Owner(), 0.2f, [&fired] { fired = true; }).SetRealTime(); // outlives the scene
        Clock::SetScale(0);
        if (control.control == "Back") PressKey(Key::Escape);
        if (control.control == "Go" || control.control == "Home") Get<Button>(control.control)->Click();
        if (control.control == "Drop") Get<DestroyClinetButton>("Drop")->Destroy();
        if (control.control == "Candy") Get<QuitAppController>("Candy")->ChangeScene();
        EXPECT_EQ(Clock::Scale(), control.resumes ? 1 : 0);
        // For Home, 0.4 s must pass without a switch, and the next 0.7 s must bring it.
        if (control.delay > 0) EXPECT_EQ(SwitchWithin(control.delay - 0.1), "") << "the screen darkens first";
        EXPECT_EQ(SwitchWithin(control.delay + 0.2), control.to);
        const bool drops = control.control != "Candy";
        EXPECT_EQ(bool(client), !drops);
        EXPECT_EQ(bool(State().finishedClient), !drops);
        if (drops) EXPECT_TRUE(State().firstPlay);
        // Candy's switch is seen at once, so hardly any time has passed here; 0.25 s takes the
        // delayed call past its 0.2 s.
        RunFor(0.25);
        EXPECT_EQ(fired, !control.stopsTweens);
        // Drop and Candy leave the clock at 0, and Candy also leaves the client alive, so both are
        // undone by hand before the next round.
        Clock::SetScale(1);
        AwaitTheScene();
        if (client) DestroyImmediate(client);
    }
}

// The settings' own buttons neither show nor hide it; its blocker takes the game out of its pause.
TEST_F(MainMenu, TheSettingsBlockerResumesThePausedGame) {
    Stage::Load("Controls");
    Frames();
    const Ref<SettingsPanelExt> settings = Get<SettingsPanelExt>("Settings");
    Get("Blocker")->SetActive(true);
    settings->OpenSettingsPannel();
    settings->TogglePannel();
    EXPECT_FALSE(settings->isVisible());
    EXPECT_TRUE(Get("Blocker")->IsActive());

    AudioPlayer::Instance()->Play("bormot", 0, /*loop=*/true);
    AudioPlayer::Instance()->Pause();
    bool moved = false;
    // In real time this call would fire after 0.1 s despite the clock scale, so its silence over
    // 0.2 s shows that the pause of the tweens holds it.
    DelayedCall(Get("Pause"), 0.1f, [&moved] { moved = true; }).SetRealTime();
    Tweens::PauseAll();
    Clock::SetScale(0);
    RunFor(0.2);
    ASSERT_FALSE(moved);
    // The scene text gives Blocker no component, so this handler was attached at run time. One
    // click has to bring back the clock scale, the paused sound and the paused tweens.
    Get<MOX::PointerClickHandler>("Blocker")->Click();
    RunFor(0.3);
    EXPECT_EQ(Clock::Scale(), 1);
    EXPECT_TRUE(AudioPlayer::Instance()->IsSoundPlaying("bormot"));
    EXPECT_TRUE(moved);
}

TEST_F(MainMenu, TheHostsGiggleDoesNotStartAgainWhileItPlays) {
    const Ref<LumpoMenuController> host = Get<LumpoMenuController>("Host");
    // The second call comes 0.3 s into the clip. A count of 1 rules out a second copy on top, and
    // IsSoundPlaying rules out that the clip has merely ended.
    host->SayXixixi();
    RunFor(0.3);
    host->SayXixixi();
    Frames();
    EXPECT_EQ(std::ranges::count(SoundOutput::PlayingClips(), "lumpoXixixi"), 1);
    EXPECT_TRUE(AudioPlayer::Instance()->IsSoundPlaying("lumpoXixixi"));
}

} // namespace
