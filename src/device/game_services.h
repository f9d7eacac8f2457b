#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>

namespace device {

/// The platform's game services: the local player's sign-in, leaderboards and achievements. Here a stand-in signs
/// the player in and keeps what is reported in memory; its answers come at once, on the caller's thread, which is the
/// main thread.
class GameServices {
public:
    using Completion = std::function<void(bool)>;

    /// Whether the platform has a local player at all.
    static bool HasLocalPlayer();
    static bool IsSignedIn();
    static void SignIn(const Completion& done);
    static void ReportScore(std::int64_t score, const std::string& board, const Completion& done);
    /// An incremental achievement adds the steps; another one takes the value as its progress.
    static void ReportProgress(const std::string& achievement, std::int64_t value, bool incremental,
                               const Completion& done);
    static void ShowAchievements();
    static void ShowLeaderboards();

    // The stand-in.

    struct Kept {
        std::map<std::string, std::int64_t> scores, progress;
        int achievementScreens = 0, leaderboardScreens = 0;
    };
    static const Kept& Reported();
    /// No local player, a sign-in that is refused, or reports that fail.
    static void PlayNoPlayer(bool absent);
    static void PlayRefusedSignIn(bool refused);
    static void PlayFailingReports(bool failing);
    /// Forgets everything, the sign-in included.
    static void Reset();
};

} // namespace device
