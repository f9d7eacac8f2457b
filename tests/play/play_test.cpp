/*
 * Runs the built programs as child processes and turns their answers into data for the tests. Run
 * writes the input file, starts the program through the shell and collects exit code, output and
 * log; Play adds the expectation of a faultless run and hands on the dumps, which FindIn, ObjectIn
 * and SoundsIn then search. All runs of one test share its scratch folder, so a later game starts
 * from what an earlier one stored.
 */
#include "play/play_test.h"

#include <filesystem>
#include <set>

#include <fmt/core.h>

#include "engine/core/files.h"
#include "engine/storage/json.h"

using namespace engine;

std::vector<Data> PlayTest::Outcome::Dumps() const {
    std::vector<Data> dumps;
    for (const std::string_view line : Split(Trim(output), '\n'))
        if (Data answer = ParseJson(line); answer.Find("objects")) dumps.push_back(std::move(answer));
    return dumps;
}

PlayTest::Outcome PlayTest::Run(const std::string& programAndOptions, const std::string& input,
                                const std::string& environment) const {
    const std::string build = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    WriteFile(scratch.path + "/input", input);
    // `environment` becomes arguments of `env`, so it may hold `-u NAME` as well as assignments.
    // The options stay unquoted for the shell to split.
    const std::string command =
        fmt::format("cd '{}' && env {} ADS_STAND_IN='{}' '{}'/{} --data data <input >output 2>log", scratch.path,
                    environment, ads, build, programAndOptions);
    const int status = std::system(command.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadFile(scratch.path + "/output"),
            ReadFile(scratch.path + "/log")};
}

std::vector<Data> PlayTest::Play(const std::string& options, const std::string& script) const {
    const Outcome outcome = Run("playtest " + options, script);
    EXPECT_EQ(outcome.exitCode, 0) << outcome.log;
    for (const std::string_view line : Split(outcome.output, '\n'))
        EXPECT_FALSE(line.starts_with("{\"error\"")) << line;
    return outcome.Dumps();
}

const Data* PlayTest::FindIn(const Data& dump, std::string_view path) {
    for (const Data& object : dump["objects"].Items())
        if (("/" + object["path"].AsText()).ends_with(fmt::format("/{}", path))) return &object;
    return nullptr;
}

const Data& PlayTest::ObjectIn(const Data& dump, std::string_view path) {
    if (const Data* object = FindIn(dump, path)) return *object;
    throw std::runtime_error(fmt::format("no active object {} in {}", path, dump["scene"].AsText()));
}

std::vector<std::string> PlayTest::SoundsIn(const Data& dump) {
    static const std::set<std::string> kMenuHosts{"hp-1", "hp-2", "lumpoXixixi"};
    const bool menu = dump["scene"].AsText() == "MainMenu";
    std::vector<std::string> sounds;
    for (const Data& sound : dump["sounds"].Items())
        if (!menu || !kMenuHosts.contains(sound.AsText())) sounds.push_back(sound.AsText());
    return sounds;
}
