/*
 * Stands in for the two store plug-ins: classes are installed under the plug-ins' names, and their
 * "launch" and "check" run Launch and Check. Play and SetDownload change settings under one lock,
 * and a call copies them as it begins, so a download under way keeps those it started with.
 * Listeners are called from a separate thread, and the threads of downloads are kept until Settle
 * joins them. On Android the bridges are looked up by class name instead.
 */
#include "device/store_plug_ins.h"

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

#include "device/device.h"
#include "engine/core/lasting.h"

namespace device {
namespace {

struct Stand {
    // Guards the settings and the list of threads; the two counters are atomic and are read
    // without it.
    std::mutex lock;
    StorePlugIns::Review review = StorePlugIns::Review::Completes;
    StorePlugIns::Update update = StorePlugIns::Update::None;
    std::int64_t totalBytes = std::int64_t(10) << 20;
    int steps = 10;
    int millisecondsPerStep = 30;
    std::vector<std::thread> answers;
    std::atomic<int> launches = 0, checks = 0;
    AndroidObject reviewBridge, updateBridge;
};

Stand& State() { return engine::Lasting<Stand>(); }

/// The plug-ins never answer on the caller's thread. A quick answer is in before the call returns, so that the
/// frames that follow find it whatever the machine's load; a download goes on by itself.
template <class Body>
void Answer(Body body, bool quick) {
    std::thread answer(std::move(body));
    if (quick) {
        // The caller waits here, so a listener must not need a lock that the caller holds.
        answer.join();
        return;
    }
    // Destroying a thread that has not been joined ends the program, so a download's thread goes
    // to the list for Settle.
    const std::scoped_lock guard(State().lock);
    State().answers.push_back(std::move(answer));
}

// Copies the setting and lets the lock go before it answers: a listener may call Play, which takes
// the same lock and would otherwise wait for ever.
void Launch(const AndroidObject& listener) {
    ++State().launches;
    StorePlugIns::Review review{};
    {
        const std::scoped_lock guard(State().lock);
        review = State().review;
    }
    // Thrown on the caller's thread after the call has been counted; the listener hears nothing.
    if (review == StorePlugIns::Review::Throws) throw AndroidError("The review flow could not be started");
    Answer([listener, review] { listener.Call(review == StorePlugIns::Review::Fails ? "onFailed" : "onComplete"); },
           true);
}

void Check(const AndroidObject& listener) {
    ++State().checks;
    StorePlugIns::Update update{};
    std::int64_t total = 0;
    int steps = 1;
    std::chrono::milliseconds pause{};
    {
        const std::scoped_lock guard(State().lock);
        update = State().update;
        total = State().totalBytes;
        // At least one step, so that a download reports its full size even when 0 steps were set.
        steps = std::max(State().steps, 1);
        pause = std::chrono::milliseconds(State().millisecondsPerStep);
    }
    if (update == StorePlugIns::Update::Throws) throw AndroidError("The update check could not be started");
    const bool downloads = update == StorePlugIns::Update::Downloads;
    Answer(
        [listener, downloads, total, steps, pause] {
            if (downloads) {
                listener.Call("onBeginLoadAppUpdate", {total});
                for (int step = 1; step <= steps; ++step) {
                    std::this_thread::sleep_for(pause);
                    // Multiplied before it is divided, so the last report is exactly the total: of
                    // 10485760 bytes in 10 steps, the third reports 3145728 and the tenth
                    // 10485760.
                    listener.Call("onLoadProgressAppUpdated", {total * step / steps});
                }
            }
            // Comes last in both cases: alone when there is no update, after the final progress
            // report when there was a download.
            listener.Call("onSkippedAppUpdate");
        },
        !downloads);
}

} // namespace

AndroidObject StorePlugIns::ReviewBridge() {
    if (Device::GetPlatform() == Platform::Android) return AndroidBridge::FindClass(kReviewBridge);
    const std::scoped_lock guard(State().lock);
    return State().review == Review::Absent ? AndroidObject() : State().reviewBridge;
}

AndroidObject StorePlugIns::UpdateBridge() {
    if (Device::GetPlatform() == Platform::Android) return AndroidBridge::FindClass(kUpdateBridge);
    const std::scoped_lock guard(State().lock);
    return State().update == Update::Absent ? AndroidObject() : State().updateBridge;
}

void StorePlugIns::Install() {
    Stand& stand = State();
    stand.reviewBridge =
        AndroidBridge::InstallClass(std::string(kReviewBridge)).Define<AndroidObject>("launch", &Launch);
    stand.updateBridge = AndroidBridge::InstallClass(std::string(kUpdateBridge)).Define<AndroidObject>("check", &Check);
}

void StorePlugIns::Play(Review review) {
    {
        const std::scoped_lock guard(State().lock);
        State().review = review;
    }
    // The class is installed only where none is found, as after Absent; one that is there reads
    // the new setting at its next call.
    if (review == Review::Absent)
        AndroidBridge::RemoveClass(std::string(kReviewBridge));
    else if (!AndroidBridge::FindClass(kReviewBridge))
        AndroidBridge::InstallClass(std::string(kReviewBridge)).Define<AndroidObject>("launch", &Launch);
}

void StorePlugIns::Play(Update update) {
    {
        const std::scoped_lock guard(State().lock);
        State().update = update;
    }
    if (update == Update::Absent)
        AndroidBridge::RemoveClass(std::string(kUpdateBridge));
    else if (!AndroidBridge::FindClass(kUpdateBridge))
        AndroidBridge::InstallClass(std::string(kUpdateBridge)).Define<AndroidObject>("check", &Check);
}

void StorePlugIns::SetDownload(std::int64_t totalBytes, int steps, int millisecondsPerStep) {
    const std::scoped_lock guard(State().lock);
    State().totalBytes = totalBytes;
    State().steps = steps;
    State().millisecondsPerStep = millisecondsPerStep;
}

void StorePlugIns::Settle() {
    std::vector<std::thread> answers;
    {
        const std::scoped_lock guard(State().lock);
        // Taken out under the lock but joined without it, as an answer still running may need the
        // lock. Threads added meanwhile are left for the next Settle.
        answers.swap(State().answers);
    }
    for (std::thread& answer : answers) answer.join();
}

int StorePlugIns::Launches() { return State().launches; }
int StorePlugIns::Checks() { return State().checks; }

} // namespace device
