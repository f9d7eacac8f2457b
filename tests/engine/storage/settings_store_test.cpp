/*
 * Saves settings, opens the store again as a new start of the program would, and checks what
 * survived when the file was damaged, the disk full, the folder missing or the writer killed in
 * between. The store is shared by the whole process, and opening it again drops what was not
 * saved. Beside the settings file lie a ".backup" and, after damage, a ".damaged" copy, which the
 * tests read directly.
 */
#include "engine/storage/settings_store.h"

#include <csignal>

#include <sys/resource.h>
#include <sys/wait.h>

#include "engine/core/files.h"
#include "engine/runtime/runtime.h"
#include "engine/storage/file_operations.h"
#include "engine/storage/folders.h"
#include "engine/storage/json.h"
#include "support/engine_test.h"

namespace {

using Store = SettingsStore;

class SettingsStoreTest : public EngineTest {
protected:
    void Restart() { Store::Open(file); }
    static bool SaveCoins(int coins) {
        Store::SetInt("coins", coins);
        return Store::Save();
    }

    const std::string file = Scratch() + "/settings.json";
};

TEST_F(SettingsStoreTest, RemembersWhatWasSavedAndKeepsKindsApart) {
    Store::SetInt("coins", -3);
    Store::SetFloat("volume", 0.1f);
    // Not a number is not stored, so the 0.1 stays.
    Store::SetFloat("volume", NAN);
    Store::SetText("cape", "12");
    Store::SetInt("gone", 1);
    Store::Remove("gone");
    Store::Save();
    Store::SetInt("unsaved", 1);
    Restart();

    EXPECT_EQ(ReadFile(file), "{\"coins\":-3,\"volume\":0.1,\"cape\":\"12\"}\n");
    EXPECT_EQ(Store::GetInt("coins"), -3);
    EXPECT_EQ(Store::GetFloat("volume"), 0.1f);
    EXPECT_EQ(Store::GetText("cape"), "12");
    EXPECT_FALSE(Store::Has("unsaved"));
    // A value of another kind counts as absent and gives the default, even the text "12".
    EXPECT_EQ(Store::GetInt("cape", 5), 5);
    EXPECT_EQ(Store::GetInt("volume", 5), 5);
    EXPECT_EQ(Store::GetText("coins", "none"), "none");

    Store::RemoveAll();
    Store::Save();
    Restart();
    EXPECT_EQ(Store::All(), Data::Map());
}

TEST_F(SettingsStoreTest, WritesNothingWhenNothingChanged) {
    SaveCoins(3);
    // With the file gone, a write would be seen by its return.
    RemoveFile(file);
    EXPECT_TRUE(SaveCoins(3));
    EXPECT_FALSE(FileExists(file));
}

TEST_F(SettingsStoreTest, IsSavedAtPauseAndQuitAfterTheComponentsHadTheirSay) {
    struct Writer : Component {
        void WhenAppPauses(bool) override { Store::SetInt("paused", 1); }
        void WhenAppQuits() override { Store::SetInt("quit", 1); }
        void WhenDestroyed() override { Store::SetInt("destroyed", 1); }
    };
    LoadScene("Host: {}");
    Get("Host")->AddComponent<Writer>();
    Runtime::SetPaused(true);
    EXPECT_EQ(ParseJson(ReadFile(file)), Data::Map({{"paused", 1}}));
    Runtime::Quit();
    // The save at quit comes after the destruction, or the last entry would be missing.
    EXPECT_EQ(ParseJson(ReadFile(file)), Data::Map({{"paused", 1}, {"quit", 1}, {"destroyed", 1}}));
}

TEST_F(SettingsStoreTest, DamageNeverCostsTheLastSave) {
    int coins = 0;
    for (const std::string& damage : {std::string(), std::string("{\"coins\":"), std::string("[1]"),
                                      std::string("null"), std::string(64, '\0'), std::string(100'000, '[')}) {
        SaveCoins(++coins);
        // The second round damages the file that the first has just restored, so the repair must
        // not use up the backup.
        for (int timesInARow = 0; timesInARow < 2; ++timesInARow) {
            WriteFile(file, damage);
            Restart();
            EXPECT_EQ(Store::GetInt("coins"), coins);
            EXPECT_EQ(ReadFile(file + ".damaged"), damage);
            EXPECT_EQ(ParseJson(ReadFile(file)), Store::All());
        }
    }
}

TEST_F(SettingsStoreTest, AFileThatWasOnlyReadIsBackedUpToo) {
    WriteFile(file, R"({"coins": 9})");
    Restart();
    // No save came in between, so the copy must have been made on opening.
    WriteFile(file, "{");
    Restart();
    EXPECT_EQ(Store::GetInt("coins"), 9);
}

TEST_F(SettingsStoreTest, AFullDiskLeavesTheOldSaveAndTheNextSaveTriesAgain) {
    SaveCoins(1);
    // Writing past the size limit raises this signal, which would end the process; when it is
    // ignored, the write just fails.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit roomy{};
    getrlimit(RLIMIT_FSIZE, &roomy);
    const rlimit full{4, roomy.rlim_max};
    setrlimit(RLIMIT_FSIZE, &full);
    const bool saved = SaveCoins(2);
    setrlimit(RLIMIT_FSIZE, &roomy);

    EXPECT_FALSE(saved);
    EXPECT_TRUE(Logged("could not be saved"));
    EXPECT_EQ(ParseJson(ReadFile(file))["coins"].AsInt(), 1);
    // No value was set since, so the failed save must have left the change marked as unsaved.
    EXPECT_TRUE(Store::Save());
    EXPECT_EQ(ParseJson(ReadFile(file))["coins"].AsInt(), 2);
}

TEST_F(SettingsStoreTest, WorksInMemoryWhereNoFolderCanBeMade) {
    // A plain file stands in the path, so no folder can be made below it.
    WriteFile(Scratch() + "/plain", "");
    const std::string data = Scratch() + "/plain/data";
    ASSERT_NO_THROW(Folders::Use({.data = data, .cache = data + "/cache", .streaming = data + "/streaming"}));
    EXPECT_EQ(Folders::Current().data, data);
    Store::Open(data + "/settings.json");
    EXPECT_FALSE(SaveCoins(2));
    EXPECT_EQ(Store::GetInt("coins"), 2);
}

TEST_F(SettingsStoreTest, AKillAtAnyMomentLeavesTheOldOrTheNewSettingsWhole) {
    Store::SetText("ballast", std::string(20'000, 'x'));
    for (int round = 0; round < 60; ++round) {
        int reports[2];
        ASSERT_EQ(pipe(reports), 0);
        // The child saves ever higher numbers and reports each after its save. A kill can fall
        // between the two, which is why the file may be one ahead.
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0)
            for (int coins = Store::GetInt("coins") + 1;; ++coins)
                if (!SaveCoins(coins) || write(reports[1], &coins, sizeof coins) < 0) _exit(1);

        // The parent gives up its writing end; otherwise the last read would wait forever once the
        // child is dead.
        close(reports[1]);
        int reported = 0;
        ASSERT_GT(read(reports[0], &reported, sizeof reported), 0);
        usleep(round * 50);
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);
        while (read(reports[0], &reported, sizeof reported) > 0) continue;
        close(reports[0]);

        const int found = ParseJson(ReadFile(file))["coins"].AsInt();
        ASSERT_TRUE(found == reported || found == reported + 1) << found << " after " << reported;
        // The backup is asked for only once the store has been reopened on an existing file.
        ASSERT_NO_THROW(if (round > 0) ParseJson(ReadFile(file + ".backup")));
        // The child's saves are unknown to this process until it reads the file again, and the
        // next child counts on from there.
        Restart();
    }
}

using FileOperationsTest = EngineTest;

TEST_F(FileOperationsTest, AMoveThatFailsKeepsTheFile) {
    const std::string from = Scratch() + "/picture", folder = Scratch() + "/album/new";
    WriteFile(from, "pixels");
    // The target folder is missing, so the move must fail and leave the source for the next
    // attempt.
    EXPECT_THROW(MoveFile(from, folder + "/picture"), std::system_error);
    MakeFolder(folder);
    MoveFile(from, folder + "/picture");
    EXPECT_EQ(ReadFile(folder + "/picture"), "pixels");
    EXPECT_FALSE(FileExists(from));
    EXPECT_FALSE(FileExists(folder));
}

} // namespace
