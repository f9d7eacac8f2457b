#include "framework/core/next_frame_call.h"

#include <atomic>
#include <mutex>
#include <thread>

#include "engine/core/lasting.h"
#include "engine/runtime/runtime.h"
#include "engine/storage/settings_store.h"
#include "framework/core/editor_bridge.h"
#include "framework/core/exceptions.h"

namespace MOX {
namespace {

constexpr std::string_view kPrefix = "NextFrameCall";
constexpr std::size_t kUsualCount = 8;
const std::thread::id kMainThread = std::this_thread::get_id();

struct Calls {
    Calls() {
        queue.reserve(kUsualCount);
        buffer.reserve(kUsualCount);
    }

    std::mutex queueLock;
    std::vector<Action> queue;
    /// This frame's actions. Main thread only.
    std::vector<Action> buffer;
    std::atomic<bool> pending = false, debugMode = false;
    /// What other threads ask, since they may not touch a handle.
    std::atomic<bool> hasAgent = false;
};

bool Push(Action action, bool onlyIfAbsent = false) {
    Calls& calls = Lasting<Calls>();
    const std::scoped_lock lock(calls.queueLock);
    if (onlyIfAbsent && std::ranges::count(calls.queue, action) > 0) return false;
    calls.queue.push_back(std::move(action));
    calls.pending = true;
    return true;
}

/// The log belongs to the main thread, so the lines of any other travel through the queue.
void Report(Action write) {
    if (NextFrameCall::IsMainThread())
        write();
    else
        Push(std::move(write));
}

void SaveStore() { SettingsStore::Save(); }

} // namespace

void NextFrameCall::Add(Action action, Caller caller) { Enqueue(std::move(action), Repeats::Allowed, caller); }

void NextFrameCall::AddOneTimeCall(Action action, Caller caller) {
    Enqueue(std::move(action), Repeats::Skipped, caller);
}

bool NextFrameCall::Contains(const Action& action) {
    Calls& calls = Lasting<Calls>();
    const std::scoped_lock lock(calls.queueLock);
    return std::ranges::count(calls.queue, action) > 0;
}

void NextFrameCall::SavePrefs() { AddOneTimeCall(&SaveStore); }

bool NextFrameCall::IsMainThread() { return std::this_thread::get_id() == kMainThread; }

void NextFrameCall::Enqueue(Action action, Repeats repeats, Caller caller) {
    // Compared, not tested: a test would look at its owner, which only the main thread may.
    if (action == Action()) return Report([] { Log::Error("NextFrameCall Please remove call to empty Action"); });
    const bool added = Push(std::move(action), repeats == Repeats::Skipped);
    MakeSureOfAgent();
    if (added && Lasting<Calls>().debugMode)
        Report([caller] { Log::Info(fmt::format("{} added by {}", kPrefix, caller.function_name())); });
}

void NextFrameCall::MakeSureOfAgent() {
    if (Lasting<Calls>().hasAgent) return;
    if (IsMainThread())
        Utils::Try(kPrefix, [] { CheckAgent(); });
    else
        Report([] { Utils::LogException(std::logic_error("Only the main thread can make the agent"), kPrefix); });
}

void NextFrameCall::WhenCreated() {
    AgentObject::WhenCreated();
    if (!IsAgent()) return;
    Lasting<Calls>().hasAgent = true;
    Lasting<Calls>().debugMode = EditorBridge::GetBoolEditorPrefs("Editor.Nextframe.debugmode", false);
    Runtime::FrameBegins() += {this, &NextFrameCall::TakeQueue};
}

void NextFrameCall::TakeQueue() {
    Calls& calls = Lasting<Calls>();
    if (!calls.pending) return;
    const std::scoped_lock lock(calls.queueLock);
    std::ranges::move(calls.queue, std::back_inserter(calls.buffer));
    calls.queue.clear();
    calls.pending = false;
}

void NextFrameCall::Update() {
    std::vector<Action>& buffer = Lasting<Calls>().buffer;
    for (const Action& action : buffer) Utils::Try(kPrefix, action);
    buffer.clear();
}

void NextFrameCall::WhenDestroyed() {
    if (IsAgent()) Lasting<Calls>().hasAgent = false;
    AgentObject::WhenDestroyed();
}

} // namespace MOX
