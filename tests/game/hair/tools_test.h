#pragma once

#include <gmock/gmock.h>

#include "engine/render/sprite_renderer.h"
#include "engine/scene/stage.h"
#include "engine/sound/sound_output.h"
#include "game/common/main_game_controller.h"
#include "game/hair/hair_pieces.h"
#include "game/salon/in_salon_panel_controller.h"
#include "game/salon/in_salon_scene_controller.h"
#include "support/game_test.h"

using namespace game;

/// The real salon with its cabinets in place. Points are in the world.
class ToolsTest : public EngineTest {
protected:
    ToolsTest() {
        app::SetUpGame({.dataFolder = Scratch(), .scene = "InSalon", .seed = 1}, device::Occasion::Rehearsal);
        app::StartGame();
        while (!InSalonSceneController::Instance() || app::IsSwitchingScenes()) Frames();
        Visit().CapeActive = true;
        FindFirst<InSalonPanelController>()->ShowInstrumentPanel();
        RunFor(1.1);
    }

    static InSalonSceneController& Visit() { return *InSalonSceneController::Instance(); }
    static Vec2 OnScreen(Vec2 point) { return Camera::Main()->WorldToScreen(Vec3(point, 0)); }
    static Vec2 Middle(std::string_view control) { return PointerEvents::TouchArea(Get(control)).value().Center(); }
    static void Tap(std::string_view control) { TapAt(Middle(control)); }
    static bool Sounds(const std::string& clip) {
        const auto clips = SoundOutput::PlayingClips();
        return std::count(clips.begin(), clips.end(), clip) > 0;
    }

    /// Takes the tool straight to the point, and jiggles it there for that many steps.
    static void Hold(std::string_view tool, Vec2 point, int steps = 1) {
        Press(Middle(tool));
        for (int i = 0; i < steps; ++i) MoveTo(OnScreen(point) + Vec2(float(i % 2) / 100, 0));
    }
    /// Waits until the next tool can be taken.
    static void LetGo() {
        Release();
        RunFor(0.25);
    }
    static void Use(std::string_view tool, Vec2 point, int steps = 1) {
        Hold(tool, point, steps);
        LetGo();
    }
};
