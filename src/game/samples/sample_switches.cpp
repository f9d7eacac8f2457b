/*
 * Offers two ways to leave the current scene and come back to it. One queues a pretend download
 * and then switches; the other applies a transition of its own that names the current scene as its
 * goal.
 */
#include "game/samples/sample_switches.h"

#include "engine/core/clock.h"
#include "framework/scenes/loadable_object.h"
#include "framework/scenes/scene_loader_base.h"
#include "framework/scenes/transition_handler_main.h"

namespace game {

using namespace MOX;
using namespace MOX::SceneManagement;

namespace {

// Transfers nothing: progress is simply the real time passed out of four seconds, so one second
// gives 0.25.
class MadeUpDownload final : public LoadableObject {
public:
    // The size is 12 << 20, or 12,582,912 bytes.
    MadeUpDownload() : LoadableObject("Made-up download") { content_length = kBytes; }

    float progress() const override { return _seconds / kSeconds; }

private:
    static constexpr std::int64_t kBytes = 12 << 20;
    static constexpr float kSeconds = 4;

    Routine GetInstruction() override {
        // Real time keeps the download going even if game time is slowed or paused.
        for (; _seconds < kSeconds; _seconds += Clock::RealDelta()) co_await NextFrame();
    }

    float _seconds = 0;
};

class RadialTransition final : public TransitionHandlerMain {
public:
    RadialTransition()
        : TransitionHandlerMain(SceneLoaderBase::GetCurrentSceneName(), /*duration=*/2, FadeType::FillAmount) {}
};

} // namespace

void SampleSwitches::SwitchWithDownload() {
    // Queued before the switch is asked for, because that switch is the one meant to wait for it.
    std::make_shared<MadeUpDownload>()->LoadForNextScene();
    SceneLoaderBase::SwitchToScene(SceneLoaderBase::GetCurrentSceneName());
}

void SampleSwitches::SwitchRadially() { SceneLoaderBase::ApplyTransition(std::make_shared<RadialTransition>()); }

void SampleSwitches::Describe(Fields& fields) {
    fields.Method("SwitchWithDownload", &SwitchWithDownload).Method("SwitchRadially", &SwitchRadially);
}

} // namespace game
