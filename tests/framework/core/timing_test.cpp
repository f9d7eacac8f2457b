/*
 * Runs engine frames in simulated time and checks when queued, delayed, repeated and completion
 * actions are run. The tests give out actions that each append a letter to one shared string, then
 * let a stretch of time pass and compare the letters heard in it, so a single comparison covers
 * order, count and moment. Errors that the handlers log instead of throwing are collected
 * afterwards with TakeError. The last two tests use the same clock for components that act after a
 * delay or on a change of the network.
 */
#include <atomic>
#include <thread>

#include "engine/core/files.h"
#include "engine/input/event_system.h"
#include "engine/net/network.h"
#include "engine/scene/stage.h"
#include "engine/storage/settings_store.h"
#include "framework/core/coroutine_handler.h"
#include "framework/core/delayed_call_handler.h"
#include "framework/core/next_frame_call.h"
#include "framework/core/small_components.h"
#include "support/game_test.h"

namespace MOX {
namespace {

class Timing : public GameTest {
protected:
    // The action is tied to the fixture as its owner and appends to the shared string, so the
    // order of letters is the order of the runs.
    Action Noting(char letter) {
        return {this, [=, this] { heard += letter; }};
    }
    /// The letters of the next stretch of time.
    std::string Within(double seconds) {
        RunFor(seconds);
        // Reading also empties the string, so each call reports only what ran since the last one.
        return std::exchange(heard, "");
    }

