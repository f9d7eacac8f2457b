/*
 * Turns a tap on a tool's button into the game's current mode, and passes the pressed look from
 * the former tool to the new one. `Use` asks `CanBeUsed`, sets the mode, toggles the colour panel
 * for paint, announces the type and then swaps `activeButton`, the slot that the panel controller
 * empties when it closes. The elixir is not kept as a selection: its tap acts on the hair at once,
 * then holds the lock shared with dragged tools for a while.
 */
#include "game/salon/instrument.h"

#include "engine/animation/animator.h"
#include "engine/core/lasting.h"
#include "engine/input/input.h"
#include "engine/storage/settings_store.h"
#include "game/common/audio_player.h"
#include "game/common/main_game_controller.h"
#include "game/hair/hair.h"
#include "game/salon/in_salon_panel_controller.h"
#include "game/salon/in_salon_scene_controller.h"
#include "game/salon/skin_object.h"

namespace game {
namespace {

struct InstrumentEvents {
    CallbackButton buttonPressedType;
};

constexpr float kElixirLockSeconds = 1.5f;

} // namespace

void ShowPressed(Button& button, bool pressed) {
    const auto animator = button.GetComponent<Animator>();
    // The opposite trigger is withdrawn first, since one still waiting from a quick change would
    // fire later and undo this state.
    animator->ResetTrigger(pressed ? "Normal" : "Pressed");
    animator->SetTrigger(pressed ? "Pressed" : "Normal");
    // A release also makes the button tappable again; a press leaves that setting as it is.
    if (!pressed) button.interactable = true;
}

CallbackButton& Instrument::buttonPressedType() { return Lasting<InstrumentEvents>().buttonPressedType; }

void Instrument::Use() {
    if (!CanBeUsed()) return;
    const auto game = MainGameController::Instance();
    game->mode = _mode;
    if (_type == Instruments::paint) {
        AudioPlayer::Instance()->Stop(showHide);
        AudioPlayer::Instance()->Play(showHide);
        _inSalonPanelController->MoveColorPanels();
    }
    // Listeners find the new mode already set, but `activeButton` still naming the former tool.
    buttonPressedType()(_type);
    ShowPressed(*_button, true);
    TakeOverFrom(std::exchange(game->activeButton, _button));
}

bool Instrument::CanBeUsed() const {
    // The panel counts as active while it slides, so taps are refused then too. One finger gives a
    // touch count of 1 at most; a second one makes it 2, and the tap is ignored.
    return _inSalonSceneController->CapeActive && !_inSalonPanelController->IsColorPanelActive() &&
           Input::TouchCount() <= 1 && !_inSalonSceneController->instrumentDragWorking;
}

void Instrument::TakeOverFrom(const Ref<Button>& former) const {
    // Null when no tool was chosen before, or when `CloseColorPanel` has emptied the slot.
    if (!former) return;
    // The paint button has just opened the panel, and must not shut it again.
    if (former->Self()->tag == "BtnPaint" && former != _button) _inSalonPanelController->MoveColorPanels();
    ShowPressed(*former, false);
}

void Instrument::ShowChosenLook() const {
    if (_skins.empty()) return;
    const std::string chosen = SettingsStore::GetText(Name());
    const auto look = std::find_if(_skins.begin(), _skins.end(), [&](auto& skin) { return skin->Name() == chosen; });
    // A stored name that matches none of the skins falls back to the first, so `end()` is never
    // dereferenced. Both images get the same sprite.
    _sprite->sprite = _spriteLine->sprite = (look == _skins.end() ? _skins.front() : *look)->Sprite;
}

void Instrument::Describe(Fields& fields) {
    fields("_mode", _mode)("_type", _type)("_skins", _skins)("_sprite", _sprite)("_spriteLine", _spriteLine);
    fields("_button", _button)("_inSalonSceneController", _inSalonSceneController);
    fields("_inSalonPanelController", _inSalonPanelController)("showHide", showHide);
    fields.Method("Use", &Instrument::Use);
}

void Instrument::WhenCreated() {
    ShowChosenLook();
    // Has to be settled here, because `WhenEnabled` uses the button without a check.
    if (!_button) _button = GetComponent<Button>();
}

void Instrument::WhenEnabled() { _button->clicked += {this, &Instrument::Use}; }

void Instrument::WhenDisabled() {
    if (_button) _button->clicked -= {this, &Instrument::Use};
    // Clears the mode whichever tool had set it; `DragDrop` sets its own again when a drag begins.
    // The controller may be gone by now, hence the test.
    if (const auto game = MainGameController::Instance()) game->mode = Mode::MODE_NONE;
}

void ElexirUseTap::ElexirUse() {
    const auto salon = InSalonSceneController::Instance();
    if (salon->instrumentDragWorking) return;
    MainGameController::Instance()->mode = Mode::MODE_ELIXIR;
    // Press and release follow each other in one call, a whole stroke without a drag, and the mode
    // has to be in place before them.
    hair->MouseButtonDown();
    hair->MouseButtonUp();
    // Until this is lifted, `Instrument::CanBeUsed` refuses taps and `DragDrop` ignores new
    // presses as well.
    salon->instrumentDragWorking = true;
    // Not a routine, which would end with the lock still on if the cabinet were hidden meanwhile.
    CallAfter(kElixirLockSeconds, {salon, [salon] { salon->instrumentDragWorking = false; }});
}

void ElexirUseTap::Describe(Fields& fields) { fields("hair", hair)("buttonElexir", buttonElexir); }

// Listens anew at each enabling, so that the button's `Instrument` is always asked before the lock is set.
void ElexirUseTap::WhenEnabled() {
    // Were this handler to run first, its lock would make `CanBeUsed` refuse the very same tap.
    // Nothing is released at disabling, so the removal also keeps one tap from counting twice.
    buttonElexir->clicked -= {this, &ElexirUseTap::ElexirUse};
    buttonElexir->clicked += {this, &ElexirUseTap::ElexirUse};
}

} // namespace game
