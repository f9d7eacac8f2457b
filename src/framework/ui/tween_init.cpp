#include "framework/ui/tween_init.h"

#include "engine/animation/tween.h"
#include "engine/core/lasting.h"
#include "framework/core/awake_static.h"
#include "framework/core/pause_manager.h"

namespace MOX::Initialize {
namespace {

struct State {
    std::vector<Tween> pausedTweens;
};

} // namespace

// The engine's tweens need no settings: none is ever reused, and whatever one throws is caught and logged.
void TweenInit::InitDefault() {
    AwakeStatic::Done(typeid(TweenInit));
    PauseManager::OnPause() += &OnPause;
}

void TweenInit::OnPause(bool paused) {
    std::vector<Tween>& pausedTweens = Lasting<State>().pausedTweens;
    if (paused)
        std::ranges::copy(Tweens::PauseAll(), std::back_inserter(pausedTweens));
    else
        std::ranges::for_each(std::exchange(pausedTweens, {}), &Tween::Play);
}

} // namespace MOX::Initialize
