#include "cases.h"

#include "engine/core/screen.h"
#include "engine/scene/stage.h"
#include "framework/core/application_events.h"
#include "framework/core/delayed_call_handler.h"
#include "framework/core/key_listener.h"
#include "framework/core/next_frame_call.h"

namespace bench {

using namespace engine;

namespace {

EachFrame TurnCurls() {
    constexpr float kDegreesPerFrame = 0.5f;
    return [curls = FindAllWithTag("Hair")](int) {
        for (const Ref<SceneObject>& curl : curls)
            curl->SetLocalRotation(curl->LocalRotation() * RotationZ(kDegreesPerFrame));
    };
}

/// Every agent that has work in a frame, with nothing to do.
EachFrame WakeAgents() {
    constexpr float kLongerThanTheBench = 3600;
    MOX::NextFrameCall::SavePrefs();
    MOX::DelayedCallHandler::DelayedCall([] {}, kLongerThanTheBench);
    MOX::KeyListener::OnKeyPressed() += [](Key) {};
    Screen::autoRotation.portrait = true;
    MOX::OrientationMonitor::OnOrientationChanged() += [] {};
    return [](int) {};
}

constexpr Case kCases[] = {
    {"idle_framework", "BenchQuad", WakeAgents},
    {"salon", "BenchSalon", TurnCurls},
    {"still", "BenchSalon"},
};

} // namespace

std::span<const Case> Cases() { return kCases; }

} // namespace bench
