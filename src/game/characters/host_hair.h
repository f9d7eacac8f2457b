#pragma once

#include "engine/animation/animator.h"

namespace game {

using namespace engine;

/// The idle host, from his hair: he greets, then makes a move every ten seconds. Its children are his curls.
class HairLumpo : public Component {
public:
    /// The dryer is blowing.
    bool GoWind = false;
    /// The move that he made last, counted from 1.
    int lastIndex = 0;
    Ref<Animator> lumpoAnimator;
    /// Active only while the dryer blows. It reaches every curl near it, his or not.
    Ref<SceneObject> Wind;

    /// Greets; answers with the length of the line in seconds.
    float RandPhrase();
    /// Never the same move twice in a row.
    void PlayRandAnim();
    void ResetTriggers();
    void PlayDryer();

    void Describe(Fields& fields) override;
    void WhenStarted() override;
    void Update() override;

private:
    void BeginIdling();
    void StopDryer();
    void SetWind(bool blows);
    void Sway() const;
    void Blow() const;

    std::vector<Ref<SceneObject>> _curls;
    /// The share of its way that a curl turns in each frame of wind.
    float _rotationSpeed = 0;
};

/// Pulls one of the host's curls back to how it lay at first.
class HairStartInformLumpo : public Component {
public:
    Quat startRotation{1, 0, 0, 0};

    void WhenStarted() override { startRotation = Self()->Rotation(); }
    void Update() override;
};

} // namespace game
