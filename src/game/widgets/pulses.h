#pragma once

#include "engine/animation/tween.h"
#include "engine/ui/ui_rect.h"

// The ways in which a button asks to be pressed.

namespace game {

/// A swell, two quick squeezes and a rest, for as long as it is enabled.
class NewButtonPulsation : public engine::Component {
public:
    /// Begins anew if it is pulsing already.
    void StartPulsation();

    void Describe(engine::Fields& fields) override;
    void WhenEnabled() override { StartPulsation(); }
    void WhenDisabled() override { StopPulsation(); }

protected:
    engine::Tween buttonAnimation;

private:
    void StopPulsation();

    /// Its scale is the one at rest.
    engine::Ref<engine::UiRect> _buttonTransform;
    float _scaleFactor = 0, _timeOfAnimation = 0, _delay = 0;
    engine::Vec3 _restScale{1};
};

/// Three pulses and a rest, in real time, for as long as it is enabled.
class ButtonPulsationAnimation : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void WhenEnabled() override;
    void WhenDisabled() override { _animSequence.Kill(); }

private:
    float _targetScale = 1.2f, _durationPulsation = 0.25f, _durationDelay = 2;
    engine::Vec3 scaleStart{1};
    engine::Tween _animSequence;
};

/// A rest and two slow pulses, again and again.
class ButtonPulsation : public engine::Component {
public:
    void WhenStarted() override { Pulse(); }

private:
    void Pulse();
};

/// Two beats and a long rest, like a heart.
class ButtonScaleController : public engine::Component {
public:
    void WhenStarted() override { StartRoutine(KeepBeating()); }

private:
    engine::Routine KeepBeating();
    void Beat();
};

/// Once told to, grows and shrinks by turns.
class ScalleButton : public engine::Component {
public:
    /// Begins anew if it has been told before.
    void StartScale();

    void Describe(engine::Fields& fields) override { fields.Method("StartScale", &ScalleButton::StartScale); }

private:
    engine::Routine GrowAndShrink();
};

/// Lets an object breathe evenly about its own scale.
class PulsationController : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void WhenCreated() override;

private:
    engine::Vec3 _pulsationValue{0};
    engine::Ref<engine::SceneObject> _transform;
    engine::Vec3 _startScale{1};
    engine::Tween _sequence;
};

/// Pulses the three ways of paying for something, in step.
class PulseButtons : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void WhenStarted() override;

private:
    engine::Ref<engine::SceneObject> _priceButton, _watchVideoButton, _minigameButton;
};

/// Turns an object clockwise, evenly and for ever.
class RotateController : public engine::Component {
public:
    void Describe(engine::Fields& fields) override { fields("_transform", _transform); }
    void WhenCreated() override;

private:
    engine::Ref<engine::SceneObject> _transform;
    engine::Tween _sequence;
};

} // namespace game
