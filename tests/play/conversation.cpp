/*
 * Runs the game as a child process and talks to it over two pipes: one line with a command goes
 * in, one line of JSON comes back. The candy helpers build on this, reading positions from a dump,
 * trying slides and dumping again to see the result.
 */
#include "play/conversation.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <ranges>
#include <unistd.h>

#include <sys/wait.h>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "engine/core/strings.h"
#include "engine/storage/json.h"

using namespace engine;

Conversation::Conversation(const std::string& folder, const std::string& options) {
    // The link leads to the running test program; playtest is expected in the same folder.
    const std::string build = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    int toGame[2], fromGame[2];
    if (pipe(toGame) != 0 || pipe(fromGame) != 0) throw std::runtime_error("no pipe");
    _pid = fork();
    if (_pid == 0) {
        dup2(toGame[0], 0);
        dup2(fromGame[1], 1);
        // The copies on 0 and 1 stay open. If the child kept the writing end of its own input, it
        // would never see that input end, and Finish would wait forever.
        for (const int end : {toGame[0], toGame[1], fromGame[0], fromGame[1]}) close(end);
        // With exec the game takes the shell's place, so _pid and the exit status are the game's
        // own.
        const std::string command =
            fmt::format("cd '{}' && exec '{}/playtest' --data data {} 2>log", folder, build, options);
        execl("/bin/sh", "sh", "-c", command.c_str(), nullptr);
        _exit(127);
    }
    close(toGame[0]);
    // Otherwise reading would not end when the game has gone.
    close(fromGame[1]);
    _in = fdopen(toGame[1], "w");
    _out = fdopen(fromGame[0], "r");
}
Conversation::~Conversation() {
    if (_in) Finish();
}

Data Conversation::Say(const std::string& command) {
    fmt::print(_in, "{}\n", command);
    // Without the flush the command could stay in the buffer while both sides wait.
    fflush(_in);
    char* line = nullptr;
    std::size_t size = 0;
    const ssize_t read = getline(&line, &size, _out);
    // A game that has gone is turned into an error answer, so it fails the test like any other.
    const std::string answer = read > 0 ? std::string(line, std::size_t(read)) : std::string("{\"error\":\"gone\"}");
    free(line);
    Data parsed = ParseJson(Trim(answer));
    if (parsed.Find("error")) ADD_FAILURE() << command << ": " << answer;
    return parsed;
}

int Conversation::Finish() {
    // Clearing _in tells the destructor that the work is done. The input is closed before the
    // wait, as its end is what lets the game finish.
    fclose(std::exchange(_in, nullptr));
    fclose(_out);
    int status = 0;
    waitpid(_pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::vector<Candy> CandiesIn(const Data& dump) {
    std::vector<Candy> candies;
    for (const Data& object : dump["objects"].Items()) {
        const std::string& path = object["path"].AsText();
        // 8 is the length of "Candies/": "Candies/A" is kept, "Candies/A/B" is a part of a candy
        // and is dropped.
        if (!path.starts_with("Candies/") || path.find('/', 8) != std::string::npos) continue;
        candies.push_back(
            {object["tag"].AsText(), object["at"].Items()[0].AsDouble(), object["at"].Items()[1].AsDouble()});
    }
    return candies;
}

std::vector<std::pair<Candy, Candy>> LikelyPairs(const std::vector<Candy>& candies) {
    std::vector<std::pair<Candy, Candy>> pairs;
    for (std::size_t i = 0; i < candies.size(); ++i)
        for (std::size_t j = i + 1; j < candies.size(); ++j)
            if (candies[i].tag == candies[j].tag) pairs.emplace_back(candies[i], candies[j]);
    const auto apart = [](const auto& pair) {
        return std::hypot(pair.first.x - pair.second.x, pair.first.y - pair.second.y);
    };
    std::ranges::sort(pairs, {}, apart);
    return pairs;
}

bool LinkAPair(Conversation& game, const std::vector<Candy>& candies) {
    for (const auto& [a, b] : LikelyPairs(candies) | std::views::take(4)) {
        game.Say(fmt::format("down {} {}", a.x, a.y));
        game.Say(fmt::format("move {} {}", b.x, b.y));
        game.Say("up");
        game.Say("wait 0.6");
        // Any change in the number of candies counts as a link.
        if (CandiesIn(game.Say("dump")).size() != candies.size()) return true;
    }
    return false;
}
