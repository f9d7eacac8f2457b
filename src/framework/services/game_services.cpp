/*
 * Keeps achievements and leaderboards by id, signs the player in, and sends progress and scores to
 * the device's game services. `Init` loads both maps from the settings store and then starts the
 * sign-in; a report for an id it did not register is logged and dropped. Reports are saved locally
 * first and go out only while the player is signed in. Progress handed over waits in
 * `cached_progress` until `ProgressReported` settles it and raises the event.
 */
#include "framework/services/game_services.h"

#include <charconv>

#include "device/game_services.h"
#include "engine/core/lasting.h"
#include "engine/core/log.h"
#include "engine/storage/settings_store.h"
#include "framework/core/next_frame_call.h"

namespace MOX::GameServices {

using device::GameServices;
using namespace Common;

namespace {

struct Registered {
    std::map<std::string, Achievement> achievements;
    std::map<std::string, Leaderboard> leaderboards;
};

// The two reporting events share one signature, and `Lasting` is asked by type, so each needs its
// own type to be a separate event.
struct Reported : Event<bool, std::string_view> {};
struct ScoreReported : Reported {};
struct ProgressAnswered : Reported {};
struct Authenticated : Event<bool> {};

void Info(bool on, std::string_view prefix, std::string_view line) {
    if (on) Log::Info(fmt::format("{}{}", prefix, line));
}

constexpr std::string_view kAchievements = "GameServices.AchievementsManager :: ";
constexpr std::string_view kAuth = "GameServices.AuthManager :: ";

void ManagerInfo(std::string_view line) { Info(AchievementsManager::debug_mode, kAchievements, line); }
void ManagerError(std::string_view line) { Log::Error(fmt::format("{}{}", kAchievements, line)); }

// Takes the text only as a whole decimal number: "12" gives 12, while "", "12a", " 12" and a
// number too large for 64 bits give nothing.
std::optional<std::int64_t> Parse(std::string_view text) {
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

} // namespace

namespace Common {

// The key is built from the `identifier` member, so that must stay declared before `progress`.
// `cached_progress` starts at 0: stored steps that were still waiting for an answer come back as
// progress to hand over again.
Achievement::Achievement(std::string id, bool incremental)
    : identifier(std::move(id)), is_incremental(incremental),
      progress(Parse(SettingsStore::GetText(fmt::format("{}{}", kKeyPrefix, identifier))).value_or(0)) {}

void Achievement::SaveProgress(std::int64_t steps) {
    progress = is_incremental ? progress + steps : steps;
    Store();
}

// Moves the amount without storing it. For an incremental achievement the stored sum does not
// change: 5 open and 0 waiting become 0 and 5.
void Achievement::ProgressReported(std::int64_t reported_value) {
    cached_progress += reported_value;
    progress -= reported_value;
}

void Achievement::ResetProgress(std::int64_t reported_value, bool success) {
    // An answer for more than is waiting changes nothing, as when `Init` has rebuilt the object
    // meanwhile and `cached_progress` is 0.
    if (cached_progress < reported_value) return;
    cached_progress -= reported_value;
    // With 5 incremental steps handed over and 2 saved since, a failure gives 7 to hand over and a
    // success leaves 2.
    if (!success) {
        // Steps add up again; a plain value comes back unless a newer one waits.
        if (is_incremental)
            progress += reported_value;
        else if (progress <= 0)
            progress = reported_value;
    }
    Store();
}

void Achievement::Store() const {
    // Until the service confirms them, handed-over steps stay stored; a plain value stays until it is answered.
    const std::int64_t kept = is_incremental ? progress + cached_progress : progress;
    SettingsStore::SetText(fmt::format("{}{}", kKeyPrefix, identifier), std::to_string(kept));
    NextFrameCall::SavePrefs();
}

Leaderboard::Leaderboard(std::string id, bool more) : identifier(std::move(id)), more_is_better(more) {
    if (const auto stored = Parse(SettingsStore::GetText(fmt::format("{}{}", kKeyPrefix, identifier)))) {
        value = *stored;
        is_set = true;
    }
}

bool Leaderboard::SaveScore(std::int64_t score) {
    // The first score is taken whatever it is, and an equal one is no improvement. Where less is
    // better and 50 is kept, 40 replaces it but 50 and 60 do not.
    const bool better = !is_set || (more_is_better ? score > value : score < value);
    if (!better) return false;
    value = score;
    is_set = true;
    SettingsStore::SetText(fmt::format("{}{}", kKeyPrefix, identifier), ToString());
    NextFrameCall::SavePrefs();
    return true;
}

bool Leaderboard::TryGetValue(std::int64_t& out) const {
    out = is_set ? value : -1;
    return is_set;
}

std::string Leaderboard::ToString() const { return is_set ? std::to_string(value) : std::string(); }

} // namespace Common

// Sign-in

void AuthManager::Activate() {
    if (GetAuthenticateOnStart()) authenticate_on_start = true;
    if (authenticate_on_start) Authenticate();
}

void AuthManager::Authenticate() {
    Info(debug_mode, kAuth, "Authenticate");
    // Without a local player `OnAuthenticated` is not raised, so a caller cannot count on an event
    // for each attempt.
    if (!GameServices::HasLocalPlayer()) return;
    // The callback's own answer is passed over for the service's current state. A failed attempt
    // leaves the stored flag as it was, so it does not end the automatic sign-in.
    GameServices::SignIn([](bool) {
        const bool signedIn = IsAuthenticated();
        Info(debug_mode, kAuth, fmt::format("Authentication result = {}", signedIn ? "True" : "False"));
        if (signedIn) SetAuthenticateOnStart(true);
        OnAuthenticated()(signedIn);
    });
}

bool AuthManager::IsAuthenticated() { return GameServices::HasLocalPlayer() && GameServices::IsSignedIn(); }

void AuthManager::SetAuthenticateOnStart(bool param) {
    authenticate_on_start = param;
    SettingsStore::SetInt(kAuthenticateKey, param ? 1 : 0);
    NextFrameCall::SavePrefs();
}

bool AuthManager::GetAuthenticateOnStart() { return SettingsStore::GetInt(kAuthenticateKey, 0) == 1; }

Event<bool>& AuthManager::OnAuthenticated() { return Lasting<Authenticated>(); }

// Achievements and leaderboards

std::map<std::string, Achievement>& AchievementsManager::achievements() { return Lasting<Registered>().achievements; }
std::map<std::string, Leaderboard>& AchievementsManager::leaderboards() { return Lasting<Registered>().leaderboards; }
Event<bool, std::string_view>& AchievementsManager::OnScoreReported() { return Lasting<ScoreReported>(); }
Event<bool, std::string_view>& AchievementsManager::OnProgressReported() { return Lasting<ProgressAnswered>(); }

void AchievementsManager::Init(const std::vector<AchievementProperty>& achievements_prop,
                               const std::vector<LeaderboardProperty>& leaderboard_prop) {
    ManagerInfo("Init");
    achievements().clear();
    if (achievements_prop.empty()) ManagerInfo("Init is called without achievements");
    for (const AchievementProperty& property : achievements_prop)
        achievements().insert_or_assign(property.id, Achievement(property.id, property.is_incremental));
    leaderboards().clear();
    if (leaderboard_prop.empty()) ManagerInfo("Init is called without leader boards");
    for (const LeaderboardProperty& property : leaderboard_prop)
        leaderboards().insert_or_assign(property.id, Leaderboard(property.id, property.more_is_better));
    // Comes last, so that listeners to the sign-in find both maps filled.
    AuthManager::Activate();
}

void AchievementsManager::ShowAchievementsUI() {
    ManagerInfo("ShowAchievementsUI");
    GameServices::ShowAchievements();
}

void AchievementsManager::ShowLeaderboardUI() {
    ManagerInfo("ShowLeaderboardUI");
    GameServices::ShowLeaderboards();
}

void AchievementsManager::ReportScore(std::int64_t progress, const std::string& leaderboard_id) {
    const auto found = leaderboards().find(leaderboard_id);
    if (found == leaderboards().end()) {
        ManagerInfo(fmt::format("GetSavedScores: no scores available [{}]", leaderboard_id));
        ManagerError(fmt::format("ReportScore failed, leader board was not initialized [{}]", leaderboard_id));
        return;
    }
    Leaderboard& board = found->second;
    board.SaveScore(progress);
    if (!board.is_set) {
        ManagerError(fmt::format("ReportScore failed, SaveScore didn't work as it should [{}]", leaderboard_id));
        return;
    }
    if (!AuthManager::IsAuthenticated()) {
        ManagerInfo("ReportScore: not authenticated, score stored locally");
        return;
    }
    // Sends the best score, not the one passed in: with 100 kept and 80 passed where more is
    // better, 100 goes out. A best score stored while signed out is thus sent with the next
    // report.
    GameServices::ReportScore(board.value, leaderboard_id,
                              [leaderboard_id](bool answer) { OnScoreReported()(answer, leaderboard_id); });
}

void AchievementsManager::ReportProgress(const std::string& achievement_id, std::int64_t steps) {
    const auto found = achievements().find(achievement_id);
    if (found == achievements().end()) {
        ManagerError(fmt::format("ReportProgress failed, achievement was not initialized [{}]", achievement_id));
        return;
    }
    Achievement& achievement = found->second;
    achievement.SaveProgress(steps);
    // All open progress goes out, not just the new steps: 3 kept while signed out and 2 added now
    // hand over 5.
    const std::int64_t handed = achievement.GetProgress();
    if (handed <= 0) return;
    if (!AuthManager::IsAuthenticated()) {
        ManagerInfo("ReportProgress: not authenticated, progress stored locally");
        return;
    }
    // Must precede the call: an answer that came during it would find too little in
    // `cached_progress`, and `ResetProgress` would ignore it.
    achievement.ProgressReported(handed);
    GameServices::ReportProgress(
        achievement_id, handed, achievement.is_incremental,
        [achievement_id, handed](bool answer) { ProgressReported(answer, achievement_id, handed); });
}

// The achievement is looked up again by id, since `Init` may have cleared the map while the report
// was out. Listeners are called once the progress is settled; an unknown id raises no event.
void AchievementsManager::ProgressReported(bool result, const std::string& achievement_id, std::int64_t value) {
    const auto found = achievements().find(achievement_id);
    if (found == achievements().end()) {
        ManagerError(fmt::format("ProgressReported: Something went wrong, no achievement found [{}]", achievement_id));
        return;
    }
    found->second.ResetProgress(value, result);
    OnProgressReported()(result, achievement_id);
}

} // namespace MOX::GameServices
