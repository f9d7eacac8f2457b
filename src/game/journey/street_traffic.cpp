#include "game/journey/street_traffic.h"

#include "engine/animation/animator.h"
#include "engine/animation/tweens.h"
#include "engine/core/random.h"
#include "engine/scene/fields.h"

namespace game {
namespace {

constexpr float kDriveSeconds = 6;
/// Real time, so that a pause of the game does not bunch the cars up.
constexpr float kSpawnPeriod = 1.5f;

} // namespace

void CarController::SpawnCar() {
    const Ref<SceneObject>& model = _cars[std::size_t(Random::Range(0, int(_cars.size())))];
    const auto lane = std::size_t(Random::Range(0, int(_startPositions.size())));
    const Ref<SceneObject>& start = _startPositions[lane];

    _car = Instantiate(model, start->Position(), start->Rotation(), start);
    _carAnimator = _car->GetComponent<Animator>();
    _carAnimator->SetTrigger("Move");
    // Each car stays where it stops; the finish points lie out of sight.
    _moveTween = MoveTo(_car, _finishPositions[lane]->Position(), kDriveSeconds).SetEase(Ease::Linear);

    DelayedCall(this, kSpawnPeriod, &CarController::SpawnCar).SetRealTime();
}

void CarController::Describe(Fields& fields) {
    fields("_cars", _cars)("_startPositions", _startPositions)("_finishPositions", _finishPositions);
    fields.Method("SpawnCar", &CarController::SpawnCar);
}

void CarController::WhenLoaded() {
    if (_cars.empty() || _startPositions.empty()) throw std::invalid_argument("no cars or no start points");
    if (_finishPositions.size() < _startPositions.size())
        throw std::invalid_argument("fewer finish points than start points");
}

void CarController::WhenDisabled() { _moveTween.Kill(); }

} // namespace game
