#pragma once

#include "framework/ui/control_handlers.h"
#include "game/widgets/pulses.h"

namespace game {

using namespace engine;

/// Shakes its button now and then, in real time, from a while after the cape is on.
class ButtonPunch : public Component {
public:
    /// Also if it has not begun yet: it would shake the tool out of the hand.
    void StopShaking() { _animSequence.Kill(); }

    void Describe(Fields& fields) override;
    void WhenEnabled() override;
    void WhenDisabled() override;

private:
    void ShakeLater();
    void Shake();

    float _startPunch = 10, _durationPunch = 2, _durationDelay = 5;
    int _vibrato = 3;
    Tween _animSequence;
};

/// Begins the visit anew.
class RestartLevelButton : public MOX::ButtonClickHandler {
public:
    void OnButtonClick() override;
};

/// The pulsing button that ends a visit.
class BtnFinishController : public NewButtonPulsation {
public:
    void Pulsation() { StartPulsation(); }
};

/// Makes a button swell and shrink now and then, for a child who has never finished a visit.
class FingerOnFinishButton : public Component {
public:
    void Describe(Fields& fields) override;
    void WhenStarted() override;

private:
    Routine KeepBeckoning();

    bool firstTimePlay = true;
    Ref<SceneObject> _okeyButton;
    float _waitingTime = 3, _scaleTime = 0.35f, _targetScale = 1.1f;
    Tween _scaleTween;
};

} // namespace game
