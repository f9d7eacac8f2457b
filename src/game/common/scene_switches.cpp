/*
 * A tap or the back key leads to the same switch, which prefers a scene name given as text and
 * falls back to the enum value when that is empty.
 */
#include "game/common/scene_switches.h"

#include "framework/core/analytics_manager.h"
#include "framework/core/key_listener.h"

namespace MOX::SceneManagement {
namespace {

// The name goes to the loader unchanged, so it can also reach a scene that the enum does not list.
void SwitchTo(const std::string& name, Scenes otherwise) {
    if (name.empty())
        SceneLoader::SwitchToScene(otherwise);
    else
        SceneLoader::SwitchToScene(name);
}

} // namespace

void GoToSceneButton::Click(const PointerEvent*) {
    if (resetGameMode) AnalyticsManager::game_mode = 0;
    SwitchTo(safeTarget, target);
}

void GoToSceneButton::Describe(Fields& fields) {
    PointerClickBase::Describe(fields);
    fields("safeTarget", safeTarget)("resetGameMode", resetGameMode)("target", target);
}

void SwitchBackToScene::Action() { SwitchTo(sceneName, target_scene); }

void SwitchBackToScene::Describe(Fields& fields) {
    fields("sceneName", sceneName)("target_scene", target_scene);
    fields.Method("Action", &SwitchBackToScene::Action);
}

void SwitchBackToScene::WhenEnabled() { KeyListener::AddKey(Key::Escape, {this, &SwitchBackToScene::ProcessKey}); }

// Takes off the same object and method that enabling added, so a disabled component no longer
// reacts to the key.
void SwitchBackToScene::WhenDisabled() { KeyListener::OnKeyPressed() -= {this, &SwitchBackToScene::ProcessKey}; }

void SwitchBackToScene::ProcessKey(Key key) {
    if (key == Key::Escape) Action();
}

} // namespace MOX::SceneManagement
