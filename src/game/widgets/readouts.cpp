/*
 * Drives two text readouts in different ways: a routine counts down and waits between writes,
 * while the frame rate is worked out from Update.
 */
#include "game/widgets/readouts.h"

#include <fmt/core.h>

#include "engine/core/clock.h"

namespace game {

using namespace engine;

void TimerController::WhenEnabled() {
    // Without this, a second enabling would leave two routines lowering the same _nowTime.
    StopAllRoutines();
    // A negative start would never meet the zero that ends CountDown.
    _nowTime = std::max(_seconds, 0);
    StartRoutine(CountDown());
}

Routine TimerController::CountDown() {
    constexpr int kMinute = 60, kHour = 60 * kMinute;
    while (true) {
        _text->text =
            fmt::format("{:02}:{:02}:{:02}", _nowTime / kHour, _nowTime % kHour / kMinute, _nowTime % kMinute);
        if (_nowTime == 0) co_return;
        --_nowTime;
        co_await Seconds(1);
    }
}

void ShowFPS::Update() {
    constexpr float kPeriod = 0.99f, kSmoothing = 0.1f;
    if (oneSecond > kPeriod) {
        fpsText->text = fmt::format("{}fps", std::lround(Clock::Scale() / deltaTime));
        oneSecond = 0;
    }
    oneSecond += Clock::Delta();
    deltaTime = Lerp(deltaTime, Clock::Delta(), kSmoothing);
}

} // namespace game
