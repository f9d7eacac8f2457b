#pragma once

#include "engine/ui/text.h"

namespace game {

/// Counts down to zero in hours, minutes and seconds of game time, afresh whenever it is enabled.
class TimerController : public engine::Component {
public:
    void Describe(engine::Fields& fields) override { fields("_text", _text)("_seconds", _seconds); }
    void WhenEnabled() override;

private:
    engine::Routine CountDown();

    engine::Ref<engine::Text> _text;
    int _seconds = 0, _nowTime = 0;
};

/// Writes the frame rate into the text on its object, once a second.
class ShowFPS : public engine::Component {
public:
    void WhenCreated() override { fpsText = GetComponent<engine::Text>(); }
    void Update() override;

private:
    /// Smoothed over the last frames.
    float deltaTime = 0;
    float oneSecond = 0;
    engine::Ref<engine::Text> fpsText;
};

} // namespace game