    std::string heard;
};

TEST_F(Timing, QueuedActionsRunInOrderInTheNextFrame) {
    NextFrameCall::Add(Noting('a'));
    // This action queues c and then throws. The throw must not keep b from running in the same
    // frame, and c has to wait for the frame after, which gives "ab" and then "c".
    NextFrameCall::Add([&] {
        NextFrameCall::Add(Noting('c'));
        throw std::runtime_error("broken");
    });
    NextFrameCall::Add(Noting('b'));
    NextFrameCall::Add({});
    EXPECT_TRUE(TakeError("NextFrameCall Please remove call to empty Action"));
    EXPECT_EQ(Within(kFrame), "ab");
    EXPECT_TRUE(TakeError("NextFrameCall runtime_error - broken"));
    EXPECT_EQ(Within(kFrame), "c");
}

TEST_F(Timing, AnActionQueuedEarlyInAFrameStillWaitsForTheNext) {
    struct Early : Component {
        // The component starts inside the first frame, so its action joins the queue while that
        // frame is under way and must not be heard until the second.
        void WhenStarted() override { NextFrameCall::Add(action); }
        Action action;
    };
    SceneObject::Create("Early")->AddComponent<Early>()->action = Noting('a');
    EXPECT_EQ(Within(kFrame), "");
    EXPECT_EQ(Within(kFrame), "a");
}

TEST_F(Timing, EqualOneTimeCallsShareOneRun) {
    const Action a = Noting('a');
    SettingsStore::SetInt("Marker", 1);
    // Ten equal actions must give a single "a". Contains reports the action only until it has run.
    for (int i = 0; i < 10; ++i) NextFrameCall::AddOneTimeCall(a);
    NextFrameCall::SavePrefs();
    EXPECT_TRUE(NextFrameCall::Contains(a));
    EXPECT_EQ(Within(kFrame), "a");
    EXPECT_FALSE(NextFrameCall::Contains(a));
    // The file is read after the frame, when the save that SavePrefs asked for must have been
    // done.
    EXPECT_NE(ReadFile(Scratch() + "/settings.json").find("Marker"), std::string::npos);
}

TEST_F(Timing, ThreadsQueueWhileFramesRun) {
    constexpr int kThreads = 4, kEach = 2000;
    // The main thread uses the queue first, because another thread cannot create the agent that
    // runs it.
    NextFrameCall::SavePrefs();
    // Plain integers are enough here, since the queued actions that change them are expected to
    // run on the main thread.
    std::array<int, kThreads> next{};
    std::atomic<int> finished = 0;
    const auto queue = [&](int thread) {
        for (int i = 0; i < kEach; ++i) {
            // The counter moves only for the right index on the main thread. If action 5 ran
            // before action 4, the count would stop at 5 and never reach 2000.
            NextFrameCall::Add(
                [&next, thread, i] { next[thread] += NextFrameCall::IsMainThread() && next[thread] == i; });
            NextFrameCall::SavePrefs();
        }
        ++finished;
    };
    // Declared after the data that the threads use, so that the joining destructors run before
    // that data goes away.
    std::vector<std::jthread> threads;
    for (int thread = 0; thread < kThreads; ++thread) threads.emplace_back(queue, thread);
    while (finished < kThreads) Frames();
    // Actions queued after the last frame of the loop still need one more.
    Frames();
    for (const int inOrder : next) EXPECT_EQ(inOrder, kEach);
}

TEST_F(Timing, AnotherThreadCannotMakeTheAgentButLosesNothing) {
    // The messages caused by the other thread must also be written from the main thread.
    Log::Written() += [](LogLevel, std::string_view) { EXPECT_TRUE(NextFrameCall::IsMainThread()); };
    std::thread([a = Noting('a')] {
        NextFrameCall::Add(a);
        NextFrameCall::Add({});
    }).join();
    // With no agent yet, a frame passes without effect. The first call from the main thread
    // creates it, and the earlier action then runs ahead of b.
    EXPECT_EQ(Within(kFrame), "");
    EXPECT_FALSE(NextFrameCall::Instance());

    NextFrameCall::Add(Noting('b'));
    EXPECT_EQ(Within(kFrame), "ab");
    EXPECT_TRUE(TakeError("NextFrameCall logic_error"));
    EXPECT_TRUE(TakeError("empty Action"));
}

TEST_F(Timing, DelayedCallsKeepToTheirClockAndTheirHost) {
    DelayedCallHandler::DelayedCall(Noting('r'), 1);
    DelayedCallHandler::DelayedCallScaled(Noting('g'), 1);
    // None of the three x calls may be heard: this one and the next end with the scene, and the
    // third is stopped by its handle.
    DelayedCallHandler::DelayedCall(Noting('x'), 1, /*undestroyable=*/false);
    DelayedCallHandler::Invoke(this, Noting('x'), 1);
    DelayedCallHandler::StopDelayedCall(DelayedCallHandler::DelayedCall(Noting('x'), 1));
    Clock::SetScale(0);
    LoadScene("{}");
    // With the scale at 0 only the real-time call advances, so r comes after one second while g
    // keeps its full second for later.
    EXPECT_EQ(Within(0.95), "");
    EXPECT_EQ(Within(2), "r");

    Clock::SetScale(1);
    DelayedCallHandler::Invoke(this, Noting('s'), 2);
    EXPECT_EQ(Within(1), "g");
    // A delay of 0 starts no routine, hence the empty handle, and the action goes to the next
    // frame.
    EXPECT_FALSE(DelayedCallHandler::Invoke(this, Noting('n'), 0));
    EXPECT_EQ(Within(kFrame), "n");
    EXPECT_EQ(Within(1), "s");
}

TEST_F(Timing, ADelayShorterThanThisFrameGoesToTheNextFrame) {
    Frames();
    // Nine tenths of a frame is less than the current step, so no routine is started, while a
    // delay of one full frame gets one. Both are heard in the next frame, and neither at once.
    EXPECT_FALSE(DelayedCallHandler::Invoke(this, Noting('a'), float(0.9 * kFrame)));
    EXPECT_TRUE(DelayedCallHandler::Invoke(this, Noting('b'), float(kFrame)).IsRunning());
    EXPECT_EQ(heard, "");
    EXPECT_EQ(Within(kFrame), "ab");
}

TEST_F(Timing, RepetitionsSurviveFailuresAndEndWithTheirOwner) {
    EXPECT_THROW(DelayedCallHandler::InvokeRepeating(this, Noting('x'), 0), std::invalid_argument);
    EXPECT_THROW(DelayedCallHandler::Invoke(this, {}, 1), std::invalid_argument);

    const Ref<SceneObject> owner = SceneObject::Create("Owner");
    const auto fail = [&] {
        heard += 'f';
        throw std::runtime_error("broken");
    };
    const RoutineHandle owned = DelayedCallHandler::InvokeRepeating(this, {owner, fail}, 1.5f, true, true);
    DelayedCallHandler::InvokeRepeating(this, Noting('s'), 2);
    // The failing action runs at 1.5, 3 and 4.5 seconds and the other at 2 and 4, which
    // interleaves to "fsfsf". The exception is logged and the repetition goes on.
    EXPECT_EQ(Within(4.6), "fsfsf");
    EXPECT_TRUE(TakeError("CoroutineHandler runtime_error - broken"));

    DestroyImmediate(owner);
    CoroutineHandler::StopAllOnScene();
    // Four more seconds would have held two further runs of each.
    EXPECT_EQ(Within(4), "");
    EXPECT_FALSE(owned.IsRunning());
}

Routine Sleep(float seconds) { co_await Seconds(seconds); }

TEST_F(Timing, CallbacksWaitForRoutinesAndNeverComeAtOnce) {
    CoroutineExtensions::OnComplete(CoroutineHandler::Start(Sleep(1)), Noting('h'));
    CoroutineHandler::Start(Sleep(2), Noting('r'));
    // The condition is true from the start, yet the callback waits for a frame and then comes once
    // in each.
    const RoutineHandle endless = CoroutineHandler::Start(Until([] { return true; }), Noting('u'), true, true);
    EXPECT_EQ(heard, "");
    EXPECT_EQ(Within(2 * kFrame), "uu");
    CoroutineExtensions::Kill(endless);
    EXPECT_EQ(Within(0.9), "");
    EXPECT_EQ(Within(1), "h");
    EXPECT_EQ(Within(1), "r");
}

TEST_F(Timing, ADelayedDestructionCountsFromItsCall) {
    LoadScene("Spark: {DestroyWithDelay: {seconds: 1}}");
    const Ref<DestroyWithDelay> spark = Get<DestroyWithDelay>("Spark");
    RunFor(2);
    // Two seconds have passed without effect, as the one-second countdown begins with this call.
    // The object is still there after 0.9 seconds and gone after 1.1.
    spark->OnStart();
    RunFor(0.9);
    EXPECT_TRUE(spark);
    RunFor(0.2);
    EXPECT_FALSE(FindObject("Spark"));
}

TEST_F(Timing, ThePlugCoversWhileOffline) {
    LoadScene(R"(
Events: {EventSystem: {}}
Watch: {NoInternetPlug: {plug: Plug}, children: {Plug: {}}}
Unused: {NoInternetPlug: {plug: Kept, forAssetBundlesOnly: true}, children: {Kept: {}}}
)");
    EXPECT_FALSE(Get("Plug")->IsActive());
    EXPECT_TRUE(Get("Kept")->IsActive());

    Network::Current().reachability = Reachability::None;
    RunFor(1);
    EXPECT_TRUE(Get("Plug")->IsActive());
    Get<NoInternetPlug>("Watch")->WhenPointerDown({});
    EXPECT_EQ(EventSystem::Selected(), Get("Watch"));

    Get<NoInternetPlug>("Watch")->SetEnabled(false);
    Network::Current().reachability = Reachability::WiFi;
    RunFor(2);
    // A disabled watcher no longer reacts, so the plug stays up although the network is back.
    EXPECT_TRUE(Get("Plug")->IsActive());
}

} // namespace
} // namespace MOX
