/*
 * Checks the services between the application's signals and the game: pausing, focus and quit
 * events, watched keys, screen turns and the shared state of ads. The tests drive the runtime, the
 * screen and the keys directly and then compare what the subscribers heard. Several services
 * depend on who subscribes and when: the event agent is made by the first subscription, and the
 * key listener runs only while it has both a key and a handler.
 */
#include "engine/core/clock.h"
#include "engine/core/screen.h"
#include "engine/runtime/runtime.h"
#include "engine/sound/sound_listener.h"
#include "engine/storage/settings_store.h"
#include "framework/core/ads_interop.h"
#include "framework/core/application_events.h"
#include "framework/core/key_listener.h"
#include "framework/core/pause_manager.h"
#include "framework/scenes/scene_loader_base.h"
#include "support/game_test.h"

namespace MOX {
namespace {

class Pausing : public GameTest {
protected:
    Pausing() {
        // The hook is called by hand, so that the pause manager listens to the runtime before a
        // test changes it.
        PauseManager::StaticAwake();
        PauseManager::OnPause() += {this, [this](bool paused) { changes.push_back(paused); }};
    }

    std::vector<bool> changes;
};

TEST_F(Pausing, FollowsTheApplicationExceptUnderAnAd) {
    Clock::SetScale(2);
    Runtime::SetPaused(true);
    EXPECT_EQ(Clock::Scale(), 0);
    EXPECT_TRUE(SoundListener::IsPaused());
    Runtime::SetPaused(false);
    // Resuming sets the scale to 1; the 2 from before the pause is not restored.
    EXPECT_EQ(Clock::Scale(), 1);
    EXPECT_FALSE(SoundListener::IsPaused());

    AdsInterop::isFullscreenAdVisible(true);
    // With a full-screen ad showing, this pause is not passed on, so `changes` keeps just the
    // first pause and resume.
    Runtime::SetPaused(true);
    EXPECT_EQ(changes, (std::vector{true, false}));
}

// `changes` gets one entry for the two equal calls. The application's own pause and resume inside
// the game's pause add none, the toggle adds false, and the last application pause adds true.
TEST_F(Pausing, TheGamesOwnPauseHolds) {
    PauseManager::SetPause(true);
    PauseManager::SetPause(true);
    Runtime::SetPaused(true);
    Runtime::SetPaused(false);
    // Something else sets the scale during the pause; within two frames it must be 0 again.
    Clock::SetScale(1);
    Frames(2);
    EXPECT_EQ(Clock::Scale(), 0);

    PauseManager::TogglePause();
    // Five frames show that the hold has really ended and no longer pulls the scale back to 0.
    Frames(5);
    EXPECT_EQ(Clock::Scale(), 1);
    Runtime::SetPaused(true);
    EXPECT_EQ(changes, (std::vector{true, false, true}));
}

using ApplicationSignals = GameTest;

TEST_F(ApplicationSignals, OnlySubscribingMakesTheAgent) {
    std::string heard;
    const Handler<bool> focus = [&](bool focused) { heard += focused ? '+' : '-'; };
    // Removing a handler that was never added must not create the agent as a side effect.
    ApplicationEventAgent::OnFocus() -= focus;
    EXPECT_FALSE(ApplicationEventAgent::Instance());

    ApplicationEventAgent::OnFocus() += focus;
    ApplicationEventAgent::OnQuit() += [&] { heard += 'q'; };
    Runtime::SetFocused(false);
    ApplicationEventAgent::OnFocus() -= focus;
    Runtime::SetFocused(true);
    Runtime::Quit();
    // There is no '+' because the focus handler was removed before focus came back.
    EXPECT_EQ(heard, "-q");
}

TEST_F(ApplicationSignals, WatchedKeysReachEveryHandler) {
    std::vector<Key> heard;
    // The two handlers do the same but are separate subscriptions, so one press can be noted
    // twice.
    const Handler<Key> first = [&](Key key) { heard.push_back(key); }, second = [&](Key key) { heard.push_back(key); };
    KeyListener::OnKeyPressed() += first;
    PressKey(Key::Enter);
    PressKey(Key::Escape);
    KeyListener::AddKey(Key::Enter, second);
    PressKey(Key::Enter);
    // Escape is watched from the start and Enter is not, so the first two presses give one entry.
    // AddKey then brings in both the key and the second handler, and the last Enter reaches both.
    EXPECT_EQ(heard, (std::vector{Key::Escape, Key::Enter, Key::Enter}));

    // With no key left the listener switches itself off although its handlers remain. Later it
    // goes off for the other reason: the key Up remains but the last handler is gone.
    KeyListener::RemoveKey(Key::Enter);
    KeyListener::RemoveKey(Key::Escape);
    EXPECT_FALSE(KeyListener::Instance()->IsEnabled());
    KeyListener::AddKey(Key::Up);
    KeyListener::OnKeyPressed() -= first;
    EXPECT_TRUE(KeyListener::Instance()->IsEnabled());
    KeyListener::OnKeyPressed() -= second;
    EXPECT_FALSE(KeyListener::Instance()->IsEnabled());
}

TEST_F(ApplicationSignals, KeysAreSilentWhileScenesSwitch) {
    int presses = 0;
    KeyListener::OnKeyPressed() += [&](Key) { ++presses; };
    AddDocument("scene", "Elsewhere", "{}");
    SceneManagement::SceneLoaderBase::SwitchToScene("Elsewhere");
    PressKey(Key::Escape);
    EXPECT_EQ(presses, 0);
    // Gives the scene switch time to finish, after which keys are reported again.
    RunFor(5);
    PressKey(Key::Escape);
    EXPECT_EQ(presses, 1);
}

TEST_F(ApplicationSignals, FlipsAreReportedOnlyWhereTheScreenMayTurn) {
    int ignored = 0, flips = 0;
    // Subscribed while the screen may not turn, this handler is dropped for good: allowing
    // portrait afterwards does not revive it. The order of these three lines is the point of the
    // test.
    OrientationMonitor::OnOrientationChanged() += [&] { ++ignored; };
    Screen::autoRotation.portrait = true;
    OrientationMonitor::OnOrientationChanged() += [&] { ++flips; };
    Frames(2);
    Screen::Resize(720, 1280);
    Frames(2);
    EXPECT_FALSE(OrientationMonitor::IsLandscape());
    EXPECT_EQ(flips, 1);
    EXPECT_EQ(ignored, 0);
}

using SharedAdState = GameTest;
using enum AdTypeFlags;

TEST_F(SharedAdState, TheAdsLayerNarrowsTheFirstChoice) {
    std::vector<AdTypeFlags> changes;
    AdsInterop::OnEnabledAdsChanged() += [&](AdTypeFlags types) { changes.push_back(types); };
    EXPECT_EQ(AdsInterop::enabledAds(), Everything);
    EXPECT_FALSE(SettingsStore::Has("typesadsavailable"));

    // With nothing stored yet the answer is still Everything, but the first choice is saved for
    // later: Small | Interstitial is 3.
    EXPECT_EQ(AdsInterop::InitAndGetAd(Small | Interstitial, Small), Everything);
    EXPECT_EQ(SettingsStore::GetInt("typesadsavailable"), 3);
    EXPECT_TRUE(AdsInterop::AllowAdditionalAd());
    PlayOn(device::Platform::Linux);
    EXPECT_FALSE(AdsInterop::AllowAdditionalAd());

    AdsInterop::enabledAds(Rewarded);
    AdsInterop::enabledAds(None);
    EXPECT_EQ(SettingsStore::GetInt("typesadsavailable", -1), 0);
    // The two writes above announce one change between them. Rewarded and None share no flag with
    // the first choice, so only the minimum, Small, stays enabled, while the stored value drops to
    // 0.
    EXPECT_EQ(changes, (std::vector{Small | Interstitial, Small}));
}

TEST_F(SharedAdState, AStoredZeroLeavesTheMinimum) {
    // A stored zero is a real choice, unlike a missing entry: it leaves only the minimum instead
    // of Everything.
    SettingsStore::SetInt("typesadsavailable", 0);
    EXPECT_EQ(AdsInterop::InitAndGetAd(Everything, Small), Small);
    EXPECT_FALSE(AdsInterop::AllowAdditionalAd());
}

TEST_F(SharedAdState, MutingTellsOfChangesAndTheFullScreenFlagOfEveryWrite) {
    std::string heard;
    AdsInterop::OnMuteSoundsChanged() += [&](bool) { heard += 'm'; };
    // The handler reads the flag itself, so a '?' would show that it was called before the new
    // value was set.
    AdsInterop::OnFullscreenAdVisibilityChanged() +=
        [&](bool) { heard += AdsInterop::isFullscreenAdVisible() ? 'f' : '?'; };
    for (int i = 0; i < 2; ++i) {
        AdsInterop::muteSounds(true);
        AdsInterop::isFullscreenAdVisible(true);
    }
    // The second round repeats the same values: muting stays silent, the full-screen flag is told
    // again.
    EXPECT_EQ(heard, "mff");
}

} // namespace
} // namespace MOX
