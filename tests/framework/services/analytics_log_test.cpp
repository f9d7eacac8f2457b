/*
 * Sends events through AnalyticsManager, or straight to one forwarder's Log, and compares the JSON
 * lines that the engine's service and the SDK's service wrote to their journal files. The fixture
 * subscribes both forwarders first, so one manager call normally leaves a line in each journal.
 * Engine() and Sdk() use up what they read, so the order of the looks matters: each sees what
 * arrived since the one before. Remote settings are written as a file in the scratch directory and
 * then refreshed.
 */
#include "framework/services/analytics_log.h"

#include <filesystem>
#include <sstream>

#include "device/remote_values_stand_in.h"
#include "engine/core/files.h"
#include "support/game_test.h"

namespace MOX::AnalyticsLog {
namespace {

using Lines = std::vector<std::string>;

class AnalyticsForwarders : public GameTest {
protected:
    AnalyticsForwarders() {
        // Both subscriptions must come before the first Log, or the manager would have nobody to
        // pass the event to.
        AnalyticsEngineLog::Subscrbe();
        AnalyticsSdkLog::Subscribe();
        // The switch is static and other code here changes it, by a draw or by hand, so each test
        // starts with screen views on.
        AnalyticsSdkLog::collectScreenView = true;
    }

    /// What each service has been sent since the last look.
    static Lines Taken(const device::AnalyticsJournal& journal) {
        Lines lines;
        // No file means that nothing was sent, which lets a test compare with an empty Lines{}.
        if (!std::filesystem::exists(journal.Path())) return lines;
        std::istringstream text(ReadFile(journal.Path()));
        for (std::string line; std::getline(text, line);) lines.push_back(line);
        // Removing the file makes the read consuming; without this the earlier events would turn
        // up again in the next comparison.
        std::filesystem::remove(journal.Path());
        return lines;
    }
    static Lines Engine() { return Taken(device::EngineAnalytics::Journal()); }
    static Lines Sdk() { return Taken(device::AnalyticsSdk::Journal()); }

