#include "framework/core/coroutine_handler.h"

#include "framework/core/exceptions.h"

namespace MOX {
namespace {

/// What to await for this round. A routine can be run only once; after that there is nothing left to wait for.
Wait NextWait(const CoroutineHandler::Instruction& instruction) {
    if (const auto* wait = std::get_if<Wait>(&instruction)) return *wait;
    if (const auto* realtime = std::get_if<CoroutineHandler::WaitRealtime>(&instruction)) return realtime->ToWait();
    if (const auto* handle = std::get_if<RoutineHandle>(&instruction)) return handle->ToWait();
    return NextFrame();
}

/// A wait that is over before it begins would call back inside `Start`, and a repeating one would never let go.
Wait Noticeable(Wait wait) { return wait.kind == Wait::Kind::Condition && wait.isOver() ? NextFrame() : wait; }

} // namespace

Routine CoroutineHandler::Wait(Instruction instruction, Action callback, bool repeating) {
    const bool hadCallback = bool(callback);
    const std::uint64_t firstFrame = Clock::Frame();
    Routine* routine = std::get_if<Routine>(&instruction);
    if (routine) co_await std::move(*routine);
    if (!routine || Clock::Frame() == firstFrame) co_await Noticeable(NextWait(instruction));
    while (true) {
        Utils::Try("CoroutineHandler", callback);
        if (!repeating || (hadCallback && !callback)) co_return;
        if (auto* realtime = std::get_if<WaitRealtime>(&instruction)) realtime->Rewind();
        co_await Noticeable(NextWait(instruction));
    }
}

Routine CoroutineHandler::Wait(float delay, Action callback, bool repeating, bool realtime) {
    return Wait(realtime ? Instruction(WaitRealtime(delay)) : Seconds(delay), std::move(callback), repeating);
}

RoutineHandle CoroutineHandler::Start(Routine routine, bool bindOnScene) {
    return Routines::Start(Host(bindOnScene), std::move(routine));
}

RoutineHandle CoroutineHandler::Start(Instruction instruction, Action callback, bool bindOnScene, bool repeating) {
    return Start(Wait(std::move(instruction), std::move(callback), repeating), bindOnScene);
}

void CoroutineHandler::StopAllOnScene() {
    if (_sceneHost) _sceneHost->StopAllRoutines();
}

Ref<Component> CoroutineHandler::Host(bool bindOnScene) {
    if (!bindOnScene) {
        CheckAgent();
        return agent;
    }
    if (!_sceneHost) _sceneHost = SceneObject::Create("CoroutineOnScene")->AddComponent<ForThisScene>();
    return _sceneHost;
}

} // namespace MOX
