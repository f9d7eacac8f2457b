/*
 * Feeds two sources of remote values from files in the scratch folder and checks what they answer.
 * RemoteConfigSdk works in steps that report through a completion, which Finish waits for;
 * RemoteSettings is read directly and refreshed on demand. They differ on a bad file: the first
 * keeps its values, the second falls back to defaults.
 */
#include "device/remote_values_stand_in.h"

#include <atomic>

#include "engine/core/files.h"
#include "support/engine_test.h"

namespace {

using namespace device;

class RemoteValuesStandIn : public EngineTest {
protected:
    void Write(std::string_view file, std::string_view text) const {
        WriteFile(Scratch() + "/" + std::string(file), text);
    }

    /// Runs one step to its end and tells how it went.
    static bool Finish(RemoteConfigSdk& remote, void (RemoteConfigSdk::*step)(RemoteConfigSdk::Completion)) {
        // Stays at -1 if the completion is never called, which then counts as failure. Join has to
        // come before the reading, and before this local ends, as the completion writes to it.
        std::atomic<int> outcome = -1;
        (remote.*step)([&](bool succeeded) { outcome = succeeded; });
        remote.Join();
        return outcome == 1;
    }
};

TEST_F(RemoteValuesStandIn, AFetchActivatesTheFileAndKeepsItForTheNextRun) {
    Write(RemoteConfigSdk::kFile,
          R"({"text": "hi", "count": 12345678901, "on": true, "menu": {"a": [1]}, "bad": "x1"})");
    RemoteConfigSdk remote;
    EXPECT_TRUE(Finish(remote, &RemoteConfigSdk::FetchAndActivateAsync));
    EXPECT_EQ(remote.GetString("text"), "hi");
    EXPECT_EQ(remote.GetLong("count"), 12345678901);
    EXPECT_TRUE(remote.GetBool("on"));
    EXPECT_EQ(remote.GetString("menu"), R"({"a":[1]})");
    EXPECT_EQ(std::tuple(remote.GetString("none"), remote.GetLong("bad"), remote.GetBool("text")),
              std::tuple("", 0, false));

    RemoteConfigSdk nextRun;
    // With the file emptied, "hi" can only come from what the first run kept.
    Write(RemoteConfigSdk::kFile, "{}");
    EXPECT_TRUE(Finish(nextRun, &RemoteConfigSdk::ActivateAsync));
    EXPECT_EQ(nextRun.GetString("text"), "hi");
}

TEST_F(RemoteValuesStandIn, AMissingOrMalformedFileFailsAndKeepsTheValues) {
    RemoteConfigSdk remote;
    EXPECT_FALSE(Finish(remote, &RemoteConfigSdk::ActivateAsync));
    EXPECT_FALSE(Finish(remote, &RemoteConfigSdk::FetchAndActivateAsync));
    Write(RemoteConfigSdk::kFile, R"({"kept": 1})");
    EXPECT_TRUE(Finish(remote, &RemoteConfigSdk::FetchAndActivateAsync));
    // In turn: JSON cut short, a list, a bare text, and a byte that is not valid UTF-8.
    for (const std::string_view text : {R"({"kept": )", "[1, 2]", "\"text\"", "\xff"}) {
        Write(RemoteConfigSdk::kFile, text);
        EXPECT_FALSE(Finish(remote, &RemoteConfigSdk::FetchAndActivateAsync)) << text;
        EXPECT_EQ(remote.GetLong("kept"), 1) << text;
    }
}

TEST_F(RemoteValuesStandIn, SettingsAreWholeNumbersAndARefreshTellsOfIt) {
    Write(RemoteSettings::kFile, R"({"share": 3, "word": "x", "big": 99999999999})");
    EXPECT_EQ(RemoteSettings::GetInt("share", 10), 3);
    // A word is no number and 99999999999 does not fit an int, so both give the default: 10 + 10 =
    // 20.
    EXPECT_EQ(RemoteSettings::GetInt("word", 10) + RemoteSettings::GetInt("big", 10), 20);
    int heard = 0;
    RemoteSettings::Updated() += [&heard] { ++heard; };
    Write(RemoteSettings::kFile, "not json");
    // Listeners are told even though the file cannot be read, and "share" drops from 3 to the
    // default.
    RemoteSettings::Refresh();
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(RemoteSettings::GetInt("share", 10), 10);
}

} // namespace