    void SetRemoteShare(std::string_view value) const {
        // Written out here, not taken from the code: the key starts with a Cyrillic capital Es, not a Latin C.
        WriteFile(Scratch() + "/" + std::string(device::RemoteSettings::kFile),
                  "{\"\u0421uttingScreenViewEvent\": " + std::string(value) + "}");
        // The file has no effect by itself: the refresh makes the settings read it, and
        // collectScreenView is drawn anew.
        device::RemoteSettings::Refresh();
    }
};

TEST_F(AnalyticsForwarders, ScreenViewsGoToBothAndTheSdkOnlyWhenDrawn) {
    AnalyticsManager::Log(AnalyticsEvents::LogScreen, "InSalon");
    EXPECT_EQ(Engine(), Lines{R"({"event":"LogScreen","fields":{"screen":"InSalon"}})"});
    EXPECT_EQ(Sdk(), Lines{R"({"event":"screen_view","parameters":[{"name":"screen_class","value":"game.scene"},)"
                           R"({"name":"screen_name","value":"InSalon"}]})"});
    // With the switch off, the second LogScreen reaches the engine alone, while "Other" is no
    // screen view and reaches both: two lines there, one here.
    AnalyticsSdkLog::collectScreenView = false;
    AnalyticsManager::Log(AnalyticsEvents::LogScreen, "InSalon");
    AnalyticsManager::Log("Other");
    EXPECT_EQ(Engine().size(), 2u);
    EXPECT_EQ(Sdk(), Lines{R"({"event":"Other"})"});
}

TEST_F(AnalyticsForwarders, FieldsAreShapedForEachService) {
    // Two spaces, 150 letters and one space make 153 characters. The engine gets them all; the SDK
    // gets exactly 100 letters, so the trimming comes before the cut, or the leading spaces would
    // use up two places.
    const std::string longText = "  " + std::string(150, 'a') + " ";
    AnalyticsManager::Log("LevelCounter", "CountOfLevelPlay", 3);
    AnalyticsManager::Log("Long", "text", longText);
    // The wide integer becomes the text "7" for the engine but stays a number for the SDK; the
    // flag is the text "true" in both.
    AnalyticsManager::Log("Mixed", AnalyticsFields{{"share", 0.5f}, {"wide", std::int64_t(7)}, {"flag", true}});
    // The name is cut from 45 to 40 characters, and null fields leave "parameters" out of the
    // line.
    AnalyticsSdkLog::Log(std::string(45, 'n'), nullptr);
    EXPECT_EQ(Engine(), (Lines{R"({"event":"LevelCounter","fields":{"CountOfLevelPlay":3}})",
                               R"({"event":"Long","fields":{"text":")" + longText + R"("}})",
                               R"({"event":"Mixed","fields":{"share":0.5,"wide":"7","flag":"true"}})"}));
    EXPECT_EQ(Sdk(),
              (Lines{R"({"event":"LevelCounter","parameters":[{"name":"CountOfLevelPlay","value":3}]})",
                     R"({"event":"Long","parameters":[{"name":"text","value":")" + std::string(100, 'a') + R"("}]})",
                     R"({"event":"Mixed","parameters":[{"name":"share","value":0.5},{"name":"wide","value":7},)"
                     R"({"name":"flag","value":"true"}]})",
                     R"({"event":")" + std::string(40, 'n') + R"("})"}));
}

TEST_F(AnalyticsForwarders, NamesAndTextsAreCutBetweenCharacters) {
    const auto times = [](std::string_view piece, int count) {
        std::string text;
        for (int i = 0; i < count; ++i) text += piece;
        return text;
    };
    // This letter takes two bytes in UTF-8, so the 40 that remain are 80 bytes: the limit does not
    // count bytes.
    AnalyticsSdkLog::Log(times("ж", 45), nullptr);
    const AnalyticsFields russian{{"text", times("я", 150)}};
    AnalyticsSdkLog::Log("Russian", &russian);
    // This face takes two units, and only one is left for it.
    AnalyticsSdkLog::Log(std::string(39, 'n') + "\U0001F600", nullptr);
    // Here 38 letters and the face's two units make exactly 40, so it fits. With 39 letters it
    // would end at 41, and it is left out whole instead of being halved.
    AnalyticsSdkLog::Log(std::string(38, 'n') + "\U0001F600", nullptr);
    EXPECT_EQ(Sdk(),
              (Lines{R"({"event":")" + times("ж", 40) + R"("})",
                     R"({"event":"Russian","parameters":[{"name":"text","value":")" + times("я", 100) + R"("}]})",
                     R"({"event":")" + std::string(39, 'n') + R"("})",
                     R"({"event":")" + std::string(38, 'n') + "\U0001F600" + R"("})"}));
}

TEST_F(AnalyticsForwarders, AnEventThatCannotBeShapedIsDroppedAndReported) {
    // A field without a value makes the engine's forwarder drop the event with an error, while the
    // SDK's sends it with 0.
    const AnalyticsFields none{{"what", {}}};
    AnalyticsEngineLog::Log("Null", &none);
    AnalyticsSdkLog::Log("Null", &none);
    EXPECT_TRUE(TakeError("Engine analytics"));
    EXPECT_EQ(Engine(), Lines{});
    EXPECT_EQ(Sdk(), Lines{R"({"event":"Null","parameters":[{"name":"what","value":0}]})"});

    // One shifted by 40 does not fit in 32 bits. The good field "ok" does not save the event: it
    // is dropped whole.
    const AnalyticsFields wide{{"ok", 1}, {"wide", std::int64_t(1) << 40}};
    AnalyticsSdkLog::Log("Wide", &wide);
    const AnalyticsFields noMessage{{"other", "x"}};
    AnalyticsEngineLog::Log("LogScreen", &noMessage);
    AnalyticsSdkLog::Log("LogScreen", &noMessage);
    EXPECT_TRUE(TakeError("too large"));
    EXPECT_TRUE(TakeError("no \"message\" field"));
    EXPECT_EQ(Engine(), Lines{});
    EXPECT_EQ(Sdk(), Lines{});
}

TEST_F(AnalyticsForwarders, SubscribingAgainKeepsOneDelivery) {
    // The fixture has already subscribed once. A doubled handler would raise the sum below from 2
    // to 3 or 4.
    AnalyticsEngineLog::Subscrbe();
    AnalyticsSdkLog::Subscribe();
    AnalyticsManager::Log("Once");
    EXPECT_EQ(Engine().size() + Sdk().size(), 2u);
    EXPECT_FALSE(device::EngineAnalytics::LimitUserTracking());
    PlayOn(device::Platform::IOS);
    // Subscribing also sets the engine's privacy switches for the current platform, so it has to
    // be repeated after the platform changes.
    AnalyticsEngineLog::Subscrbe();
    EXPECT_TRUE(device::EngineAnalytics::LimitUserTracking());
    EXPECT_FALSE(device::EngineAnalytics::DeviceStatsEnabled());
}

TEST_F(AnalyticsForwarders, TheRemoteShareSetsHowManyDevicesSendScreenViews) {
    for (const std::string_view always : {"1", "0", "-4"}) {
        // Fifty draws in a row tell a certain yes from a merely likely one; zero and negative
        // shares must behave like 1.
        for (int draw = 0; draw < 50; ++draw) SetRemoteShare(always);
        EXPECT_TRUE(AnalyticsSdkLog::collectScreenView) << always;
    }
    // Without the remote value, one device in ten.
    std::filesystem::remove(Scratch() + "/" + std::string(device::RemoteSettings::kFile));
    int sending = 0;
    constexpr int kDraws = 2000;
    for (int draw = 0; draw < kDraws; ++draw) {
        device::RemoteSettings::Refresh();
        sending += AnalyticsSdkLog::collectScreenView;
    }
    // About 200 of 2000 are expected, with a standard deviation near 13, so a margin of 60 hardly
    // ever fails by chance.
    EXPECT_NEAR(sending, kDraws / 10, 60);
}

} // namespace
} // namespace MOX::AnalyticsLog
