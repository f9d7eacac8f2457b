/*
 * Starts a real game scene for the bar's tests and supplies the gestures and questions they share.
 * Enter comes first, since the other helpers look things up in the scene it starts; Tap and Drag
 * then run the clock, so that movement can finish before a test reads results.
 */
#pragma once

#include <gmock/gmock.h>

#include "engine/core/screen.h"
#include "engine/scene/stage.h"
#include "engine/storage/settings_store.h"
#include "game/common/main_game_controller.h"
#include "game/salon/button_bar.h"
#include "game/salon/in_salon_scene_controller.h"
#include "support/game_test.h"

using namespace game;

/// A real scene with the bar in it.
class BarTest : public EngineTest {
protected:
    void Enter(const std::string& scene, std::pair<int, int> size = {1280, 720}) {
        app::SetUpGame({.dataFolder = Scratch(), .scene = scene, .seed = 1}, device::Occasion::Rehearsal);
        // Resized before StartGame, so the scene starts at its final size.
        Screen::Resize(size.first, size.second);
        app::StartGame();
        AwaitVisit();
    }
    static void AwaitVisit() {
        // Runs a frame before asking, so that a switch requested just now can begin.
        do Frames();
        while (app::IsSwitchingScenes());
    }

    static InSalonSceneController& Visit() { return *InSalonSceneController::Instance(); }
    static Rect Area(std::string_view control) { return PointerEvents::TouchArea(Get(control)).value(); }
    /// And waits for what that moves.
    static void Tap(std::string_view control) {
        TapAt(Area(control).Center());
        RunFor(1);
    }
    static void Drag(Vec2 from, Vec2 way) {
        constexpr int kSteps = 10;
        Press(from);
        // Ten equal steps: a way of -200 moves 20 pixels each time and ends exactly at the target.
        for (int i = 1; i <= kSteps; ++i) MoveTo(from + way * float(i) / float(kSteps));
        Release();
        RunFor(2);
    }
    static bool IsInReach(std::string_view control) {
        const auto reacting = PointerEvents::ReactingObjects();
        return std::count(reacting.begin(), reacting.end(), Get(control)) > 0;
    }

    /// The names of the item panels that are shown.
    static std::string OpenPanels() {
        // Names are joined without a separator, so equality with one name also proves that no
        // second panel is open.
        std::string names;
        for (const auto& panel : Get("Panels")->GetComponentsInChildren<APanelController>())
            if (panel->isShowed) names += panel->Name();
        return names;
    }
};
