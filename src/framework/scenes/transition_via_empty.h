#pragma once

#include "framework/scenes/transition_handler_main.h"

namespace MOX::SceneManagement {

/// A switch that first leaves the current scene for an empty one, so that the old scene is gone before the offers
/// are asked and before the target loads.
class TransitionViaEmpty : public TransitionHandlerMain {
protected:
    friend class SceneLoaderBase;
    explicit TransitionViaEmpty(std::string scene)
        : TransitionHandlerMain(std::move(scene), /*duration=*/-1, FadeType::Standard) {}

    void PrepareTransition() override;
    Routine LoadAction() override;

    /// The scene being left.
    std::string current_scene;

private:
    void SceneFaded();
    Routine LoadEmptyScene();
};

} // namespace MOX::SceneManagement
