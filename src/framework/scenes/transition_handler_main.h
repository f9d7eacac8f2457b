#pragma once

#include "engine/scene/stage.h"
#include "framework/scenes/transition_handler.h"

namespace MOX::SceneManagement {

/// The standard switch: the target replaces the current scene behind the fade.
class TransitionHandlerMain : public TransitionHandler {
public:
    using TransitionHandler::AllowSceneActivation;
    TransitionHandler& AllowSceneActivation(bool allow) override;

protected:
    friend class SceneLoaderBase;
    TransitionHandlerMain(std::string scene, float duration, FadeType style)
        : TransitionHandler(std::move(scene), duration, style) {}

    void PrepareTransition() override;
    Routine LoadAction() override;
    void Complete() override;

    /// Falls back to the first scene. Without that too, it shows the notice and answers false.
    bool BeginLoad();

    std::shared_ptr<SceneOperation> operation;

private:
    void ChangeScene();
};

} // namespace MOX::SceneManagement
