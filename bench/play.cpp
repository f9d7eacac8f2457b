/*
 * Feeds a script to one player line by line, up to the first error, and reads the process's
 * resident memory from the system.
 */
#include "play.h"

#include <fstream>
#include <stdexcept>

#include <fmt/core.h>
#include <unistd.h>

#include "playtest/commands.h"

namespace bench {

void Play(std::string_view script) {
    if (script.empty()) return;
    playtest::Player player(playtest::Player::Running{});
    while (!script.empty()) {
        const std::size_t end = std::min(script.find('\n'), script.size());
        const std::string_view line = script.substr(0, end);
        // Without a final newline `end` is the whole remaining length, and this `min` keeps the
        // cut within the text.
        script.remove_prefix(std::min(end + 1, script.size()));
        const engine::Data answer = playtest::Execute(player, line);
        if (const engine::Data* error = answer.Find("error"))
            throw std::runtime_error(fmt::format("{}: {}", line, error->AsText()));
    }
}

double ResidentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    // Both figures are in pages, hence the page size below.
    statm >> pages >> resident;
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024);
}

} // namespace bench
