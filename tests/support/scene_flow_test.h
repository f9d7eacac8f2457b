#pragma once

#include <gmock/gmock.h>

#include "framework/scenes/scene_loader_base.h"
#include "support/game_test.h"

using namespace MOX;
using namespace MOX::SceneManagement;

/// Stands in the bare scene "A", beside "B" and "First", which the settings name as the first scene.
class SceneFlowTest : public GameTest {
protected:
    using Loader = SceneLoaderBase;
    using Notes = std::vector<std::string>;

    SceneFlowTest() {
        for (const char* name : {"A", "B", "First"}) AddDocument("scene", name, "Thing: {}");
        MOXSettings::settings().first_scene_name = "First";
        Stage::Load("A");
        Frames();
    }

    /// Runs until the loader is free, for ten seconds at the most. Answers with the seconds that it took.
    static double Finish() {
        constexpr int kMostFrames = 600;
        int frames = 0;
        for (; Loader::IsLoadingLevel() && frames < kMostFrames; ++frames) Frames();
        EXPECT_FALSE(Loader::IsLoadingLevel());
        return frames * kFrame;
    }

    static double Switch(const std::string& scene) {
        Loader::SwitchToScene(scene);
        return Finish();
    }

    static std::string Current() { return Loader::GetCurrentSceneName(); }
    static Ref<SceneObject> Layer() { return ServiceFade::Instance()->Self(); }
    static bool IsCovered() { return ServiceFade::Instance() && Layer()->IsActive(); }
    static float Alpha() { return Layer()->GetComponent<UiGroup>()->alpha; }
    static float Fill() { return Layer()->Child(0)->GetComponent<Image>()->FillAmount(); }
    static bool ShowsIndicator() { return Layer()->Child(1)->IsActive(); }

    Action Noting(std::string note) {
        return [this, note] { notes.push_back(note); };
    }

    Notes notes;
};
