#pragma once

#include "app/game.h"
#include "support/engine_test.h"

/// The game's types and packed content on a stand-in device, before any start-up hook has run.
class GameTest : public EngineTest {
protected:
    GameTest() { app::SetUpGame({.dataFolder = Scratch()}, device::Occasion::Rehearsal); }

    static void PlayOn(device::Platform platform) { device::Device::Described().platform = platform; }
};
