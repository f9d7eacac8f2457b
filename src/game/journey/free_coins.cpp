#include "game/journey/free_coins.h"

#include "engine/animation/tweens.h"
#include "framework/services/ads_manager.h"
#include "game/common/audio_controller.h"
#include "game/common/coins_controller.h"
#include "game/journey/coins_flight.h"

namespace game {

using MOX::AdsManager;
using MOX::AudioController;
using MOX::StreamGroup;

namespace {

constexpr int kCoinsForAVideo = 3;
constexpr float kCloseButtonAfter = 3;

void Show(const Ref<SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

} // namespace

// Video for coins

void ShowVideoToFreeCoins::Describe(Fields& fields) {
    fields("deactiveObject", deactiveObject);
    fields.Method("Rewarded", &ShowVideoToFreeCoins::Rewarded);
}

// A method, not a closure: a second tap while the video plays joins the same reward, and the list drops the copy.
void ShowVideoToFreeCoins::Rewarded() {
    AdsManager::TryShowRewardedVideoAd({this, &ShowVideoToFreeCoins::Earned}, nullptr, /*successOnDisabled=*/false,
                                       /*not_used=*/true);
}

// The coins fly home to the flight's own object, which sits on the coin display.
void ShowVideoToFreeCoins::Earned() {
    if (const Ref<MoveCoinsToObject> flight = MoveCoinsToObject::Instaince)
        flight->MoveCoins(flight->Self(), deactiveObject, /*needToDeativeNow=*/true);
    if (const Ref<CoinsController> balance = CoinsController::Instaince) balance->AddNewCoinsCount(kCoinsForAVideo);
}

// The panel

void FreeCoinsPanelController::Describe(Fields& fields) {
    fields("btnClose", btnClose);
    fields.Method("ClosePanel", &FreeCoinsPanelController::ClosePanel);
}

void FreeCoinsPanelController::WhenStarted() {
    btnClose->clicked += {this, &FreeCoinsPanelController::ClosePanel};
    CallAfter(kCloseButtonAfter, {this, &FreeCoinsPanelController::ShowCloseButton});
}

void FreeCoinsPanelController::ShowCloseButton() { btnClose->Self()->SetActive(true); }

void FreeCoinsPanelController::ClosePanel() {
    Self()->SetActive(false);
    AdsManager::ShowSmallBanner();
}

// Its opening button

void PurchaseGameController::Describe(Fields& fields) { fields("freeCoinsPanel", freeCoinsPanel); }

void PurchaseGameController::WhenStarted() {
    btnClose = GetComponent<Button>();
    btnClose->clicked += {this, &PurchaseGameController::OpenPanel};
}

void PurchaseGameController::OpenPanel() { freeCoinsPanel->SetActive(true); }

// The offers

void ShopActiveController::Describe(Fields& fields) {
    fields("getFreeImg", getFreeImg)("FreeCoinsGame", FreeCoinsGame)("Reward", Reward);
    fields("fingerRight", fingerRight)("fingerLeft", fingerLeft)("btnCloth", btnCloth);
}

// A panel closed before all its offers were in would open empty from then on: it brings them in again instead.
void ShopActiveController::WhenEnabled() {
    if (_revealed) return;
    if (_begun) StartOver();
    _begun = true;
    StartRoutine(Reveal());
}

Routine ShopActiveController::Reveal() {
    constexpr float kBadgeAfter = 4, kOffersAfter = 1, kBounceGap = 0.25f, kFingersAfter = 0.2f;
    constexpr float kSwell = 1.1f, kSqueeze = 0.9f, kRest = 1;
    co_await Seconds(kBadgeAfter);
    getFreeImg->SetEnabled(true);
    co_await Seconds(kOffersAfter);
    Show(FreeCoinsGame, true);
    Show(Reward, true);
    ScaleOffers(kSwell);
    AudioController::PlaySound("Button - Click", StreamGroup::FX, 1, false);
    co_await Seconds(kBounceGap);
    ScaleOffers(kSqueeze);
    co_await Seconds(kBounceGap);
    ScaleOffers(kRest);
    AudioController::PlaySound("Button - Click", StreamGroup::FX, 1, false);
    co_await Seconds(kFingersAfter);
    for (const Ref<SceneObject>& shown : {fingerLeft, fingerRight}) Show(shown, true);
    if (btnCloth) Show(btnCloth->Self(), true);
    _revealed = true;
}

void ShopActiveController::ScaleOffers(float scale) const {
    constexpr float kSeconds = 0.2f;
    for (const Ref<SceneObject>& offer : {FreeCoinsGame, Reward})
        if (offer) ScaleTo(offer, scale, kSeconds);
}

// Back as the scene has it; the close button stays, since the panel shows it by itself.
void ShopActiveController::StartOver() const {
    getFreeImg->SetEnabled(false);
    for (const Ref<SceneObject>& offer : {FreeCoinsGame, Reward}) {
        if (!offer) continue;
        Tweens::KillOwnedBy(&*offer);
        offer->SetActive(false);
        offer->SetLocalScale(Vec3(1));
    }
    for (const Ref<SceneObject>& hidden : {fingerLeft, fingerRight}) Show(hidden, false);
}

} // namespace game
