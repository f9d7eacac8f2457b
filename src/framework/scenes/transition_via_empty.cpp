#include "framework/scenes/transition_via_empty.h"

#include "engine/core/clock.h"
#include "framework/core/coroutine_handler.h"
#include "framework/scenes/loader_log.h"
#include "framework/scenes/scene_loader_base.h"

namespace MOX::SceneManagement {

namespace {

constexpr float kFirstProgress = 0.01f;
// The unload fills the lower half of the indicator, the load what lies above kLoadStart.
constexpr float kUnloadShare = 0.5f;
constexpr float kLoadShare = 0.5f;
constexpr float kLoadStart = 0.6f;

} // namespace

void TransitionViaEmpty::PrepareTransition() {
    LoaderLog::Info("Prepare transition via empty");
    Cover({this, &TransitionViaEmpty::SceneFaded});
}

void TransitionViaEmpty::SceneFaded() {
    ScreenObscured();
    if (visible_loading_ui) ServiceFade::ShowLoadingUI();
    SceneLoaderBase::ChangeLoadProgress(kFirstProgress);
    current_scene = SceneLoaderBase::GetCurrentSceneName();
    // Outside `loadAction`, which is the load of the target once the offers are done.
    CoroutineHandler::Start(LoadEmptyScene());
}

Routine TransitionViaEmpty::LoadEmptyScene() {
    const auto self = shared_from_this(); // the loader may let go of it meanwhile
    LoaderLog::Info("Load empty scene");
    Stage::CreateEmpty(std::string(SceneLoaderBase::none_scene));
    if (const auto unload = Stage::UnloadAsync(Stage::Find(current_scene)))
        while (!unload->isDone) {
            SceneLoaderBase::ChangeLoadProgress(unload->progress * kUnloadShare);
            co_await NextFrame();
        }
    // An ad of an offer shows over an empty screen, not over the fade.
    if (CheckAllOffers(current_scene) == OfferReply::ShowWithAds) ServiceFade::SetAlpha(0);
}

Routine TransitionViaEmpty::LoadAction() {
    ServiceFade::SetAlpha(1);
    const double start = Clock::RealNow();
    co_await WaitForLoadables();
    if (!BeginLoad()) co_return;
    co_await WaitOutAnimation(start);
    while (!operation->isDone) {
        SceneLoaderBase::ChangeLoadProgress(std::min(operation->progress * kLoadShare + kLoadStart, 1.0f));
        co_await NextFrame();
    }
    SceneLoaderBase::ChangeLoadProgress(1);
    while (!allow_done_transition || !SceneLoaderBase::IsSceneActive(target_scene)) co_await NextFrame();
    Complete();
}

} // namespace MOX::SceneManagement
