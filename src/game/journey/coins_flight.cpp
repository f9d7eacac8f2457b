/*
 * Flies coin pictures across the screen with tweens. MoveCoin and MoveCoinToPanel also pay: each
 * coin goes into the balance through Earn when its flight completes, not when it sets off.
 * MoveCoinsToObject pays nothing and is reached through its shared instance; it blocks input,
 * flies its coins, and tidies up when the last one lands. CountCoin stands apart, with a number it
 * reads from the settings once at start and does not refresh afterwards.
 */
#include "game/journey/coins_flight.h"

#include "engine/animation/tweens.h"
#include "engine/storage/settings_store.h"
#include "game/common/audio_controller.h"
#include "game/common/coins_controller.h"
#include "game/common/quendel_helpers.h"

namespace game {

using MOX::AudioController;
using MOX::StreamGroup;

namespace {

constexpr std::string_view kCoinSound = "coin_sound";

void PlayCoinSound() { AudioController::PlaySound(kCoinSound, StreamGroup::FX, 1, false); }

// With no balance around, the coins are dropped silently.
void Earn(int coins) {
    if (const Ref<CoinsController> balance = CoinsController::Instaince) balance->AddNewCoinsCount(coins);
}

void Show(const Ref<SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

} // namespace

// Won-level prize

void MoveCoin::Describe(Fields& fields) {
    fields("coin1", coin1)("coin2", coin2)("coin3", coin3)("turget", turget)("panel", panel);
    fields("panelProgres", panelProgres)("ImgObj", ImgObj)("colba", colba)("startTop", startTop);
    fields.Method("MoveCoinBar", &MoveCoin::MoveCoinBar);
}

void MoveCoin::MoveCoinBar() {
    constexpr float kGrownScale = 3, kGrowSeconds = 0.5f;
    Show(panel, true);
    for (const Ref<SceneObject>& covered : {panelProgres, ImgObj, colba, startTop}) Show(covered, false);
    Sequence(this)
        .Append(ScaleTo(coin1, kGrownScale, kGrowSeconds))
        .Append(ScaleTo(coin2, kGrownScale, kGrowSeconds))
        .Append(ScaleTo(coin3, kGrownScale, kGrowSeconds))
        .Append(FlyToBar(coin1).OnComplete({this, [this] { Pay(false); }}))
        .Append(FlyToBar(coin2).OnComplete({this, [this] { Pay(false); }}))
        .Append(FlyToBar(coin3).OnComplete({this, [this] { Pay(true); }}));
}

// The coin shrinks back as it flies.
Tween MoveCoin::FlyToBar(const Ref<SceneObject>& coin) {
    constexpr float kFlightSeconds = 0.2f;
    // The target is read while the sequence is being built, before any coin has grown, so a bar
    // that moves in the meantime is not followed.
    return Sequence(this)
        .Append(MoveTo(coin, turget->Position(), kFlightSeconds))
        .Join(ScaleTo(coin, 1, kFlightSeconds));
}

void MoveCoin::Pay(bool last) {
    if (last) {
        Earn(1);
        PlayCoinSound();
        // Comes after the third coin is paid, since it leaves this scene.
        QuendelHelpers::ChangeLevel(Scenes::ChooseAClient);
    } else {
        PlayCoinSound();
        Earn(1);
    }
}

// Reward coin

void MoveCoinToPanel::Describe(Fields& fields) { fields("coinsPanel", coinsPanel)("timeToMove", timeToMove); }

void MoveCoinToPanel::WhenStarted() {
    constexpr float kFlightSeconds = 0.5f;
    // Only the wait is set to real time, not the flight. The panel's position is read when the
    // wait ends, so it may still move until then.
    DelayedCall(
        this, timeToMove,
        {this,
         [this] {
             MoveTo(Self(), coinsPanel->Position(), kFlightSeconds).OnComplete({this, &MoveCoinToPanel::Arrive});
         }})
        .SetRealTime();
}

void MoveCoinToPanel::Arrive() {
    Earn(1);
    Self()->SetActive(false);
}

// Three-coin flight

void MoveCoinsToObject::Describe(Fields& fields) {
    fields("coins", coins)("blockerImg", blockerImg)("particle", particle);
    fields.Method("ActiveCoins", &MoveCoinsToObject::ActiveCoins);
    fields.Method("ResetAllCoins", &MoveCoinsToObject::ResetAllCoins);
}

void MoveCoinsToObject::WhenStarted() {
    // Set at start and not before, so callers have to expect null until then.
    if (!Instaince) Instaince = this;
}

void MoveCoinsToObject::MoveCoins(const Ref<SceneObject>& objPosition, const Ref<SceneObject>& deactiveObject,
                                  bool needToDeativeNow) {
    constexpr float kBelowScreen = -400, kFirstSeconds = 1, kGapSeconds = 0.2f;
    if (needToDeativeNow) {
        Show(deactiveObject, false);
        // Each coin keeps its own x and drops to the same height. Without the flag the coins set
        // out from where they stand, which is local zero after ResetAllCoins.
        for (const Ref<UiRect>& coin : coins)
            coin->Self()->SetLocalPosition({coin->Self()->LocalPosition().x, kBelowScreen, 0});
    }
    blockerImg->Self()->SetActive(true);
    ActiveCoins();
    PlayCoinSound();
    for (std::size_t i = 0; i < coins.size(); ++i) {
        // All coins set off together and differ only in duration: three take 1, 1.2 and 1.4
        // seconds. The last in the list therefore lands last, and it alone calls Land. The list
        // must hold at least one coin, as Land is what lifts the blocker.
        const Tween flight = MoveTo(coins[i]->Self(), objPosition->Position(), kFirstSeconds + kGapSeconds * float(i));
        if (i + 1 == coins.size())
            flight.OnComplete({this, [this, objPosition, deactiveObject] { Land(objPosition, deactiveObject); }});
    }
}

void MoveCoinsToObject::Land(const Ref<SceneObject>& objPosition, const Ref<SceneObject>& deactiveObject) {
    // Has to come first: it also hides the particles and moves them to zero, which would undo the
    // burst set up below.
    ResetAllCoins();
    particle->Self()->SetPosition(objPosition->Position());
    Show(deactiveObject, false);
    particle->Self()->SetActive(true);
    particle->Play();
}

void MoveCoinsToObject::ActiveCoins() {
    for (const Ref<UiRect>& coin : coins) coin->Self()->SetActive(true);
}

void MoveCoinsToObject::ResetAllCoins() {
    for (const Ref<UiRect>& coin : coins) {
        coin->Self()->SetLocalPosition(Vec3(0));
        coin->Self()->SetActive(false);
    }
    particle->Self()->SetLocalPosition(Vec3(0));
    particle->Self()->SetActive(false);
    blockerImg->Self()->SetActive(false);
}

// Older counter

void CountCoin::Describe(Fields& fields) {
    fields("coinsInt", coinsInt)("coinsText", coinsText)("candiBar", candiBar);
    fields.Method("CountCoins", &CountCoin::CountCoins).Method("CandyMove", &CountCoin::CandyMove);
}

void CountCoin::WhenStarted() {
    coinsInt = SettingsStore::GetInt("CurrentCoins");
    coinsText->text = std::to_string(coinsInt);
}

void CountCoin::CountCoins() { ++coinsInt; }

void CountCoin::CandyMove() {
    constexpr float kOpenSeconds = 6;
    candiBar->SetActive(true);
    DelayedCall(this, kOpenSeconds,
                {this,
                 [this] {
                     // Looked up only when the time is over; without an animator the bar stays
                     // open.
                     if (const Ref<Animator> animator = candiBar->GetComponent<Animator>())
                         animator->SetFlag("Close", true);
                 }})
        .SetRealTime();
}

} // namespace game
