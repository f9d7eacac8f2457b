/*
 * Loads the candy scene with the machine that spawns the most candies, lets the pile build up,
 * then puts a finger down on it. The function it returns feeds a new tilt and finger position
 * before each frame.
 */
#include "candy.h"

#include <cmath>

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/stage.h"
#include "engine/storage/settings_store.h"
#include "game/candy/candy_state.h"
#include "game/candy/level_controller.h"

namespace bench {

using namespace engine;

namespace {

constexpr double kFrameSeconds = 1.0 / 60;
/// Long enough for the first fill and the first refill's lid to close.
constexpr int kFillingFrames = 420;

/// The machine whose row spawns the most candies.
int FullestMachine() {
    // A tie goes to the earliest row, and an empty table gives 0.
    int fullest = 0;
    for (std::size_t i = 0; i < game::CandyMachineSettings.size(); ++i)
        if (game::CandyMachineSettings[i].startSpawnCandysCount >
            game::CandyMachineSettings[std::size_t(fullest)].startSpawnCandysCount)
            fullest = int(i);
    return fullest;
}

} // namespace

EachFrame RockFullestMachine() {
    SettingsStore::SetInt(game::C_torg_man_1::kFirstPlayKey, 1);
    game::C_manager_kandi::Inst().indexMashine = FullestMachine();
    Stage::Load("MatchThree");
    for (int frame = 0; frame < kFillingFrames; ++frame) Runtime::Step(kFrameSeconds);
    const Vec2 middle = Camera::Main()->WorldToScreen(Vec3(0.1f, 1, 0));
    // The finger is not lifted again here, so the moves below continue this one touch.
    Input::Feed(FingerInput{FingerInput::Kind::Down, 0, middle});
    return [middle](int frame) {
        constexpr float kRadiansPerFrame = 0.05f, kWidestTilt = 0.8f, kReach = 150;
        // A full swing takes 2π / 0.05, about 126 frames, in which the finger goes once round its
        // circle.
        const float angle = float(frame) * kRadiansPerFrame;
        Input::Feed(TiltInput{{kWidestTilt * std::sin(angle), -1, 0}});
        Input::Feed(FingerInput{FingerInput::Kind::Move, 0, middle + kReach * Vec2(std::sin(angle), std::cos(angle))});
    };
}

} // namespace bench
