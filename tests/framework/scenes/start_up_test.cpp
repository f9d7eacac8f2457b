/*
 * Follows which scene becomes current when the game starts plainly, in another scene, or with a
 * splash movie set. Time moves through Frames and RunFor, so an expectation describes the state
 * between two such steps.
 */
#include "engine/core/files.h"
#include "engine/core/screen.h"
#include "engine/input/event_system.h"
#include "engine/movie/movie.h"
#include "engine/runtime/runtime.h"
#include "framework/scenes/scene_loader_base.h"
#include "support/game_test.h"
#include "support/movie_writer.h"

namespace {

using namespace MOX;
using Loader = SceneManagement::SceneLoaderBase;
using StartUpTest = GameTest;

TEST_F(StartUpTest, TheGameFadesFromTheZeroSceneIntoTheMainMenuAndStaysAwake) {
    app::StartGame();
    EXPECT_FALSE(FindFirst<Movie>());
    EXPECT_TRUE(Loader::IsSceneActive("initscene") && Loader::IsSceneActive("none"));
    Frames();
    EXPECT_TRUE(app::IsSwitchingScenes());
    // The limit of 600 frames makes a switch that never ends fail the checks below instead of
    // hanging the test.
    for (int frame = 0; frame < 600 && app::IsSwitchingScenes(); ++frame) Frames();
    EXPECT_EQ(Loader::GetCurrentSceneName(), "MainMenu");
    EXPECT_FALSE(Loader::IsSceneActive("None"));
    EXPECT_EQ(Screen::sleepTimeout, Screen::kNeverSleep);
}

TEST_F(StartUpTest, StartedElsewhereItStaysAndTheEditorGetsAnEventSystem) {
    LoadScene("Thing: {}");
    Loader::StaticAwake();
    EXPECT_FALSE(FindFirst<EventSystem>());
    // The first StaticAwake made no event system, so the one found after the second is due to the
    // Editor platform.
    PlayOn(device::Platform::Editor);
    Loader::StaticAwake();
    EXPECT_TRUE(FindFirst<EventSystem>());
    Frames(2);
    EXPECT_FALSE(Loader::IsLoadingLevel());
}

TEST_F(StartUpTest, TheSplashMovieComesBeforeTheZeroScene) {
    MovieWriter writer;
    // Only the tenth picture, index 9, is marked last. The movie must still be there after 0.9
    // seconds and gone after 1.2.
    for (int picture = 0; picture < 10; ++picture) writer.Add(MovieWriter::kRed, /*last=*/picture == 9);
    std::string bytes;
    for (const std::string& page : writer.pages) bytes += page;
    MOXSettings::settings().splash_video_path = Scratch() + "/splash.ogv";
    WriteFile(MOXSettings::settings().splash_video_path, bytes);

    app::StartGame();
    RunFor(0.9);
    EXPECT_TRUE(FindFirst<Movie>());
    EXPECT_EQ(Loader::GetCurrentSceneName(), "");
    RunFor(0.3);
    EXPECT_FALSE(FindFirst<Movie>());
    EXPECT_EQ(Loader::GetCurrentSceneName(), "InitScene");
    EXPECT_EQ(Loader::GetTargetSceneName(), "MainMenu");
}

} // namespace
