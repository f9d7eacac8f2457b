#pragma once

#include "engine/animation/tween.h"
#include "engine/scene/component.h"

namespace engine {
class Animator;
} // namespace engine

namespace game {

using namespace engine;

/// The traffic of a street: a car now and then from one of the start points to the finish point of the same index.
class CarController : public Component {
public:
    /// Makes one car, and keeps making them for as long as this lives.
    void SpawnCar();

    void Describe(Fields& fields) override;
    void WhenLoaded() override;
    void WhenDisabled() override;

private:
    /// Templates, each with an animator that has the trigger "Move".
    std::vector<Ref<SceneObject>> _cars;
    std::vector<Ref<SceneObject>> _startPositions, _finishPositions;

    Ref<SceneObject> _car;
    Tween _moveTween;
    Ref<Animator> _carAnimator;
};

} // namespace game
