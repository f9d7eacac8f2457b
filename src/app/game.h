#pragma once

#include <functional>

#include "device/device.h"

namespace app {

/// Sets up the device, registers the types and mounts the content that lies beside the program. Nothing runs yet.
/// Throws `device::BadOption` when the options name a scene that does not exist.
void SetUpGame(const device::Options& options, device::Occasion occasion);
/// Runs the start-up hooks and loads the zero scene, from which the game fades into its first.
void StartGame();
/// Whether the game is on its way from one scene to another.
bool IsSwitchingScenes();

/// The frame of a program's `main`: reads the options, and turns what `run` throws into a sentence and an exit code.
int RunProgram(int argc, char** argv, const std::function<int(const device::Options&)>& run);

} // namespace app
