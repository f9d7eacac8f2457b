/*
 * Lets a child open a tool's panel, pick or buy a look and see it fly to its place. ShowSkinPanel
 * fills the cells with the looks not being worn; a tapped cell pays if it must, then has the tool
 * wear and store the look and the panel fly its picture. The chosen look and the bought ones are
 * kept in the settings store, while three shared callbacks tell the panels which side to fade and
 * when to restore it. Panels listen only while enabled, so a panel has to be active before the
 * callbacks are raised.
 */
#include "game/looks/skin_panels.h"

#include <stdexcept>

#include "engine/animation/tweens.h"
#include "engine/core/lasting.h"
#include "engine/storage/settings_store.h"
#include "engine/ui/text.h"
#include "game/common/coins_controller.h"
#include "game/looks/looks_scene.h"

namespace game {
namespace {

struct LookEvents {
    Callback OnChangeSkin, OnResetRightPanel, OnResetLeftPanel;
};

constexpr float kSlideSeconds = 0.8f;
constexpr float kCoveredAlpha = 0.5f;
/// The second leg of a flight, into the case, is this much of the first.
constexpr float kIntoCaseShare = 0.5f;
constexpr std::string_view kGameFinishedKey = "GameFinished";

} // namespace

Callback& InstrumentSkinController::OnChangeSkin() { return Lasting<LookEvents>().OnChangeSkin; }
Callback& InstrumentSkinController::OnResetRightPanel() { return Lasting<LookEvents>().OnResetRightPanel; }
Callback& InstrumentSkinController::OnResetLeftPanel() { return Lasting<LookEvents>().OnResetLeftPanel; }

void InstrumentSkinController::Describe(Fields& fields) {
    fields("_skinList", _skinList)("_skinParent", _skinParent)("_controller", _controller);
    fields("_spriteLine", _spriteLine)("_sprite", _sprite)("_startPos", _startPos)("_endPos", _endPos);
    fields("_fadeImage", _fadeImage)("_nowSkin", _nowSkin);
    fields.Method("ShowSkinPanel", &InstrumentSkinController::ShowSkinPanel);
}

void InstrumentSkinController::WhenLoaded() {
    // WhenCreated falls back to front(), which an empty list does not have.
    if (_skinList.empty()) throw std::invalid_argument("a tool needs a look");
}

// A stored name that no look has any more gives the first look, as if nothing had been chosen.
void InstrumentSkinController::WhenCreated() {
    const std::string chosen = SettingsStore::GetText(Key());
    const auto look =
        std::ranges::find_if(_skinList, [&](const Ref<SkinObject>& skin) { return skin->Name() == chosen; });
    _nowSkin = look == _skinList.end() ? _skinList.front() : *look;
    ShowLook();
}

void InstrumentSkinController::ShowLook() {
    _sprite->sprite = _nowSkin->Sprite;
    if (!_spriteLine) return;
    _spriteLine->sprite = _nowSkin->SpriteLine;
    _spriteLine->Self()->SetActive(bool(_nowSkin->SpriteLine));
}

void InstrumentSkinController::ShowSkinPanel() {
    const Ref<SceneObject> panel = _skinParent->Self();
    // Switching the panel off first ends a flight still under way, through WhenDisabled; switching
    // it on below subscribes it again in time for the side's callback.
    panel->SetActive(false);
    _controller->ResetPanel();
    // If the previous tool shares this panel, ResetPanel has just started sliding it out; without
    // this that slide would pull against the one coming in.
    Tweens::KillOwnedBy(panel);
    panel->SetPosition(_startPos->Position());
    panel->SetActive(true);
    Slide(_endPos);
    _controller->SetInstrument(this);
    UpdateSkinList();
    if (_skinParent->sidePanel == SidePanel::Right) OnResetRightPanel()();
    if (_skinParent->sidePanel == SidePanel::Left) OnResetLeftPanel()();
}

void InstrumentSkinController::Slide(const Ref<SceneObject>& to) {
    MoveTo(_skinParent->Self(), to->Position(), kSlideSeconds).SetEase(Ease::Linear);
}

void InstrumentSkinController::UpdateSkinList() {
    std::size_t cell = 0;
    // The cell number advances only for a look that is offered: with looks A, B and C and B worn,
    // A gets cell 0, C gets cell 1, and cells from 2 on are hidden.
    for (const Ref<SkinObject>& skin : _skinList)
        if (skin != _nowSkin) _skinParent->SetChildInstrument(cell++, this, skin);
    _skinParent->HideChildrenFrom(cell);
}

void InstrumentSkinController::ChangeSkin(const Ref<SkinObject>& tempSkin) {
    _nowSkin = tempSkin;
    ShowLook();
    // A look from outside the list is worn for now but not stored, since WhenCreated searches only
    // this list.
    if (std::ranges::find(_skinList, tempSkin) != _skinList.end()) {
        SettingsStore::SetText(Key(), tempSkin->Name());
        // A child who chooses and then loses the game to a crash still finds the choice.
        SettingsStore::Save();
    }
    ResetPanels();
    // Subscribed panels answer by bringing their tools back to full alpha.
    OnChangeSkin()();
}

void InstrumentSkinController::ResetPanels() {
    // A slide still coming in would fight the one going out. The panel is left active at
    // _startPos, so it goes on hearing the callbacks.
    Tweens::KillOwnedBy(_skinParent->Self());
    Slide(_startPos);
}

// Takes a share from 0 to 1, not a percentage: the panels pass 0.5 or 1.
void InstrumentSkinController::ChangeAlpha(float percent) {
    for (const Ref<Image>& image : _fadeImage) image->color.a = percent;
}

void ChooseInstrumentSkin::Describe(Fields& fields) {
    fields("_nowInstrument", _nowInstrument)("_skinParent", _skinParent)("_skin", _skin)("_buyed", _buyed);
    fields("_coinObj", _coinObj)("_sprite", _sprite);
    fields.Method("ChooseSkin", &ChooseInstrumentSkin::ChooseSkin);
}

void ChooseInstrumentSkin::SetInstrument(const Ref<SkinParentController>& skinParent,
                                         const Ref<InstrumentSkinController>& instrument,
                                         const Ref<SkinObject>& skinObj, bool access) {
    _nowInstrument = instrument;
    _skinParent = skinParent;
    _skin = skinObj;
    _sprite->sprite = skinObj->SkinIcon;
    // Has tests only that the key exists, whatever its value, which is why Buy removes the key
    // after a refused payment instead of setting it to 0.
    _buyed = skinObj->Price <= 0 || access || SettingsStore::Has(skinObj->Name());
    _coinObj->SetActive(!_buyed);
    // The coin object may just have been switched off, so the search has to include inactive
    // objects.
    if (const Ref<Text> price = _coinObj->GetComponentInChildren<Text>(Inactive::Include))
        price->text = std::to_string(skinObj->Price);
    Self()->SetActive(true);
}

void ChooseInstrumentSkin::ChooseSkin() {
    if (!_skin || !_nowInstrument) return;
    if (!_buyed && !Buy()) {
        _nowInstrument->ResetPanels();
        return;
    }
    _nowInstrument->ChangeSkin(_skin);
    _skinParent->InstrumentToCase(_skin, Self());
}

// The look's key is written before the coins are taken, so that the save that takes them keeps it too: a crash can
// no longer keep the payment and lose the look.
bool ChooseInstrumentSkin::Buy() {
    const Ref<CoinsController> coins = CoinsController::Instaince;
    if (!coins) return false;
    SettingsStore::SetInt(_skin->Name(), 1);
    if (!coins->DecrementCoins(_skin->Price)) {
        SettingsStore::Remove(_skin->Name());
        return false;
    }
    _buyed = true;
    _coinObj->SetActive(false);
    return true;
}

void SkinParentController::Describe(Fields& fields) {
    fields("_childList", _childList)("_instrument", _instrument)("_rb", _rb)("_case", _case);
    fields("_leftSide", _leftSide)("_rightSide", _rightSide)("_blick", _blick)("_particle", _particle);
    fields("_pointFlight", _pointFlight)("sidePanel", sidePanel)("_instrumentButtons", _instrumentButtons);
    fields("_childButtons", _childButtons)("_duration", _duration);
}

void SkinParentController::WhenEnabled() {
    InstrumentSkinController::OnResetLeftPanel() += {this, &SkinParentController::DisableInstrumentLeft};
    InstrumentSkinController::OnResetRightPanel() += {this, &SkinParentController::DisableInstrumentRight};
    InstrumentSkinController::OnChangeSkin() += {this, &SkinParentController::EnableInstrumentAll};
}

// A flight cut short, by the panel closing or the scene ending, still gives every button back.
void SkinParentController::WhenDisabled() {
    InstrumentSkinController::OnResetLeftPanel() -= {this, &SkinParentController::DisableInstrumentLeft};
    InstrumentSkinController::OnResetRightPanel() -= {this, &SkinParentController::DisableInstrumentRight};
    InstrumentSkinController::OnChangeSkin() -= {this, &SkinParentController::EnableInstrumentAll};
    // Land is run by hand without the sparkle, as the picture never arrived; the tween is killed
    // first so that it cannot go on moving a hidden picture.
    if (IsFlying()) {
        _moveTween.Kill();
        Land(false);
    }
}

void SkinParentController::SetChildInstrument(std::size_t i, const Ref<InstrumentSkinController>& instrument,
                                              const Ref<SkinObject>& skinObj) {
    // Looks beyond the last cell are dropped quietly: with three cells, a fourth look at index 3
    // is not shown.
    if (i < _childList.size()) _childList[i]->SetInstrument(this, instrument, skinObj, i == 0);
}

void SkinParentController::HideChildrenFrom(std::size_t first) {
    for (std::size_t i = first; i < _childList.size(); ++i) _childList[i]->Self()->SetActive(false);
}

void SkinParentController::InstrumentToCase(const Ref<SkinObject>& skin, const Ref<SceneObject>& position) {
    _moveTween.Kill();
    const Ref<SceneObject> picture = _instrument->Self();
    _instrument->sprite = skin->Sprite;
    picture->SetPosition(position->Position());
    picture->SetActive(true);
    // Leftover speed would carry the picture off the tweened path.
    if (_rb) _rb->velocity = Vec2(0);
    SetInteractable(_instrumentButtons, false);
    SetInteractable(_childButtons, false);
    // Kept in a field because Land places the sparkles by it after the flight.
    _landing = LandingFor(position);
    // With a _duration of 0.8 the first leg takes 0.8 seconds and the second 0.4, so the landing
    // comes after 1.2.
    _moveTween = Sequence(picture)
                     .Append(MoveTo(picture, _pointFlight->Position(), _duration))
                     .Append(MoveTo(picture, _landing, _duration * kIntoCaseShare).SetEase(Ease::Linear))
                     .OnComplete({this, [this] { Land(true); }});
}

// The chosen look is already worn by its tool, so a look that lands there seems to stay where it came down.
Vec3 SkinParentController::LandingFor(const Ref<SceneObject>& cell) const {
    // The case comes first, then the tool's own picture; with neither, the second leg ends where
    // the first did.
    if (_case) return _case->Position();
    const Ref<ChooseInstrumentSkin> choice = cell->GetComponent<ChooseInstrumentSkin>();
    if (choice && choice->Instrument())
        if (const Ref<SceneObject> tool = choice->Instrument()->Picture()) return tool->Position();
    return _pointFlight->Position();
}

void SkinParentController::Land(bool withSparkle) {
    // The tool buttons come back only when both keys are non-zero, whereas the cell buttons below
    // come back on either kind of landing.
    if (SettingsStore::GetInt(kGameFinishedKey) != 0 &&
        SettingsStore::GetInt(InSalonInstrumentSkinsController::kFinishedKey) != 0)
        SetInteractable(_instrumentButtons, true);
    if (_rb) _rb->velocity = Vec2(0);
    // Null is allowed for, as Land also runs while the scene is ending.
    if (_instrument) _instrument->Self()->SetActive(false);
    if (withSparkle)
        for (const Ref<ParticleSystem>& sparkle : {_particle, _blick}) {
            if (!sparkle) continue;
            // With no case to mark the spot, the sparkles follow the landing in x and y but keep
            // their own z, so their depth in the scene does not change.
            if (!_case) {
                const Ref<SceneObject> at = sparkle->Self();
                at->SetPosition(Vec3(_landing.x, _landing.y, at->Position().z));
            }
            sparkle->Play();
        }
    SetInteractable(_childButtons, true);
}

void SkinParentController::SetInteractable(const std::vector<Ref<Button>>& buttons, bool interactable) {
    for (const Ref<Button>& button : buttons)
        if (button) button->interactable = interactable;
}

void SkinParentController::DisableInstrument(const std::vector<Ref<InstrumentSkinController>>& list) {
    for (const Ref<InstrumentSkinController>& tool : list) tool->ChangeAlpha(kCoveredAlpha);
}

void SkinParentController::EnableInstrumentThree(const std::vector<Ref<InstrumentSkinController>>& list) {
    for (const Ref<InstrumentSkinController>& tool : list) tool->ChangeAlpha(1);
}

void SkinParentController::EnableInstrumentAll() {
    EnableInstrumentThree(_leftSide);
    EnableInstrumentThree(_rightSide);
}

// The callback reaches panels of both sides, so one on the right ignores it. Restoring the right
// side matters when a right-hand panel was open before, as its tools would otherwise stay faded.
void SkinParentController::DisableInstrumentLeft() {
    if (sidePanel != SidePanel::Left) return;
    DisableInstrument(_leftSide);
    EnableInstrumentThree(_rightSide);
}

void SkinParentController::DisableInstrumentRight() {
    if (sidePanel != SidePanel::Right) return;
    DisableInstrument(_rightSide);
    EnableInstrumentThree(_leftSide);
}

} // namespace game
