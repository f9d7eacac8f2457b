/*
 * Drives sign-in, leaderboards and achievements against a simulated game service and checks three
 * places: the settings store, what the service received, and the events that handlers heard. Init
 * declares the known ids, and reports for them are merged with what is waiting, stored, and sent
 * once the player is signed in. The managers are static, so a second Init plays a new run of the
 * game. For the same reason a handler that captures a test's locals is removed before those locals
 * go away.
 */
#include "framework/services/game_services.h"

#include "device/game_services.h"
#include "engine/storage/settings_store.h"
#include "support/game_test.h"

namespace {

using device::GameServices;
using namespace MOX::GameServices;
using namespace MOX::GameServices::Common;

class GameServicesTest : public GameTest {
protected:
    static void SignIn() {
        AuthManager::Authenticate();
        // A failed ASSERT leaves just this helper, not the test that called it; the test goes on
        // and its later checks fail too.
        ASSERT_TRUE(AuthManager::IsAuthenticated());
    }
    static std::string Stored(std::string_view prefix, std::string_view id) {
        // The fallback "none" tells a missing key from a stored "0".
        return SettingsStore::GetText(fmt::format("{}{}", prefix, id), "none");
    }
    static std::int64_t Sent(const std::map<std::string, std::int64_t>& kept, const std::string& id) {
        const auto found = kept.find(id);
        // A result of -1 means that the service never got the id; no case below expects -1 as a
        // real value.
        return found == kept.end() ? -1 : found->second;
    }
};

TEST_F(GameServicesTest, ABoardKeepsItsBetterScoreStoresItAndReportsIt) {
    struct Case {
        std::string stored;
        bool more_is_better;
        std::int64_t reported, kept;
    };
    // With more_is_better the larger of the stored and reported scores is kept: 100 against 90
    // stays 100. Without it the smaller wins, giving 90. The text "12x" is not a number and counts
    // as no score, so 7 is kept although 12 would have beaten it.
    const Case cases[] = {
        {"100", true, 90, 100}, {"100", false, 90, 90}, {"100", true, 100, 100},
        {"", true, 7, 7},       {"12x", true, 7, 7},    {"", false, -3, -3},
    };
    SignIn();
    for (std::size_t index = 0; index < std::size(cases); ++index) {
        const Case& c = cases[index];
        // Each case has a board of its own, so neither stored keys nor sent scores carry over to
        // the next one.
        const std::string id = "board" + std::to_string(index);
        // The score is stored before Init, as an earlier run would have left it; an empty text
        // leaves the key missing.
        if (!c.stored.empty()) SettingsStore::SetText(std::string(Leaderboard::kKeyPrefix) + id, c.stored);
        AchievementsManager::Init({}, {{id, c.more_is_better}});
        std::vector<std::string> answers;
        const Handler<bool, std::string_view> hear = [&](bool ok, std::string_view board) {
            answers.push_back(fmt::format("{} {}", ok, board));
        };
        AchievementsManager::OnScoreReported() += hear;
        AchievementsManager::ReportScore(c.reported, id);
        // The handler refers to this round's answers, so it must be gone before the round ends.
        AchievementsManager::OnScoreReported() -= hear;
        EXPECT_EQ(Stored(Leaderboard::kKeyPrefix, id), std::to_string(c.kept)) << id;
        // The service gets the kept score, not the reported one: the first case reports 90 and
        // sends 100.
        EXPECT_EQ(Sent(GameServices::Reported().scores, id), c.kept) << id;
        EXPECT_EQ(answers, std::vector<std::string>{"true " + id}) << id;
    }
}

TEST_F(GameServicesTest, WithoutSignInScoresAndProgressWaitAndAreSentLater) {
    AchievementsManager::debug_mode = true;
    // The flag of an achievement decides how reports combine: "steps" adds them up, so 2 and 3
    // make 5, while "level" takes the reported value, so 4 followed by 6 is 6 and not 10.
    AchievementsManager::Init({{"steps", true}, {"level", false}}, {{"best", true}});
    EXPECT_FALSE(AuthManager::IsAuthenticated());
    AchievementsManager::ReportScore(50, "best");
    AchievementsManager::ReportProgress("steps", 2);
    AchievementsManager::ReportProgress("steps", 3);
    AchievementsManager::ReportProgress("level", 4);
    EXPECT_TRUE(Logged("GameServices.AchievementsManager :: ReportScore: not authenticated, score stored locally"));
    EXPECT_TRUE(Logged("ReportProgress: not authenticated, progress stored locally"));
    EXPECT_TRUE(GameServices::Reported().scores.empty() && GameServices::Reported().progress.empty());
    EXPECT_EQ(Stored(Achievement::kKeyPrefix, "steps"), "5");

    // A new run reads the waiting progress back.
    AchievementsManager::Init({{"steps", true}, {"level", false}}, {{"best", true}});
    EXPECT_EQ(AchievementsManager::achievements().at("steps").GetProgress(), 5);
    EXPECT_EQ(AchievementsManager::achievements().at("level").GetProgress(), 4);
    SignIn();
    // The waiting 50 beats this 40, so 50 is what goes out. The steps go out as the waiting 5 plus
    // 1.
    AchievementsManager::ReportScore(40, "best");
    AchievementsManager::ReportProgress("steps", 1);
    AchievementsManager::ReportProgress("level", 6);
    EXPECT_EQ(Sent(GameServices::Reported().scores, "best"), 50);
    EXPECT_EQ(Sent(GameServices::Reported().progress, "steps"), 6);
    EXPECT_EQ(Sent(GameServices::Reported().progress, "level"), 6);
    // Once the service has accepted the progress, the stored amount returns to zero; otherwise the
    // next run would send the same steps again.
    EXPECT_EQ(Stored(Achievement::kKeyPrefix, "steps"), "0");
    EXPECT_EQ(Stored(Achievement::kKeyPrefix, "level"), "0");
}

TEST_F(GameServicesTest, ProgressThatTheServiceRefusesComesBackAndIsStored) {
    AchievementsManager::Init({{"steps", true}, {"level", false}}, {});
    SignIn();
    // The player is signed in, so the reports do go out; it is the service's answer that fails.
    GameServices::PlayFailingReports(true);
    std::vector<std::string> answers;
    const Handler<bool, std::string_view> hear = [&](bool ok, std::string_view id) {
        answers.push_back(fmt::format("{} {}", ok, id));
    };
    AchievementsManager::OnProgressReported() += hear;
    AchievementsManager::ReportProgress("steps", 2);
    AchievementsManager::ReportProgress("steps", 3);
    AchievementsManager::ReportProgress("level", 7);
    EXPECT_EQ(answers, (std::vector<std::string>{"false steps", "false steps", "false level"}));
    const Achievement& steps = AchievementsManager::achievements().at("steps");
    // The 2 came back after the first refusal and was joined by the 3. Nothing stays behind as
    // cached, so no step is lost or counted twice.
    EXPECT_EQ(steps.GetProgress(), 5);
    EXPECT_EQ(steps.GetCachedProgress(), 0);
    EXPECT_EQ(Stored(Achievement::kKeyPrefix, "steps"), "5");
    EXPECT_EQ(Stored(Achievement::kKeyPrefix, "level"), "7");

    GameServices::PlayFailingReports(false);
    // A report of 0 adds nothing but still sends what was waiting, here the 5 steps.
    AchievementsManager::ReportProgress("steps", 0);
    EXPECT_EQ(Sent(GameServices::Reported().progress, "steps"), 5);
    EXPECT_EQ(answers.back(), "true steps");
    AchievementsManager::OnProgressReported() -= hear;
}

TEST_F(GameServicesTest, UnknownIdsAreErrorLinesAndChangeNothing) {
    AchievementsManager::Init({}, {});
    SignIn();
    AchievementsManager::ReportScore(5, "nowhere");
    EXPECT_TRUE(TakeError("ReportScore failed, leader board was not initialized [nowhere]"));
    AchievementsManager::ReportProgress("nothing", 5);
    EXPECT_TRUE(TakeError("ReportProgress failed, achievement was not initialized [nothing]"));
    // This plays the service's answer to a report, arriving for an id that Init did not declare.
    AchievementsManager::ProgressReported(true, "nothing", 5);
    EXPECT_TRUE(TakeError("ProgressReported: Something went wrong, no achievement found [nothing]"));
    // The unknown id is turned away before anything is written, so no key appears for it.
    EXPECT_FALSE(SettingsStore::Has(std::string(Leaderboard::kKeyPrefix) + "nowhere"));
    EXPECT_TRUE(GameServices::Reported().scores.empty() && GameServices::Reported().progress.empty());
}

TEST_F(GameServicesTest, ASuccessfulSignInSignsTheNextRunInByItself) {
    std::vector<bool> results;
    const Handler<bool> hear = [&](bool ok) { results.push_back(ok); };
    AuthManager::OnAuthenticated() += hear;

    // Without the stored flag, Init leaves the player signed out.
    AchievementsManager::Init({}, {});
    EXPECT_FALSE(AuthManager::IsAuthenticated());
    // A refusal is announced to the handlers as false and must not switch on the sign-in at start.
    GameServices::PlayRefusedSignIn(true);
    AuthManager::Authenticate();
    EXPECT_FALSE(AuthManager::GetAuthenticateOnStart());
    GameServices::PlayRefusedSignIn(false);
    AuthManager::Authenticate();
    EXPECT_EQ(results, (std::vector<bool>{false, true}));
    EXPECT_EQ(SettingsStore::GetInt(AuthManager::kAuthenticateKey), 1);

    // The next run: the stored flag signs the player in at start.
    GameServices::Reset();
    // The flag in memory is cleared as well, so that the sign-in below can come from the stored
    // key alone.
    AuthManager::authenticate_on_start = false;
    AchievementsManager::Init({}, {});
    EXPECT_TRUE(AuthManager::IsAuthenticated());
    EXPECT_EQ(results.size(), 3U);

    GameServices::Reset();
    // A sign-in that ends without a player announces nothing: the count stays at 3 and the player
    // stays signed out.
    GameServices::PlayNoPlayer(true);
    AuthManager::Authenticate();
    EXPECT_FALSE(AuthManager::IsAuthenticated());
    EXPECT_EQ(results.size(), 3U);
    AuthManager::OnAuthenticated() -= hear;
}

} // namespace
