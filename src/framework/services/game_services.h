#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "framework/core/mox.h"

/// The player's sign-in to the platform's game services, with achievements and leaderboards. What is not yet
/// confirmed by the service is kept in the settings store, so that nothing is lost between runs.
namespace MOX::GameServices {

namespace Common {

struct AchievementProperty {
    std::string id;
    bool is_incremental = false;
};

struct LeaderboardProperty {
    std::string id;
    bool more_is_better = false;
};

/// One achievement's progress: what is yet to be handed to the service, and what waits for its answer.
class Achievement {
public:
    static constexpr std::string_view kKeyPrefix = "MOX_Achievements_";

    Achievement(std::string identifier, bool is_incremental);

    /// A plain achievement takes the value; an incremental one adds the steps. Stores the result.
    void SaveProgress(std::int64_t progress);
    /// Hands that much of the progress over: it then waits for the service's answer.
    void ProgressReported(std::int64_t reported_value);
    /// The service's answer to a report of `reported_value`. On failure the progress comes back.
    void ResetProgress(std::int64_t reported_value, bool success);
    std::int64_t GetProgress() const { return progress; }
    std::int64_t GetCachedProgress() const { return cached_progress; }

    std::string identifier;
    bool is_incremental;

private:
    void Store() const;

    std::int64_t progress = 0;
    std::int64_t cached_progress = 0;
};

/// A leaderboard's best score, as known here.
class Leaderboard {
public:
    static constexpr std::string_view kKeyPrefix = "MOX_Leaderboards_";

    /// Loads the stored score.
    Leaderboard(std::string identifier, bool more_is_better);

    /// Keeps the better score, and stores it. Answers whether it changed.
    bool SaveScore(std::int64_t score);
    /// The best score, or -1 when none is known.
    bool TryGetValue(std::int64_t& out) const;
    /// The decimal score, or empty when none is known.
    std::string ToString() const;

    bool is_set = false;
    std::string identifier;
    bool more_is_better;
    std::int64_t value = 0;
};

} // namespace Common

class AuthManager {
public:
    static void Activate();
    static void Authenticate();
    static bool IsAuthenticated();
    /// Does nothing: the platform keeps the player signed in.
    static void SignOut() {}
    static void SetAuthenticateOnStart(bool param);
    static bool GetAuthenticateOnStart();
    static Event<bool>& OnAuthenticated();

    /// Off at the start of a run, until `Activate` finds the stored flag.
    static inline bool authenticate_on_start = false;
    static inline bool debug_mode = false;
    static constexpr std::string_view kAuthenticateKey = "AUTHENTICATE_GPGS_AUTOMATICALLY";
};

class AchievementsManager {
public:
    static void Init(const std::vector<Common::AchievementProperty>& achievements_prop,
                     const std::vector<Common::LeaderboardProperty>& leaderboard_prop);
    static void ShowAchievementsUI();
    static void ShowLeaderboardUI();
    static void ReportScore(std::int64_t progress, const std::string& leaderboard_id);
    static void ReportProgress(const std::string& achievement_id, std::int64_t steps);
    /// The service's answer to a progress report of `value`.
    static void ProgressReported(bool result, const std::string& achievement_id, std::int64_t value);

    static Event<bool, std::string_view>& OnScoreReported();
    static Event<bool, std::string_view>& OnProgressReported();

    static std::map<std::string, Common::Achievement>& achievements();
    static std::map<std::string, Common::Leaderboard>& leaderboards();

    static inline bool debug_mode = false;
};

} // namespace MOX::GameServices
