/*
 * Sets up and starts the whole game once per test, then lets a test enter the salon and drag the
 * cape with a pressed finger. The fixture keeps no members of its own: helpers look up the
 * controller, camera and objects afresh, so they follow a scene change. Enter comes before the
 * cape helpers, which need the salon's objects.
 */
#pragma once

#include <gmock/gmock.h>

#include "engine/scene/stage.h"
#include "engine/sound/sound_output.h"
#include "engine/storage/settings_store.h"
#include "framework/hints/finger.h"
#include "game/common/main_game_controller.h"
#include "game/salon/cape.h"
#include "game/salon/in_salon_scene_controller.h"
#include "support/game_test.h"

using namespace game;

/// The real game, from the first frame of a visit. Points are in the world.
class VisitTest : public EngineTest {
protected:
    static constexpr Vec2 kChest{0, -2};

    VisitTest() {
        app::SetUpGame({.dataFolder = Scratch(), .scene = "MainMenu", .seed = 1}, device::Occasion::Rehearsal);
        app::StartGame();
        FinishSwitch();
    }

    static void FinishSwitch() {
        // Runs frames before it asks, so a switch that has only been requested gets a chance to
        // begin.
        do Frames();
        while (app::IsSwitchingScenes());
    }
    static void Enter(Personage client = Personage::CatGirl) {
        // Set before the load, so the salon's objects find the client when they start.
        MainGameController::Instance()->currentClient = client;
        Stage::Load("InSalon");
        Frames();
    }

    static InSalonSceneController& Visit() { return *InSalonSceneController::Instance(); }
    static Vec2 OnScreen(Vec2 point) { return Camera::Main()->WorldToScreen(Vec3(point, 0)); }
    // Leaves the finger down; the caller must release it.
    static void HoldCapeAt(Vec2 point) {
        Press(PointerEvents::TouchArea(Get("HangingCape")).value().Center());
        MoveTo(OnScreen(point));
        Frames(2);
    }
    static void PutCapeOn() {
        HoldCapeAt(kChest);
        Release();
    }

    /// Where the hint fingers point.
    static std::vector<Vec2> Fingers() {
        std::vector<Vec2> tips;
        for (const auto& finger : FindAll<MOX_Tutorials::Finger>()) tips.emplace_back(finger->Self()->Position());
        return tips;
    }
};
