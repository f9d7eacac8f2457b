// The bar's life, the looks of its buttons and its hints. Its panels are in "button_bar_panels.cpp".

#include "game/salon/button_bar.h"

#include "engine/core/lasting.h"
#include "engine/storage/settings_store.h"
#include "framework/hints/finger_manager.h"
#include "game/common/audio_player.h"
#include "game/common/scene_loader.h"
#include "game/salon/carousel.h"
#include "game/salon/in_salon_scene_controller.h"
#include "game/salon/instrument.h"
#include "game/salon/small_buttons.h"
#include "game/widgets/screen_layout.h"

namespace game {

namespace {

// A type of its own for Lasting, so that the bar, which listens, and AccessoryController, which
// raises it, reach the same callback.
struct FinishRequest : Callback {};

constexpr std::string_view kDemonstrateKey = "Demonstrate";

// Decides whether the shoes, dress and trousers buttons are wired, and whether WhenStarted lays
// out the panels or schedules their removal.
bool IsDressingScene() { return MOX::SceneLoader::GetCurrentScene() == MOX::Scenes::DesignerScene; }

} // namespace

void ButtonsAccesoryDown::Describe(Fields& fields) {
    fields("_childSprite", _childSprite)("_button", _button);
    fields.Method("SetChildImg", &ButtonsAccesoryDown::SetChildImg);
    fields.Method("ChangeColor", &ButtonsAccesoryDown::ChangeColor);
}

void ButtonsAccesoryDown::WhenCreated() {
    if (!_childSprite) _childSprite = Self()->GetComponentInChildren<Image>();
}

void PictureByGender::WhenStarted() {
    // Any gender but female takes the boy's picture.
    GetComponent<Image>()->sprite = InSalonSceneController::Instance()->clientGender == Gender::female ? _girl : _boy;
}

Callback& InstrumentButtonsController::OnShowFinishButton() { return Lasting<FinishRequest>(); }

void InstrumentButtonsController::Describe(Fields& fields) {
    fields("_salonScene", _salonScene)("_panelsOrientation", _panelsOrientation)("panelsParent", panelsParent);
    fields("scrollsPanelPositions", scrollsPanelPositions)("scrollsPanelScale", scrollsPanelScale);
    // The names bind by position, so they must stand in the order of Kind: Busi, Bants, Glasses,
    // Shoose, Dress, Trouses. Reordering Kind alone would tie the field names below to the wrong
    // drawers.
    auto& [busi, bants, glasses, shoose, dress, trouses] = _drawers;
    fields("scrollBusiPanel_girl", busi.girl)("scrollBusiPanel_boy", busi.boy);
    fields("scrollBantsPanel_girl", bants.girl)("scrollBantsPanel_boy", bants.boy);
    fields("scrollGlassesPanel_girl", glasses.girl)("scrollGlassesPanel_boy", glasses.boy);
    fields("scrollDress_girl", dress.girl)("scrollDress_boy", dress.boy);
    fields("scrollDressShoose", shoose.boy)("scrollTrousesPanel", trouses.boy);
    fields("scrollBusiPanelInst", busi.copy)("showAccesoryBusi", busi.show);
    fields("scrollBantsPanelInst", bants.copy)("showAccesoryBants", bants.show);
    fields("scrollGlassesPanelInst", glasses.copy)("showAccesoryGlasses", glasses.show);
    fields("scrollDressPanelShoose", shoose.copy)("showAccesoryShoose", shoose.show);
    fields("scrollDressPanelInst", dress.copy)("showDress", dress.show);
    fields("scrollTrousesPanelInst", trouses.copy)("showAccesoryTrouses", trouses.show);

    fields("buttons", buttons)("_busiCravats", _busiCravats)("_hatsBants", _hatsBants)("_glasses", _glasses);
    fields("_shoose", _shoose)("_dress", _dress)("_trouses", _trouses)("_right", _right)("_left", _left)("_OK", _OK);
    fields("_panelAcessories", _panelAcessories)("_panelAcessoriesPosition", _panelAcessoriesPosition);
    fields("_finishButton", _finishButton)("_finishPos", _finishPos)("_dressPos", _dressPos);

    fields.Method("StartDemonstarteButtons", &Bar::StartDemonstarteButtons);
    fields.Method("SaveInSettingsDemonstrateStatus", &Bar::SaveInSettingsDemonstrateStatus);
    fields.Method("FingerNextStep", &Bar::FingerNextStep);
    fields.Method("DemonstrateElixir", &Bar::DemonstrateElixir);
    fields.Method("StopDemonstrateElixir", &Bar::StopDemonstrateElixir);
}

void InstrumentButtonsController::WhenCreated() {
    Wire(_busiCravats, &Bar::OnButtonPressedBusi);
    Wire(_hatsBants, &Bar::OnButtonPressedBants);
    Wire(_glasses, &Bar::OnButtonPressedGlasses);
    // Outside the dressing scene the remaining three buttons get no handler here, even if they are
    // set.
    if (!IsDressingScene()) return;
    Wire(_shoose, &Bar::OnButtonPressesShoose);
    Wire(_dress, &Bar::OnButtonPressDress);
    Wire(_trouses, &Bar::OnButtonPressedTrouses);
}

// Skips a button that the scene leaves out. The lambda keeps its own copy of the reference and
// passes it on, so the handler knows which button was pressed.
void InstrumentButtonsController::Wire(const Ref<Button>& button, void (Bar::*handler)(const Ref<Button>&)) {
    if (button) button->clicked += {this, [this, button, handler] { (this->*handler)(button); }};
}

// Each subscription here has its counterpart in WhenDisabled. These callbacks are static and not
// owned by the bar, so one added here must be removed there too.
void InstrumentButtonsController::WhenEnabled() {
    ScrollingController::startScroll() += {this, &Bar::DownAllButtons};
    APanelController::panelShowed() += {this, &Bar::OnHideAccessoryPanel};
    APanelController::panelDeleted() += {this, &Bar::isAnyScrollPanelExist};
    InSalonSceneController::levelFinished() += {this, &Bar::DeactivateAllButtons};
    InSalonSceneController::activateButtons() += {this, &Bar::ActivateAllButtons};
    OnShowFinishButton() += {this, &Bar::ShowFinishButton};
}

void InstrumentButtonsController::WhenDisabled() {
    // A later WhenStarted finds the 1 and schedules no InitFingers.
    SettingsStore::SetInt(kGameFinishedKey, 1);
    ScrollingController::startScroll() -= {this, &Bar::DownAllButtons};
    APanelController::panelShowed() -= {this, &Bar::OnHideAccessoryPanel};
    APanelController::panelDeleted() -= {this, &Bar::isAnyScrollPanelExist};
    InSalonSceneController::levelFinished() -= {this, &Bar::DeactivateAllButtons};
    InSalonSceneController::activateButtons() -= {this, &Bar::ActivateAllButtons};
    OnShowFinishButton() -= {this, &Bar::ShowFinishButton};
}

void InstrumentButtonsController::WhenStarted() {
    constexpr float kStripSeconds = 1.5f, kFinishAfter = 7, kHintAfter = 2, kCleanUpAfter = 2;
    // Only x is moved; the strip keeps its height.
    MoveXTo(_panelAcessories, _panelAcessoriesPosition->Position().x, kStripSeconds);
    if (IsDressingScene()) SetScrollePanelsPosisionsOnScreen();
    // If an item press has already brought the button in, this late call finds _finishButtonStatus
    // set and does nothing.
    DelayedCall(this, kFinishAfter, &Bar::ShowFinishButton).SetRealTime();
    if (SettingsStore::GetInt(kGameFinishedKey) == 0) DelayedCall(this, kHintAfter, &Bar::InitFingers).SetRealTime();
    GetFromSettingsDemonstrateStatus();
    // Unlike the two delays above, this one is not set to real time.
    if (!IsDressingScene()) DelayedCall(this, kCleanUpAfter, &Bar::DeactivatePanels);
}

// The button must carry a ButtonsAccesoryDown, which is used without a check. NormalButton undoes
// both the pressed look and the tint.
void InstrumentButtonsController::PressedButton(const Ref<Button>& thisButton) {
    ShowPressed(*thisButton, true);
    thisButton->GetComponent<ButtonsAccesoryDown>()->ChangeColor(Color::FromBytes(255, 235, 4));
}

void InstrumentButtonsController::NormalButton(const Ref<Button>& thisButton) {
    ShowPressed(*thisButton, false);
    thisButton->GetComponent<ButtonsAccesoryDown>()->ChangeColor(kWhite);
}

// Walks only `buttons`, so the arrows and the OK button are left alone.
void InstrumentButtonsController::ResetButtons(const Ref<Button>& thisButton) {
    for (const Ref<Button>& button : buttons)
        if (button != thisButton) NormalButton(button);
}

// Answers the start of a scroll and ignores its argument. The bar's buttons become usable again,
// but the arrows and OK keep their state, since RaiseButtons does not touch them.
void InstrumentButtonsController::DownAllButtons(bool /*down*/) {
    PlaySound();
    RaiseButtons(/*interactable=*/true);
}

// RaiseButtons releases the pressed look; SetInteractable then extends the block to the arrows and
// OK. ActivateAllButtons lifts the block without changing any look.
void InstrumentButtonsController::DeactivateAllButtons() {
    RaiseButtons(/*interactable=*/false);
    SetInteractable(false);
}

void InstrumentButtonsController::ActivateAllButtons() { SetInteractable(true); }

void InstrumentButtonsController::RaiseButtons(bool interactable) {
    for (const Ref<Button>& button : buttons) {
        ShowPressed(*button, false);
        button->interactable = interactable;
    }
}

void InstrumentButtonsController::SetInteractable(bool interactable) {
    for (const Ref<Button>& button : buttons) button->interactable = interactable;
    // These three may be absent from a scene, whereas the entries of `buttons` are used unchecked
    // and must all be set.
    for (const Ref<Button>& button : {_right, _left, _OK})
        if (button) button->interactable = interactable;
}

void InstrumentButtonsController::PlaySound() const {
    // Stopping first makes a quick second press restart the sound.
    AudioPlayer::Instance()->Stop(showHide);
    AudioPlayer::Instance()->Play(showHide);
}

void InstrumentButtonsController::ShowFinishButton() {
    constexpr float kSeconds = 1, kPulseAfter = 2;
    // The exchange sets the flag and returns its old value, so the first call goes on and later
    // ones leave. With an item pressed at 3 s, the button arrives at 4 s and starts to pulse at 5
    // s, and the timer's call at 7 s changes nothing.
    if (std::exchange(_finishButtonStatus, true)) return;
    MoveTo(_finishButton->Self(), _finishPos->Position(), kSeconds);
    DelayedCall(_finishButton, kPulseAfter, {_finishButton, &BtnFinishController::Pulsation}).SetRealTime();
}

void InstrumentButtonsController::InitFingers() {
    using namespace MOX_Tutorials;
    // The hint starts on the dress button, so a scene without one gets no hint.
    if (!_dress) return;
    FingerManager::Init();
    _dress->clicked += {this, &Bar::FingerNextStep};
    // Both taps loop endlessly, so the finger moves from the button to _dressPos only when a click
    // calls FingerNextStep.
    _fingerTutorial =
        FingerTutorial({Tap(_dress->Self()).SetLoops(kEndlessLoops), Tap(_dressPos).SetLoops(kEndlessLoops)});
    _fingerTutorial.Play();
}

void InstrumentButtonsController::FingerNextStep() {
    if (_fingerTutorial) _fingerTutorial.NextStep();
}

// Presses the buttons in turn for show, scrolling as it goes. Four buttons on one page take 0.3 +
// 3 × 0.5 + 0.5 = 2.3 s, and each page turn adds 0.5 s. The list must not be empty, as at(0)
// throws.
Routine InstrumentButtonsController::Demonstrate() {
    constexpr float kFirstBeat = 0.3f, kBeat = 0.5f;
    const Ref<InSalonSceneController> salon = InSalonSceneController::Instance();
    salon->PlayFingerTapFirst();
    ShowPressed(*buttons.at(0), true);
    co_await Seconds(kFirstBeat);
    for (int i = 1; i < int(buttons.size()); ++i) {
        // Releases the button shown before this one and blocks the whole list, so that just one
        // looks pressed.
        RaiseButtons(/*interactable=*/false);
        salon->PlayFingerTap();
        ShowPressed(*buttons[std::size_t(i)], true);
        co_await Seconds(kBeat);
        // Looks one button ahead: if button 3 begins a later page, the scroll happens after button
        // 2 is shown. On the last pass i + 1 equals the size of the list, one past its last index.
        if (!ScrollingController::BeginsLaterPage(i + 1)) continue;
        salon->PlayFingerSwipe();
        ScrollingController::Instance()->LerpToPosTutorial(i + 1);
        co_await Seconds(kBeat);
    }
    // The buttons are left blocked; DownAllButtons or ActivateAllButtons makes them usable again.
    RaiseButtons(/*interactable=*/false);
    salon->StopPlayFingerTap();
    ScrollingController::Instance()->LerpToPosTutorial(0);
    co_await Seconds(kBeat);
    salon->PlayFingerOK();
}

// Writes the store only and leaves demonstrateDone as it is; WhenStarted reads the value back
// through the method below.
void InstrumentButtonsController::SaveInSettingsDemonstrateStatus() { SettingsStore::SetInt(kDemonstrateKey, 1); }

void InstrumentButtonsController::GetFromSettingsDemonstrateStatus() {
    // Any stored value other than 1 counts as not done.
    demonstrateDone = SettingsStore::GetInt(kDemonstrateKey) == 1;
}

// This pair goes through the _salonScene field, not Instance() as Demonstrate does, so the field
// must be set.
void InstrumentButtonsController::DemonstrateElixir() { _salonScene->PlayFingerElixir(); }
void InstrumentButtonsController::StopDemonstrateElixir() { _salonScene->StopPlayFingerElixir(); }

} // namespace game
