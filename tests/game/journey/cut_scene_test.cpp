#include <gmock/gmock.h>

#include "engine/animation/skeleton.h"
#include "engine/render/camera.h"
#include "engine/storage/settings_store.h"
#include "engine/ui/button.h"
#include "game/common/scene_loader.h"
#include "game/journey/cut_scene.h"
#include "game/journey/main_menu.h"
#include "support/game_test.h"

namespace {

using namespace engine;

/// The opening story as it is shipped, with a bare scene to go on to as well.
class CutScene : public EngineTest {
protected:
    CutScene() {
        AddDocument("scene", "Elsewhere", "Thing: {}");
        app::SetUpGame({.dataFolder = Scratch(), .scene = "ShowQueueInSalon", .seed = 1}, device::Occasion::Rehearsal);
        Stage::ActiveSceneChanged() +=
            {this, [this](const SceneInfo&, const SceneInfo& to) { arrivals.push_back(to.name); }};
        app::StartGame();
        // The story begins while the loader still uncovers the screen.
        do {
            Frames();
            if (!arrivals.empty() && arrivals.back() == "ShowQueueInSalon") begun += kFrame;
        } while (app::IsSwitchingScenes());
        arrivals.clear();
    }

    static bool InRoom() { return Get("Room/RoomCamera")->IsActive() && !Get("Street/StreetCamera")->IsActive(); }
    static std::string Clip(std::string_view figure) { return Get<Skeleton>(figure)->Current()->ClipName(); }
    /// Runs until the room is shown or hidden, and answers with the seconds that it took.
    static double UntilRoomIs(bool shown, double most) {
        double waited = 0;
        for (; InRoom() != shown && waited < most; waited += kFrame) Frames();
        return waited;
    }
    /// Only what the story itself does on a skip: the button's own switch to the waiting room is taken away first.
    static void SkipWithoutSwitching() {
        DestroyImmediate(Get<game::GoTosceneBtnExt>("Canvas/Controls/Skip"));
        Get<Button>("Canvas/Controls/Skip")->Click();
    }
    std::size_t ArrivalsAt(std::string_view scene) const { return std::size_t(std::ranges::count(arrivals, scene)); }

    std::vector<std::string> arrivals;
    double begun = 0;
};

TEST_F(CutScene, TellsTheStreetTheRoomAndTheSadQueueInTurnAndEndsInTheWaitingRoomOnce) {
    EXPECT_EQ(SettingsStore::GetInt("CutScene"), 1) << "seen from its first frame on";
    EXPECT_FALSE(InRoom());
    EXPECT_NEAR(begun + UntilRoomIs(true, 10), 8.2, 0.1);
    EXPECT_EQ(Clip("Street/Queue/Raccoon"), "tooktook_RaccoonSon");
    EXPECT_EQ(Clip("Street/ShopFront/Door"), "tooktook");
    EXPECT_FLOAT_EQ(Get<Camera>("Street/StreetCamera")->size, 1.5f);

    // The aunt's fever, then the street borrows the screen for the late arrivals.
    EXPECT_NEAR(UntilRoomIs(false, 10), 2 + 2 + 3.1, 0.1);
    EXPECT_FLOAT_EQ(Get<Camera>("Street/StreetCamera")->size, 8);
    EXPECT_NEAR(UntilRoomIs(true, 5), 3.9, 0.1);
    EXPECT_EQ(Clip("Street/Queue/Panda"), "talk_Pupil_2");
    EXPECT_EQ(Clip("Street/Late/PigBoy"), "2_grief");

    RunFor(5 + 0.1);
    EXPECT_EQ(Clip("Room/Host"), "laughter");
    RunFor(1.8 + 0.9);
    EXPECT_EQ(Get<Skeleton>("Room/Host")->ShownAttachment("HippoFamily/Hippo/key"), "HippoFamily/Hippo/key");
    EXPECT_EQ(Clip("Room/Host"), "talk_HP_6") << "the key's event";
    RunFor(1.2);
    EXPECT_EQ(Clip("Room/Host"), "Walk");
    EXPECT_EQ(Get("Room/Host")->LocalScale(), Vec3(0.7f, 0.7f, 0));
    RunFor(1.8);
    EXPECT_EQ(ArrivalsAt("ChooseAClient"), 0u) << "1.9 s after he turns";
    RunFor(2);
    EXPECT_EQ(ArrivalsAt("ChooseAClient"), 1u);
    RunFor(3);
    EXPECT_EQ(ArrivalsAt("ChooseAClient"), 1u);
}

TEST_F(CutScene, ASkipStopsTheStoryAndLeavesWhatRunsToTheScene) {
    RunFor(5);
    const float lionX = Get("Street/Crowd/Lion")->Position().x;
    SkipWithoutSwitching();
    RunFor(2);
    EXPECT_GT(Get("Street/Crowd/Lion")->Position().x, lionX) << "the lion walks on";
    EXPECT_EQ(Clip("Street/Queue/Dog"), "dog_grief") << "a walk already begun ends as it would";
    RunFor(30);
    EXPECT_FALSE(InRoom());
    EXPECT_EQ(ArrivalsAt("ChooseAClient"), 0u);
    EXPECT_EQ(Stage::Active()->Name(), "ShowQueueInSalon");
}

// The last step's switch waits 1.4 s; once the scene has been left it must not follow into the next one.
TEST_F(CutScene, NoSwitchFollowsIntoTheNextSceneOnceTheStoryIsSkippedOrLeft) {
    UntilRoomIs(true, 10);
    UntilRoomIs(false, 10);
    UntilRoomIs(true, 5);
    RunFor(5 + 1.8 + 2 + 0.5 + 0.3); // the switch is on its way
    SkipWithoutSwitching();
    RunFor(3);
    EXPECT_EQ(ArrivalsAt("ChooseAClient"), 0u) << "skipped";

    Stage::Load("ShowQueueInSalon");
    Frames(2);
    UntilRoomIs(true, 10);
    UntilRoomIs(false, 10);
    UntilRoomIs(true, 5);
    RunFor(5 + 1.8 + 2 + 0.5 + 0.3);
    Stage::Load("Elsewhere");
    RunFor(3);
    EXPECT_EQ(Stage::Active()->Name(), "Elsewhere") << "left";
    EXPECT_EQ(ArrivalsAt("ChooseAClient"), 0u);
}

TEST_F(CutScene, BystandersLoopTheClipOfTheirState) {
    std::string scene;
    for (const char* state : {"None", "HandWaveShort", "Idle1", "Idle2", "Idle3"})
        scene += std::string(state) +
                 ": {Skeleton: {rig: Rigs/Character, clip: laughter}, ShowQueueAnimations: {state: " + state + "}}\n";
    LoadScene(scene);
    EXPECT_EQ(Clip("None"), "laughter");
    for (const char* state : {"HandWaveShort", "Idle1", "Idle2", "Idle3"}) {
        EXPECT_EQ(Clip(state), state);
        EXPECT_TRUE(Get<Skeleton>(state)->Current()->IsLooping()) << state;
    }
}

} // namespace
