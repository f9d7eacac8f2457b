/*
 * Follows analytics events from the Log calls, through the checks of names and fields, to the
 * subscribers of OnLogEvent. The fixture subscribes Hear, which turns each delivered event into
 * one line of text, so a test can compare `sent` with the lines it expects. Other tests cover the
 * parser that turns message text into typed fields, the screen views that follow scene changes,
 * and subscribing from several threads.
 */
#include <thread>

#include "engine/storage/settings_store.h"
#include "framework/core/analytics_manager.h"
#include "support/game_test.h"

namespace MOX {
namespace {

using Lines = std::vector<std::string>;

class AnalyticsFront : public GameTest {
protected:
    AnalyticsFront() { Listen(); }

    void Listen() { AnalyticsManager::OnLogEvent() += {this, &AnalyticsFront::Hear}; }

    // Null `fields` mean an event without any, which is written as the bare name with no space
    // after it.
    void Hear(const std::string& name, const AnalyticsFields* fields) {
        sent.push_back(fields ? name + " " + AnalyticsManager::ConvertFieldsToString(fields) : name);
    }

    static void Enter(const std::string& scene) { Stage::SetActive(Stage::CreateEmpty(scene)); }

    Lines sent;
};

TEST_F(AnalyticsFront, EachFormGivesItsFields) {
    AnalyticsManager::Log("Bare", "");
    AnalyticsManager::Log(AnalyticsEvents::Promo, "banner");
    AnalyticsManager::Log("Level", "count", 3);
    // The empty value still leaves its key in the event, so the line ends in "what:".
    AnalyticsManager::Log("Null", "what", {});
    // A ready set of fields passes with a name that holds a space and a colon.
    AnalyticsManager::Log("no checks: here", AnalyticsFields{{"a", 1}, {"b", "x"}});
    EXPECT_EQ(sent, (Lines{"Bare", "Promo message:banner", "Level count:3", "Null what:", "no checks: here a:1;b:x"}));
}

TEST_F(AnalyticsFront, NamesAreOneToFortyUnitsLong) {
    // Length is counted in UTF-16 units, not bytes: the Cyrillic letter is two bytes but one unit,
    // which gives 39 + 1 = 40 and passes. The panda takes two units, which gives 41 and fails.
    const std::pair<std::string, bool> cases[] = {{std::string(40, 'a'), true},
                                                  {std::string(39, 'a') + "я", true},
                                                  {std::string(39, 'a') + "🐼", false},
                                                  {std::string(41, 'a'), false},
                                                  {"", false}};
    for (const auto& [name, passes] : cases) {
        AnalyticsManager::Log(name);
        // The exchange empties `sent`, so each case counts only its own event: one if the name
        // passes, none if not.
        EXPECT_EQ(std::exchange(sent, {}).size(), passes) << name;
        EXPECT_EQ(TakeError("Param names can be 1..40 characters long!"), !passes) << name;
    }
}

// Neither platform delivers, so `sent` stays empty to the end. In the editor a good event is
// printed instead, and a dot in the event name or a colon in the field name is reported as an
// error.
TEST_F(AnalyticsFront, TheEditorVetsAndPrintsButNobodyOffAPhoneDelivers) {
    PlayOn(device::Platform::Windows);
    AnalyticsManager::Log("Fine");
    PlayOn(device::Platform::Editor);
    SettingsStore::SetInt(AnalyticsManager::debug_mode_editor_prefs, 1);
    AnalyticsManager::Log("Fine", "a", 1);
    AnalyticsManager::Log("a.b");
    AnalyticsManager::Log("Fine", "x:y", 1);
    EXPECT_TRUE(Logged("Fine a:1"));
    EXPECT_TRUE(TakeError("\nName: a.b"));
    EXPECT_TRUE(TakeError("\nName: x:y"));
    EXPECT_EQ(sent, Lines{});
}

TEST_F(AnalyticsFront, MessagesBecomeTypedFields) {
    // Whole and fractional numbers become typed values, with spaces around them dropped. A minus
    // sign, a number too large, a second dot or a lone dot leaves the value as text. A part
    // without a value goes under "message", as "x:" does, and what follows a second colon is lost:
    // "a:b:c" gives a = "b".
    const std::pair<std::string_view, AnalyticsFields> cases[] = {
        {"a:1;b:2.5;c:x", {{"a", 1}, {"b", 2.5f}, {"c", "x"}}},
        {" hello", {{"message", " hello"}}},
        {";;a: 12 ;;", {{"a", 12}}},
        {"v:1.2.3;n:-5;big:99999999999;dot:.", {{"v", "1.2.3"}, {"n", "-5"}, {"big", "99999999999"}, {"dot", "."}}},
        {"a:b:c;x:;k: ", {{"a", "b"}, {"message", "x"}, {"k", ""}}},
    };
    for (const auto& [text, fields] : cases) EXPECT_EQ(AnalyticsManager::ConvertStringToFieldss(text), fields) << text;
    // Both parts lack a value and would share the key "message"; a repeated key is an invalid
    // argument. A part made only of colons has no name to take, hence the other exception below.
    EXPECT_THROW(AnalyticsManager::ConvertStringToFieldss("one;two"), std::invalid_argument);
    EXPECT_THROW(AnalyticsManager::ConvertStringToFieldss("a:1;::"), std::out_of_range);
}

#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wdeprecated-declarations"
TEST_F(AnalyticsFront, TheOlderFormSendsOnlyAMessageThatCanBeRead) {
    AnalyticsManager::LogEvent(AnalyticsEvents::Custom, "a: 1;b:x");
    AnalyticsManager::LogEvent("Bare", "");
    // The text is parsed before anything is sent, so no "Twice" reaches `sent`.
    EXPECT_THROW(AnalyticsManager::LogEvent("Twice", "a:1;a:2"), std::invalid_argument);
    EXPECT_EQ(sent, (Lines{"Custom a:1;b:x", "Bare"}));
}
#pragma clang diagnostic pop

// A scene is reported by name, with the game mode added once it is set: Salon with mode 3 becomes
// Salon_3, and the subscriber adds the "!". A subscriber that empties the name, as for Secret,
// cancels the report. The scene named None is not reported either.
TEST_F(AnalyticsFront, SceneChangesAreScreenViews) {
    Enter("Menu");
    Enter("None");
    AnalyticsManager::game_mode = 3;
    AnalyticsManager::OnScreenViewLog() +=
        [](std::string& name, const SceneInfo& scene) { name = scene.name == "Secret" ? "" : name + "!"; };
    Enter("Secret");
    Enter("Salon");
    EXPECT_EQ(sent, (Lines{"LogScreen message:Menu", "LogScreen message:Salon_3!"}));
}

TEST_F(AnalyticsFront, AFailingSubscriberEndsTheDelivery) {
    AnalyticsManager::OnLogEvent() +=
        [](const std::string&, const AnalyticsFields*) { throw std::runtime_error("no"); };
    // Hear now stands both before and after the failing handler. Only the first one runs, so
    // "Once" is heard a single time.
    Listen();
    AnalyticsManager::Log("Once");
    EXPECT_TRUE(TakeError("MOX Analytics ► Log Event"));
    EXPECT_EQ(sent, Lines{"Once"});
}

TEST_F(AnalyticsFront, NoSubscriptionFromAnyThreadIsLost) {
    int calls = 0;
    const AnalyticsManager::EventHandler count = [&](const std::string&, const AnalyticsFields*) { ++calls; };
    // Each thread adds the same handler 200 times and takes it away once. Copies are kept and one
    // removal drops one copy, so 3 * 199 = 597 calls remain.
    const auto subscribe = [&] {
        for (int i = 0; i < 200; ++i) AnalyticsManager::OnLogEvent() += count;
        AnalyticsManager::OnLogEvent() -= count;
    };
    for (std::thread& thread : std::array{std::thread(subscribe), std::thread(subscribe), std::thread(subscribe)})
        thread.join();
    // Logged after the joins and on one thread, so the plain int counter needs no lock.
    AnalyticsManager::Log("Count");
    EXPECT_EQ(calls, 3 * 199);
}

} // namespace
} // namespace MOX
