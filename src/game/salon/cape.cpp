/*
 * Lets a player drag a cape from its stand onto the client, with a finger that hints at how.
 * CapeSkinController picks the look, hangs a second, hidden sprite on the client and slides the
 * stand's cape in; only then does CapeController accept drags. When the dragged cape meets the
 * client's collar, CapeController calls ChangeTexture and destroys itself. ChangeTexture raises
 * onCapeDressed, which sends CapeStand away, and shows the instrument panel. At the end of the
 * level the worn cape fades and is destroyed along with CapeSkinController.
 */
#include "game/salon/cape.h"

#include "engine/animation/tweens.h"
#include "engine/core/lasting.h"
#include "engine/storage/settings_store.h"
#include "framework/core/delayed_call_handler.h"
#include "framework/core/pause_manager.h"
#include "framework/hints/finger_manager.h"
#include "game/common/audio_player.h"
#include "game/salon/button_bar.h"
#include "game/salon/in_salon_panel_controller.h"
#include "game/salon/in_salon_scene_controller.h"
#include "game/salon/panel_controller.h"

namespace game {

using namespace MOX_Tutorials;
using MOX::DelayedCallHandler;
using Bar = InstrumentButtonsController;

namespace {

struct CapeEvents {
    Callback onCapeDressed;
};

/// The key of the chosen look, and the tag of the place on a client where the cape hangs.
constexpr std::string_view kCape = "Cape";
/// Among the client's own pictures.
constexpr int kPreviewOrder = 11, kWornOrder = 4;
/// Above the reactions, so that none of them swings an arm out of the cape.
constexpr int kArmsTrack = 1;

constexpr float kCapeHintAfter = 2, kCapeHintSeconds = 2, kCutHintAfter = 1.5f, kCutHintSeconds = 1.5f;
constexpr int kCutHintLoops = 2;
constexpr float kFingerScale = 0.4f;
constexpr float kTakeOffSeconds = 0.25f;

// Returns the first collider's object that carries the tag, the same tag that
// CapeController::WhenTriggerEntered looks for. It throws rather than return null, so a client
// without such a place fails here and not at the drop.
Ref<SceneObject> CollarOf(const Ref<SceneObject>& client) {
    for (const Ref<Collider>& collider : client->GetComponentsInChildren<Collider>())
        if (collider->Self()->tag == kCape) return collider->Self();
    throw std::runtime_error(client->Name() + " has no place for a cape");
}

} // namespace

Callback& CapeSkinController::onCapeDressed() { return Lasting<CapeEvents>().onCapeDressed; }

void CapeSkinController::Describe(Fields& fields) {
    fields("_capeList", _capeList)("_capeSprite", _capeSprite)("_capeOnTableSprite", _capeOnTableSprite);
    fields("_capeController", _capeController)("_capeSpeedShow", _capeSpeedShow);
    fields("_capeHidePos", _capeHidePos)("_capeShowPos", _capeShowPos);
    fields("_textureOldList", _textureOldList)("_textureNewList", _textureNewList)("_materialList", _materialList);
    fields("_inSalonSceneController", _inSalonSceneController)("_inSalonPanelController", _inSalonPanelController);
    fields("_randomCharacter", _randomCharacter)("_fingerCapeStartPosition", _fingerCapeStartPosition);
    fields("_cutFingerPosition", _cutFingerPosition)("_hairPos", _hairPos);
}

// Later code leans on these checks: WhenCreated takes the front of _capeList, and ChangeTexture
// uses an index found in _textureOldList on the other two lists without testing it.
void CapeSkinController::WhenLoaded() {
    if (_capeList.empty()) throw std::invalid_argument("the cape needs a look");
    if (_textureNewList.size() != _textureOldList.size() || _materialList.size() != _textureOldList.size())
        throw std::invalid_argument("each old texture needs a new one and a material");
}

void CapeSkinController::WhenCreated() {
    // Set before the early returns, so that both of them leave the default look chosen.
    _capeIndex = 0;
    if (!SettingsStore::Has(kCape)) {
        _capeOnTableSprite->sprite = _capeList.front()->Sprite;
        return;
    }
    const std::string chosen = SettingsStore::GetText(kCape);
    const auto look =
        std::ranges::find_if(_capeList, [&](const Ref<CapeSkin>& skin) { return skin->Name() == chosen; });
    // A look that is no longer there: the default is worn, and the stand keeps the picture that the scene gave it.
    if (look == _capeList.end()) return;
    _capeIndex = std::size_t(look - _capeList.begin());
    _capeOnTableSprite->sprite = (*look)->Sprite;
}

void CapeSkinController::WhenStarted() {
    // Has to come first, as HangOnClient and FindTexture both work on _currentClient.
    _currentClient = _randomCharacter->client->Self();
    HangOnClient();
    FindTexture();
    DelayedCallHandler::DelayedCall({this, &CapeSkinController::ShowFinger}, kCapeHintAfter);
    SlideIn();
}

// As one of the client's parts it lies between body and head, and breathes along.
void CapeSkinController::HangOnClient() {
    _capeSprite->Self()->SetActive(false);
    // The sprite keeps order 11 while it serves as a preview; CapeController lowers it to 4 once
    // the cape is put on.
    _capeSprite->order = kPreviewOrder;
    _capeSprite->Self()->SetParent(CollarOf(_currentClient), Keep::Local);
    InSalonSceneController::levelFinished() += {this, &CapeSkinController::TakeOff};
}

// Leaves _textureIndex empty when the client has no material or its texture is not listed, and
// ChangeTexture then replaces nothing. A texture in third place gives index 2.
void CapeSkinController::FindTexture() {
    const Ref<Material> material = _currentClient->GetComponent<Skeleton>()->material;
    if (!material) return;
    const auto listed = std::ranges::find(_textureOldList, material->texture);
    if (listed != _textureOldList.end()) _textureIndex = std::size_t(listed - _textureOldList.begin());
}

void CapeSkinController::SlideIn() {
    const Ref<SceneObject> cape = _capeOnTableSprite->Self();
    cape->SetPosition(_capeHidePos->Position());
    // Dragging is allowed only on arrival; before that, the tween and the pointer would both be
    // setting the cape's position.
    MoveTo(cape, _capeShowPos->Position(), _capeSpeedShow).OnComplete({this, [this] {
                                                                           _capeController->SetStatus(true);
                                                                       }});
}

void CapeSkinController::ShowFinger() {
    // The hint comes by a delayed call, and the cape may already be on by then.
    if (_inSalonSceneController->CapeActive) return;
    if (finger) finger.NextStep();
    FingerManager::fingerPrefab->SetLocalScale(Vec3(kFingerScale));
    // The first step loops without end, so it stops only when NextFinger ends it. The second plays
    // twice, 2 × 1.5 = 3 seconds, and then OnComplete clears the flags.
    finger = FingerTutorial({
        Drag(_fingerCapeStartPosition, _capeSprite->Self(), kCapeHintSeconds).SetLoops(kEndlessLoops),
        Drag(_cutFingerPosition, _hairPos.at(0), kCutHintSeconds).SetLoops(kCutHintLoops),
    });
    finger.OnComplete({this, [this] { _fingerRuns = _fingerWaits = false; }});
    finger.Play();
    _fingerRuns = true;
    WaitForPanel();
}

// Button events and panel events feed the same handler. WhenDisabled has to undo exactly this
// list, so a change to one belongs in the other.
void CapeSkinController::WhenEnabled() {
    for (CallbackBool* pressed : {&Bar::buttonPressedBants(), &Bar::buttonPressedGlasses(), &Bar::buttonPressedBusi()})
        *pressed += {this, &CapeSkinController::OnPanelShown};
    APanelController::panelShowed() += {this, &CapeSkinController::OnPanelShown};
}

void CapeSkinController::WhenDisabled() {
    for (CallbackBool* pressed : {&Bar::buttonPressedBants(), &Bar::buttonPressedGlasses(), &Bar::buttonPressedBusi()})
        *pressed -= {this, &CapeSkinController::OnPanelShown};
    APanelController::panelShowed() -= {this, &CapeSkinController::OnPanelShown};
}

// The state is recorded even when no hint is running, because WaitForPanel consults it when a step
// starts later.
void CapeSkinController::OnPanelShown(bool shown) {
    _panelShown = shown;
    if (shown) return WaitForPanel();
    if (!_fingerWaits) return;
    _fingerWaits = false;
    finger.Show();
}

// Both the stand and the scissors lie where a chest of things to wear rests.
void CapeSkinController::WaitForPanel() {
    // Makes repeated calls harmless: the finger is hidden once, and only while a panel is open and
    // a step is running. A second "shown" finds _fingerWaits already true and returns.
    if (!_panelShown || !_fingerRuns || _fingerWaits) return;
    finger.Hide();
    _fingerWaits = true;
}

void CapeSkinController::NextFinger() {
    // If the cape goes on before the first hint has appeared, there is no finger yet, and the
    // scissors' hint is skipped as well.
    if (!finger) return;
    finger.Stop();
    // Clearing both flags keeps a panel that closes during the coming delay from showing the
    // stopped finger.
    _fingerRuns = _fingerWaits = false;
    if (SettingsStore::GetInt(kGameFinishedKey) != 0) return;
    DelayedCallHandler::DelayedCall({this,
                                     [this] {
                                         finger.NextStep();
                                         _fingerRuns = true;
                                         // A panel opened during the delay was only recorded,
                                         // since no step was running, so it is checked again here.
                                         WaitForPanel();
                                     }},
                                    kCutHintAfter);
}

void CapeSkinController::ChangeTexture() {
    NextFinger();
    onCapeDressed()();
    // Also stops a ShowFinger call that is still waiting for its delay.
    _inSalonSceneController->CapeActive = true;
    _capeSprite->sprite = _capeList[_capeIndex]->Sprite;
    _capeSprite->Self()->SetActive(true);
    // Loops on its own track until TakeOff plays another animation there.
    _currentClient->GetComponent<Skeleton>()->Play("arms_under_cape", /*loop=*/true, kArmsTrack);
    _inSalonPanelController->ShowInstrumentPanel();
    if (_textureIndex) _materialList[*_textureIndex]->texture = _textureNewList[*_textureIndex];
}

// The client goes on to other scenes, and the cape stays in the salon.
void CapeSkinController::TakeOff() {
    _currentClient->GetComponent<Skeleton>()->Play("arms_free", /*loop=*/false, kArmsTrack);
    FadeTo(_capeSprite, 0, kTakeOffSeconds);
    Destroy(_capeSprite->Self(), kTakeOffSeconds);
    Destroy(Self(), kTakeOffSeconds); // with its hints, and a cape that was never put on
}

// The cape on its stand

void CapeController::Describe(Fields& fields) {
    fields("_beginPos", _beginPos)("_canDrag", _canDrag)("_capeSkinController", _capeSkinController);
    fields.Method("SetStatus", &CapeController::SetStatus);
}

bool CapeController::CanBeTaken() const { return _canDrag && !MOX::PauseManager::IsPaused(); }

void CapeController::WhenPointerDown(const PointerEvent&) {
    constexpr Vec3 kSwell{0.14f, 0.08f, 0};
    if (!CanBeTaken()) return;
    AudioPlayer::Instance()->Play("nizhniye_knopki");
    // Ends a wiggle still in progress, so that quick taps each swell from the resting scale
    // instead of adding up.
    _wiggle.Complete();
    _wiggle = PunchScale(Self(), kSwell, /*seconds=*/0.4f, /*vibrations=*/3);
}

// While the cape follows the pointer at depth 0, the sprite on the client appears as a preview of
// where it belongs.
void CapeController::WhenDragged(const PointerEvent& event) {
    if (!CanBeTaken()) return;
    _cape->Self()->SetActive(true);
    Self()->SetPosition({Vec2(Camera::Main()->ScreenToWorld(event.position)), 0});
}

// Does not ask CanBeTaken, so a cape let go after a pause began still returns to its place.
void CapeController::WhenPointerUp(const PointerEvent&) {
    _cape->Self()->SetActive(false);
    Self()->SetPosition(_beginPos->Position());
}

void CapeController::WhenTriggerEntered(Collider& other) {
    if (other.Self()->tag != kCape) return;
    _cape->order = kWornOrder;
    _capeSkinController->ChangeTexture();
    // Without this, letting go of the pointer would reach WhenPointerUp, which hides the sprite
    // that was just put on.
    Destroy(Self());
}

void CapeStand::Leave() {
    constexpr float kRollSeconds = 0.35f;
    AudioPlayer::Instance()->Play("Ramka");
    _sparkles->Play();
    MoveTo(Self(), _awayPos->Position(), kRollSeconds).SetEase(Ease::InQuad);
    // Delayed by the length of the roll, so the stand is gone only when it has arrived.
    Destroy(Self(), kRollSeconds);
}

void ResetMaterials::Describe(Fields& fields) {
    fields("_textureNewList", _textureNewList)("_materialList", _materialList);
}

void ResetMaterials::WhenCreated() {
    // Pairs the lists by index. Materials beyond the last texture are left alone, while a texture
    // without a material makes at() throw.
    for (std::size_t i = 0; i < _textureNewList.size(); ++i) _materialList.at(i)->texture = _textureNewList[i];
}

} // namespace game
