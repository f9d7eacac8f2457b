/*
 * Runs the game in a window: the options go to `Play`, which sets up, starts the game, stays in
 * the window's loop, and quits the runtime before the window closes.
 */
#include "app/game.h"
#include "engine/runtime/runtime.h"
#include "engine/sound/sound_output.h"
#include "engine/window/window.h"

namespace {

int Play(const device::Options& options) {
    app::SetUpGame(options, device::Occasion::Live);
    engine::Window::Open(std::string(device::Device::kAppName));
    engine::SoundOutput::OpenDevice();
    app::StartGame();
    engine::Window::Run();
    engine::Runtime::Quit();
    engine::Window::Close();
    return 0;
}

} // namespace

int main(int argc, char** argv) { return app::RunProgram(argc, argv, Play); }
