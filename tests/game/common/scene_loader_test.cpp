/*
 * Tests what a scene switch tells its listeners, and how buttons and the back key choose their
 * target. The listener test lets its switches run and compares the notes that they leave. The
 * others read the target of a switch that has just started and stop it there, so only the choice
 * of the scene is tested.
 */
#include "framework/core/analytics_manager.h"
#include "game/common/scene_switches.h"
#include "support/scene_flow_test.h"

namespace {

class SceneLoaderTest : public SceneFlowTest {
protected:
    /// The target of the running switch, which it stops; empty when none runs.
    static std::string TakeTarget() {
        std::string target = Loader::IsLoadingLevel() ? Loader::GetTargetSceneName() : "";
        TransitionHandler::Stop();
        return target;
    }
};

TEST_F(SceneLoaderTest, ListenersHearOfEveryChangeInTermsOfTheSceneList) {
    AddDocument("scene", "homeadsbox", "Thing: {}");
    const auto listener = [&](const char* name) -> SceneLoader::OnSceneLoadedDelegate {
        return [this, name](Scenes from, Scenes to) {
            notes.push_back(fmt::format("{} {}>{} {}", name, EnumName(from), EnumName(to), Loader::IsLoadingLevel()));
        };
    };
    const auto first = listener("1"), second = listener("2");
    SceneLoader::OnSceneLoaded() += first;
    SceneLoader::OnSceneLoaded() += second;
    SceneLoader::SwitchToScene(Scenes::HomeADSBox);
    Finish();
    EXPECT_EQ(SceneLoader::GetCurrentScene(), Scenes::HomeADSBox);
    SceneLoader::OnSceneLoaded() -= first;
    // This load does not go through a switch, yet the remaining listener hears of it: "A" is not
    // in the scene list, hence None, and no switch is running, hence false.
    Stage::Load("A");
    Frames();
    SceneLoader::OnSceneLoaded() -= second;
    Switch("B");
    EXPECT_EQ(notes, (Notes{"1 None>HomeADSBox true", "2 None>HomeADSBox true", "2 HomeADSBox>None false"}));
}

TEST_F(SceneLoaderTest, AButtonPrefersItsNameToItsListedScene) {
    LoadScene(R"(
        Listed: {GoToSceneButton: {target: OutInStreet2}}
        Named: {GoToSceneButton: {target: InSalon, safeTarget: B, resetGameMode: true}}
        Unset: {GoToSceneButton: {}})");
    // Starts at something other than 0, so that both the first button's leaving it alone and the
    // second one's reset can be seen.
    AnalyticsManager::game_mode = 2;
    Get<GoToSceneButton>("Listed")->Click();
    EXPECT_EQ(TakeTarget(), "OutInStreet2");
    EXPECT_EQ(AnalyticsManager::game_mode, 2);
    Get<GoToSceneButton>("Named")->Click();
    EXPECT_EQ(TakeTarget(), "B");
    EXPECT_EQ(AnalyticsManager::game_mode, 0);
    Get<GoToSceneButton>("Unset")->Click();
    EXPECT_TRUE(TakeError("Switch to Null scene"));
}

TEST_F(SceneLoaderTest, TheBackKeySwitchesOnceAndOnlyWhileEnabled) {
    LoadScene("Back: {SwitchBackToScene: {sceneName: B, target_scene: MainMenu}}");
    // Both fields are filled with different scenes, so the result shows that sceneName wins over
    // target_scene.
    PressKey(Key::Escape);
    Frames(2);
    PressKey(Key::Escape);
    EXPECT_EQ(TakeTarget(), "B");
    Get("Back")->SetActive(false);
    PressKey(Key::Escape);
    EXPECT_EQ(TakeTarget(), "");
}

} // namespace
