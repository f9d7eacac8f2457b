/*
 * Runs two tween effects: a springy punch on a coin display's number, and a button that slides in
 * while it pulses. Each is started by a single call and may be started again at any time. Both
 * first drop their running tweens and go back to scale 1, so repeated calls neither pile up nor
 * drift in size.
 */
#include "game/journey/coin_panels.h"

#include "engine/animation/tweens.h"

namespace game {

// Coin display

void CoinsPanel::Describe(Fields& fields) {
    fields("_coinsText", _coinsText)("_coinsImage", _coinsImage);
    fields.Method("Show", &CoinsPanel::Show).Method("Hide", &CoinsPanel::Hide);
    fields.Method("StartCoinsScaleAnimation", &CoinsPanel::StartCoinsScaleAnimation);
    fields.Method("StopCoinsScaleAnimation", &CoinsPanel::StopCoinsScaleAnimation);
}

void CoinsPanel::StartCoinsScaleAnimation(bool loop) {
    constexpr float kPunch = 0.3f, kSeconds = 0.4f;
    constexpr int kVibrations = 1;
    // The new punch has to set out from scale 1; begun in mid-punch, it would take the swollen
    // size as its base.
    StopCoinsScaleAnimation();
    _coinsTextAnimTween = PunchScale(_coinsText->Self(), Vec3(kPunch), kSeconds, kVibrations).SetEase(Ease::OutCubic);
    if (loop) _coinsTextAnimTween.SetLoops(kEndlessLoops);
}

// A punch killed half-way would leave the number swollen or shrunk.
void CoinsPanel::StopCoinsScaleAnimation() {
    if (!_coinsTextAnimTween.IsActive()) return;
    _coinsTextAnimTween.Kill();
    _coinsText->Self()->SetLocalScale(Vec3(1));
}

// More games

void BuyController::Describe(Fields& fields) {
    fields("moreGamesButton", moreGamesButton)("startPos", startPos)("endPos", endPos);
    fields.Method("ShowMoreGames", &BuyController::ShowMoreGames);
}

void BuyController::ShowMoreGames() {
    constexpr float kSlideSeconds = 1, kPulse = 1.1f, kPulseSeconds = 0.3f;
    // Shown again, it starts afresh rather than pulse twice over.
    Tweens::KillOwnedBy(&*moreGamesButton);
    moreGamesButton->SetActive(true);
    Vec3 start = moreGamesButton->Position();
    start.x = startPos->Position().x;
    moreGamesButton->SetPosition(start);
    // The killed pulse may have stopped at 1.05, say, and the new one would then swing between
    // 1.05 and 1.1.
    moreGamesButton->SetLocalScale(Vec3(1));
    MoveXTo(moreGamesButton, endPos->Position().x, kSlideSeconds).SetEase(Ease::Linear);
    ScaleTo(moreGamesButton, kPulse, kPulseSeconds).SetLoops(kEndlessLoops, LoopType::Yoyo);
}

} // namespace game
