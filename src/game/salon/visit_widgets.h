#pragma once

#include "engine/scene/component.h"

namespace game {

using namespace engine;

/// Pulses its button three times, and again after every rest.
class ButtonFinishScalling : public Component {
public:
    /// Seconds until the first pulse.
    float timerToScall = 10;

    void Describe(Fields& fields) override;
    void WhenStarted() override { StartRoutine(KeepPulsing()); }

private:
    Routine KeepPulsing();
};

/// Keeps its object under the finger, for a client's eyes to follow.
class PointerFollower : public Component {
public:
    void Update() override;
};

} // namespace game
