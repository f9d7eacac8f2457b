/*
 * Translates between the game's scene values and the names that the base loader works with.
 * Switches turn a value into its name and pass it on; scene changes come back from the engine as
 * names and are raised again as values. The engine hook follows the listener list, so subscribing
 * and unsubscribing must go through the accessor.
 */
#include "game/common/scene_loader.h"

#include "engine/core/lasting.h"
#include "framework/core/enums.h"

namespace MOX {
namespace {

using Transition = SceneLoader::Transition;

Event<Scenes, Scenes>& onSceneLoaded() { return Lasting<Event<Scenes, Scenes>>(); }

void TellSceneChange(const SceneInfo& from, const SceneInfo& to) {
    onSceneLoaded().RaiseUnguarded(Utils::ToEnum<Scenes>(from.name), Utils::ToEnum<Scenes>(to.name));
}

// The engine is listened to once, and only while somebody listens here.
void Rehook() {
    // Removing before adding keeps the hook single, however often this runs.
    Stage::ActiveSceneChanged() -= &TellSceneChange;
    if (onSceneLoaded().HasListeners()) Stage::ActiveSceneChanged() += &TellSceneChange;
}

void Subscribe(const SceneLoader::OnSceneLoadedDelegate& handler) {
    // Read before the handler is added, while Rehook runs after it, because Rehook hooks the
    // engine only if it finds a listener.
    const bool isFirst = !onSceneLoaded().HasListeners();
    onSceneLoaded() += handler;
    if (isFirst) Rehook();
}

void Unsubscribe(const SceneLoader::OnSceneLoadedDelegate& handler) {
    onSceneLoaded() -= handler;
    if (!onSceneLoaded().HasListeners()) Rehook();
}

} // namespace

Transition SceneLoader::SwitchToScene(Scenes target_scene, float fade_duration, LoadMode scene_load_mode) {
    return SwitchToScene(Utils::EnumText(target_scene), fade_duration, scene_load_mode);
}

Transition SceneLoader::SwitchToScene(Scenes target_scene, SceneManagement::TransitionMethod transition_type,
                                      float fade_duration, LoadMode scene_load_mode) {
    return SwitchToScene(Utils::EnumText(target_scene), transition_type, fade_duration, scene_load_mode);
}

Scenes SceneLoader::GetCurrentScene() { return Utils::ToEnum<Scenes>(GetCurrentSceneName()); }

void SceneLoader::OverrideBannerSettings(std::optional<bool> visible, BannerPosition pos) {
    AdsManager::SetBannerPosition(pos);
    // Without a value the banner's visibility is left as it is; its position has been set already.
    if (!visible) return;
    if (*visible)
        AdsManager::ShowSmallBanner();
    else
        AdsManager::HideSmallBanner();
}

Transition SceneLoader::SimulateTransition(Action on_screen_obscured, bool show_ads, float override_duration) {
    Action interstitial;
    // Readiness is checked when the transition is requested, not once the screen is dark.
    // Otherwise the action stays empty.
    if (show_ads && AdsManager::IsAdReady(AdKind::Interstitial)) interstitial = &AdsManager::ShowInterstitial;
    return SceneLoaderBase::SimulateTransition(std::move(on_screen_obscured), std::move(interstitial),
                                               override_duration);
}

EventAccessor<Scenes, Scenes> SceneLoader::OnSceneLoaded() { return {&Subscribe, &Unsubscribe}; }

} // namespace MOX
