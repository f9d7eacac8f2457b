/*
 * Guides a child through the scene where tools get their looks. On creation a looping finger
 * starts if no game has been finished and the scene has not been left before; clicks and delayed
 * calls then move it over three buttons, with _step deciding whether a late call still counts.
 * Once a game has been finished, a routine makes a random object beat instead, and a tap on a
 * listed button restarts its wait. Scrolling the tool bar and changing scene are separate
 * components.
 */
#include "game/looks/looks_scene.h"

#include "engine/animation/tweens.h"
#include "engine/core/random.h"
#include "engine/storage/settings_store.h"
#include "framework/core/delayed_call_handler.h"
#include "framework/hints/finger_manager.h"
#include "game/common/audio_player.h"
#include "game/common/quendel_helpers.h"

namespace game {

using namespace MOX_Tutorials;
using MOX::DelayedCallHandler;

namespace {

constexpr std::string_view kGameFinishedKey = "GameFinished";
constexpr float kFingerScale = 0.2f;
constexpr float kSecondTapAfter = 1.1f, kLastTapAfter = 1;
constexpr float kPulseEvery = 5, kPulseSeconds = 0.5f;
/// Out and back three times.
constexpr int kPulseLoops = 6;

bool GameFinished() { return SettingsStore::GetInt(kGameFinishedKey) != 0; }

} // namespace

void InSalonInstrumentSkinsController::Describe(Fields& fields) {
    fields("_fingerPos", _fingerPos)("_buttons", _buttons)("_pulsationObject", _pulsationObject);
    fields("_pulsationValue", _pulsationValue)("_nowInstrument", _nowInstrument)("_startScale", _startScale);
    fields.Method("DisableTutorial", &InSalonInstrumentSkinsController::DisableTutorial);
    fields.Method("SetInstrument", &InSalonInstrumentSkinsController::SetInstrument);
}

void InSalonInstrumentSkinsController::WhenCreated() {
    // Checked with or without a hint, because the hint's steps index targets 0 to 2 directly.
    if (_fingerPos.size() != 3) throw std::invalid_argument("the hint needs three targets");
    if (!GameFinished() && SettingsStore::GetInt(kFinishedKey) == 0) StartHint();
}

void InSalonInstrumentSkinsController::StartHint() {
    _fingerPos[0]->clicked += {this, &InSalonInstrumentSkinsController::FirstTargetClicked};
    _fingerPos[1]->clicked += {this, &InSalonInstrumentSkinsController::SecondTargetClicked};
    FingerManager::Init();
    FingerManager::fingerPrefab->SetLocalScale(Vec3(kFingerScale));
    TapOn(_fingerPos[0]);
    // Locks first and unlocks the first target after, so that the target ends up usable even if it
    // is also in _buttons.
    for (const Ref<Button>& button : _buttons) button->interactable = false;
    _fingerPos[0]->interactable = true;
    _fingerPos[2]->Self()->SetActive(false);
}

void InSalonInstrumentSkinsController::TapOn(const Ref<Button>& target) {
    if (_fingerTutorial) _fingerTutorial.Stop(); // one finger at a time
    _fingerTutorial = FingerTutorial(Tap(target->Self()).SetLoops(kEndlessLoops));
    _fingerTutorial.Play();
}

void InSalonInstrumentSkinsController::FirstTargetClicked() {
    if (_fingerTutorial) _fingerTutorial.Stop();
    _step = Step::Second;
    DelayedCallHandler::DelayedCall({this, &InSalonInstrumentSkinsController::TapOnSecond}, kSecondTapAfter);
    // Unlocked at once rather than after the 1.1 seconds, so a click can come before the finger
    // does; TapOnSecond then finds Step::Last and does nothing.
    _fingerPos[1]->interactable = true;
}

// A child quicker than the finger has already gone on; it must not be sent back.
void InSalonInstrumentSkinsController::TapOnSecond() {
    if (_step == Step::Second) TapOn(_fingerPos[1]);
}

void InSalonInstrumentSkinsController::SecondTargetClicked() {
    if (_fingerTutorial) _fingerTutorial.Stop();
    _step = Step::Last;
    _fingerPos[2]->interactable = true;
    _fingerPos[2]->Self()->SetActive(true);
    AudioPlayer::Instance()->Play("hp-54");
    DelayedCallHandler::DelayedCall({this, &InSalonInstrumentSkinsController::TapOnLast}, kLastTapAfter);
}

void InSalonInstrumentSkinsController::TapOnLast() {
    // DisableTutorial may have put the finger on the last target during the one second of delay;
    // the playing test keeps that finger from being started over.
    if (_step == Step::Last && !_fingerTutorial.IsPlaying()) TapOn(_fingerPos[2]);
}

void InSalonInstrumentSkinsController::DisableTutorial() {
    if (!_fingerTutorial) return;
    _step = Step::Last;
    TapOn(_fingerPos[2]);
}

void InSalonInstrumentSkinsController::ResetPanel() {
    // ShowSkinPanel calls this before SetInstrument, so _nowInstrument is still the tool opened
    // before.
    if (_nowInstrument) _nowInstrument->ResetPanels();
}

void InSalonInstrumentSkinsController::WhenStarted() {
    for (const Ref<Button>& button : _buttons)
        button->clicked += {this, &InSalonInstrumentSkinsController::StopCorountine};
    _startScale = Vec3(1, 1, 0);
    if (GameFinished()) StartPulse();
}

void InSalonInstrumentSkinsController::StopCorountine() {
    StopRoutines("pulse");
    if (GameFinished()) StartPulse();
}

void InSalonInstrumentSkinsController::StartPulse() {
    if (!_pulsationObject.empty()) StartRoutine(Pulse(), "pulse");
}

// A beat is not awaited: six legs of 0.5 seconds take 3, so it ends within the next wait of 5.
// With the default _pulsationValue the scale goes out to 1.1, and the even number of legs brings
// it back. An inactive choice just costs that turn.
Routine InSalonInstrumentSkinsController::Pulse() {
    while (true) {
        co_await Seconds(kPulseEvery);
        const auto index = std::size_t(Random::Range(0, int(_pulsationObject.size())));
        const Ref<SceneObject> chosen = _pulsationObject[index];
        if (chosen && chosen->IsActive())
            ScaleTo(chosen, _startScale + _pulsationValue, kPulseSeconds).SetLoops(kPulseLoops, LoopType::Yoyo);
    }
}

void InSalonInstrumentSkinsController::WhenDisabled() { SettingsStore::SetInt(kFinishedKey, 1); }

void ScrollInstrumentBar::Describe(Fields& fields) {
    fields("_scrollPanel", _scrollPanel);
    fields.Method("Scroll", &ScrollInstrumentBar::Scroll);
}

// The bar never leaves its window empty: it stops where its first or its last tool reaches the edge.
void ScrollInstrumentBar::Scroll(float number) {
    const Ref<SceneObject> window = _scrollPanel->Self()->Parent();
    // With a bar of 1000 and a window of 600, spare is 400: from -350 a scroll of 100 would give
    // -450 and stops at -400. A bar shorter than its window gets spare 0 and stays at 0, which
    // also keeps the clamp's bounds in order.
    const float spare = std::max(0.f, _scrollPanel->Size().x - UiRect::On(window)->Size().x);
    const Vec2 at = _scrollPanel->AnchoredPosition();
    _scrollPanel->SetAnchoredPosition({std::clamp(at.x - number, -spare, 0.f), at.y});
}

void ChangeLevelButton::OnButtonClick() { QuendelHelpers::ChangeLevel(target); }

void ChangeLevelButton::Describe(Fields& fields) {
    ButtonClickHandler::Describe(fields);
    fields("target", target);
}

} // namespace game
