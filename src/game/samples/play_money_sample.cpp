/*
 * Compares the till's current value each frame with the value last heard, 0 at first, and plays
 * the coin sound at a difference either way.
 */
#include "game/samples/play_money_sample.h"

#include "engine/scene/fields.h"
#include "game/common/audio_player.h"

namespace game {

namespace {

constexpr std::string_view kCoin = "coin_sound";

} // namespace

void PlayMoneySample::Describe(Fields& fields) { fields("_pay", _pay); }

void PlayMoneySample::Update() {
    if (_pay->currentValue == _heard) return;
    _heard = _pay->currentValue;
    AudioPlayer::Instance()->Play(kCoin);
}

} // namespace game
