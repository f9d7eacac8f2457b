#pragma once

#include "engine/input/input.h"
#include "framework/ui/pointer_click.h"
#include "game/common/scene_loader.h"

namespace MOX::SceneManagement {

/// Switches scenes when it is tapped.
class GoToSceneButton final : public PointerClickBase {
public:
    /// A scene's name, which goes before `target`.
    std::string safeTarget;
    bool resetGameMode = false;
    Scenes target = Scenes::None;

    void Click(const PointerEvent* = nullptr) override;
    void Describe(Fields& fields) override;
};

/// Switches scenes on the back key.
class SwitchBackToScene final : public Component {
public:
    /// Goes before `target_scene`.
    std::string sceneName;
    Scenes target_scene = Scenes::None;

    void Action();

    void Describe(Fields& fields) override;
    void WhenEnabled() override;
    void WhenDisabled() override;

private:
    void ProcessKey(Key key);
};

} // namespace MOX::SceneManagement
