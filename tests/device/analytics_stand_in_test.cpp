/*
 * Checks the journals that analytics events are written to, one line of JSON each. The first test
 * goes through the two services and compares whole files; the others use an AnalyticsJournal
 * directly, with a small bound or a path that cannot be written. LinesOf reads the results back
 * from disk.
 */
#include "device/analytics_stand_in.h"

#include <filesystem>
#include <sstream>

#include "engine/core/data.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/storage/folders.h"
#include "engine/storage/json.h"
#include "support/engine_test.h"

namespace {

using namespace device;

std::vector<std::string> LinesOf(const std::string& path) {
    std::vector<std::string> lines;
    // A file that was never made counts as one without lines, so callers need not ask first.
    if (!std::filesystem::exists(path)) return lines;
    std::istringstream text(ReadFile(path));
    for (std::string line; std::getline(text, line);) lines.push_back(line);
    return lines;
}

class AnalyticsStandIn : public EngineTest {};

TEST_F(AnalyticsStandIn, EachServiceWritesOneJsonLineAnEvent) {
    EngineAnalytics::CustomEvent("StartApplication");
    EngineAnalytics::CustomEvent("LevelCounter", {{"CountOfLevelPlay", 3}, {"name", "x"}, {"share", 0.5f}});
    AnalyticsSdk::LogEvent("Bare");
    // This service keeps parameters as a list in the order given, while the engine's writes an
    // object under "fields". The fractions 0.5 and 0.25 are exact in binary, so they print short.
    AnalyticsSdk::LogEvent("Level", {{"count", std::int64_t(3)}, {"share", 0.25}, {"name", "x y"}});
    EXPECT_EQ(LinesOf(EngineAnalytics::Journal().Path()),
              (std::vector<std::string>{
                  R"({"event":"StartApplication"})",
                  R"({"event":"LevelCounter","fields":{"CountOfLevelPlay":3,"name":"x","share":0.5}})"}));
    EXPECT_EQ(LinesOf(AnalyticsSdk::Journal().Path()),
              (std::vector<std::string>{R"({"event":"Bare"})",
                                        R"({"event":"Level","parameters":[{"name":"count","value":3},)"
                                        R"({"name":"share","value":0.25},{"name":"name","value":"x y"}]})"}));
    EXPECT_EQ(EngineAnalytics::Journal().Path(), Folders::Current().data + "/analytics_engine.jsonl");
}

TEST_F(AnalyticsStandIn, AFullFileIsMovedAsideAndNoLineIsLost) {
    // {"event":"Event0"} takes 18 characters and a line break, so six such lines fit into 120. All
    // twenty come to 390, more than two files can hold, so the oldest have to go.
    const AnalyticsJournal journal("bounded.jsonl", /*bound=*/120);
    std::vector<std::string> written;
    for (int i = 0; i < 20; ++i) {
        journal.Append(Data::Map({{"event", "Event" + std::to_string(i)}}));
        written.push_back(R"({"event":"Event)" + std::to_string(i) + R"("})");
        // Asked after each line, so that the bound holds at every step and not just at the end.
        EXPECT_LE(std::filesystem::file_size(journal.Path()), journal.Bound());
    }
    // The file moved aside holds the older lines, so it is read first to keep the order.
    std::vector<std::string> kept = LinesOf(journal.AsidePath());
    for (const std::string& line : LinesOf(journal.Path())) kept.push_back(line);
    // The two files hold the latest lines, in order, without a gap.
    ASSERT_GT(kept.size(), 2u);
    ASSERT_LT(kept.size(), written.size());
    EXPECT_EQ(kept, std::vector(written.end() - std::ptrdiff_t(kept.size()), written.end()));
}

TEST_F(AnalyticsStandIn, AnUnwritableFileLosesTheLineAndWarnsOnceWithoutStoppingTheGame) {
    const AnalyticsJournal journal("blocked.jsonl", 100);
    std::filesystem::create_directories(journal.Path()); // a folder where the file should be
    int warnings = 0;
    const engine::Handler<engine::LogLevel, std::string_view> hear{
        nullptr, [&warnings, &journal](engine::LogLevel level, std::string_view line) {
            // Only warnings that name this journal's path are counted, so other log lines do not
            // disturb the result.
            warnings += level == engine::LogLevel::Warning && line.find(journal.Path()) != std::string_view::npos;
        }};
    engine::Log::Written() += hear;
    journal.Append(Data::Map({{"event", "Lost"}}));
    journal.Append(Data::Map({{"event", "Lost again"}}));
    // The handler refers to locals of this test and must be gone before they are.
    engine::Log::Written() -= hear;
    EXPECT_EQ(warnings, 1);
    EXPECT_TRUE(std::filesystem::is_directory(journal.Path()));
}

} // namespace
