#include "game/salon/button_bar.h"

#include "engine/core/lasting.h"
#include "engine/storage/settings_store.h"

namespace game {

namespace {

struct BarEvents {
    Callback hideAllPanels;
};

} // namespace

void ButtonsAccesoryDown::Describe(Fields& fields) {
    fields("_childSprite", _childSprite)("_button", _button);
    fields.Method("SetChildImg", &ButtonsAccesoryDown::SetChildImg);
}

void ButtonsAccesoryDown::WhenCreated() {
    if (!_childSprite) _childSprite = Self()->GetComponentInChildren<Image>();
}

Callback& InstrumentButtonsController::hideAllPanels() { return Lasting<BarEvents>().hideAllPanels; }

void InstrumentButtonsController::FingerNextStep() {
    if (_fingerTutorial) _fingerTutorial.NextStep();
}

void InstrumentButtonsController::Describe(Fields& fields) { fields("_trouses", _trouses); }

void InstrumentButtonsController::WhenDisabled() { SettingsStore::SetInt(kGameFinishedKey, 1); }

} // namespace game
