#include "framework/core/pause_manager.h"

#include "engine/core/lasting.h"
#include "engine/sound/sound_listener.h"
#include "framework/core/ads_interop.h"
#include "framework/core/application_events.h"
#include "framework/core/awake_static.h"
#include "framework/core/coroutine_handler.h"
#include "framework/core/debug.h"

namespace MOX {
namespace {

struct Events {
    SafeEvent<Handler<bool>> pauseEvent;
};

/// A fixed step comes during a pause only if somebody has set time going again.
Routine UpdateTimeScale() {
    while (PauseManager::IsPaused()) {
        Clock::SetScale(0);
        co_await FixedStep();
    }
}

} // namespace

void PauseManager::StaticAwake() {
    AwakeStatic::Done(typeid(PauseManager));
    ApplicationEventAgent::OnPause() += &FollowApplication;
}

SafeEvent<Handler<bool>>& PauseManager::OnPause() { return Lasting<Events>().pauseEvent; }

void PauseManager::SetPause(bool pause) {
    if (pause == allowAppPause) {
        allowAppPause = !pause;
        MOXDebugExtensions::Log(MOXDebug::SceneLoader, pause ? "App pause locked" : "App pause unlocked");
    }
    Apply(pause);
}

void PauseManager::FollowApplication(bool paused) {
    if (!allowAppPause || AdsInterop::isFullscreenAdVisible()) return;
    MOXDebugExtensions::Log(MOXDebug::SceneLoader,
                            fmt::format("App pause changed to {} by the application", paused ? "True" : "False"));
    Apply(paused);
}

void PauseManager::Apply(bool pause) {
    if (std::exchange(pauseState, pause) == pause) return;
    Clock::SetScale(pause ? 0 : 1);
    SoundListener::SetPaused(pause);
    if (pause) CoroutineHandler::Start(UpdateTimeScale());
    OnPause().Invoke(pause);
}

} // namespace MOX
