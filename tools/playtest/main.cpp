/*
 * Runs playtest commands from standard input on one Player, skipping blank and # lines, and prints
 * each answer as JSON, flushed at once.
 */
#include <iostream>

#include "app/game.h"
#include "engine/storage/json.h"
#include "playtest/commands.h"

namespace {

int PlayScript(const device::Options& options) {
    playtest::Player player(options);
    bool failed = false;
    for (std::string line; std::getline(std::cin, line);) {
        const std::string_view command = engine::Trim(line);
        if (command.empty() || command.starts_with('#')) continue;
        const engine::Data answer = playtest::Execute(player, command);
        failed = failed || answer.Find("error");
        std::cout << engine::WriteJson(answer) << std::endl;
    }
    player.Quit();
    // Quitting comes before this check, so errors logged during shutdown also make the exit code
    // 1.
    return failed || player.HasFaults() ? 1 : 0;
}

} // namespace

int main(int argc, char** argv) { return app::RunProgram(argc, argv, PlayScript); }
