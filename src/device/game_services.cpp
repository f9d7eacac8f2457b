/*
 * Plays the game services in memory, with one lasting Service that holds both the reports and the
 * switches that make calls fail. Reports count only while a player is signed in and reports are
 * not set to fail. Each request changes the state first and then calls its completion before
 * returning, so the completion already sees the result.
 */
#include "device/game_services.h"

#include <algorithm>

#include "engine/core/lasting.h"

namespace device {
namespace {

struct Service {
    GameServices::Kept kept;
    bool signedIn = false, noPlayer = false, refused = false, failing = false;
};

Service& State() { return engine::Lasting<Service>(); }

void Done(const GameServices::Completion& done, bool success) {
    if (done) done(success);
}

} // namespace

bool GameServices::HasLocalPlayer() { return !State().noPlayer; }
// The absent player hides the sign-in without clearing it, so it shows again once the player is
// back.
bool GameServices::IsSignedIn() { return HasLocalPlayer() && State().signedIn; }

void GameServices::SignIn(const Completion& done) {
    Service& service = State();
    if (!service.noPlayer && !service.refused) service.signedIn = true;
    // Answers with the state, not with this attempt: a refusal after an earlier sign-in still
    // reports true.
    Done(done, IsSignedIn());
}

void GameServices::ReportScore(std::int64_t score, const std::string& board, const Completion& done) {
    Service& service = State();
    const bool accepted = IsSignedIn() && !service.failing;
    // The latest score stands, even when it is lower than the one before.
    if (accepted) service.kept.scores[board] = score;
    Done(done, accepted);
}

void GameServices::ReportProgress(const std::string& achievement, std::int64_t value, bool incremental,
                                  const Completion& done) {
    Service& service = State();
    const bool accepted = IsSignedIn() && !service.failing;
    if (accepted) {
        std::int64_t& progress = service.kept.progress[achievement];
        // A new achievement starts at 0. Reports of 3 and then 2 give 5 when incremental, and 3
        // otherwise, as that progress never falls.
        progress = incremental ? progress + value : std::max(progress, value);
    }
    Done(done, accepted);
}

void GameServices::ShowAchievements() { ++State().kept.achievementScreens; }
void GameServices::ShowLeaderboards() { ++State().kept.leaderboardScreens; }

const GameServices::Kept& GameServices::Reported() { return State().kept; }
void GameServices::PlayNoPlayer(bool absent) { State().noPlayer = absent; }
void GameServices::PlayRefusedSignIn(bool refused) { State().refused = refused; }
void GameServices::PlayFailingReports(bool failing) { State().failing = failing; }
void GameServices::Reset() { State() = {}; }

} // namespace device
