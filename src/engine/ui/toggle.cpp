/*
 * Keeps the on state and, through the `_lastOn` that a group's toggles share, turns the previous
 * one off when another goes on. Clicks and code both go through `SetOn`.
 */
#include "engine/ui/toggle.h"

namespace engine {

void Toggle::SetOn(bool on) {
    // Stored before anyone is told, so a listener that sets the same state again ends here.
    if (std::exchange(_isOn, on) == on) return;
    // The rival's listeners hear false before this one's hear true.
    if (on) SwitchOffRival();
    calls(on);
    changed(on);
}

void Toggle::SetGroup(const Ref<ToggleGroup>& group) {
    if (_group && _group != group && _group->_lastOn == this) _group->_lastOn = nullptr;
    _group = group;
    if (_isOn) SwitchOffRival();
}

void Toggle::SwitchOffRival() {
    const Ref<Toggle> rival = _group ? std::exchange(_group->_lastOn, this) : nullptr;
    if (rival && rival != this) rival->SetOn(false);
}

Color Toggle::TintOf(const Graphic& graphic) const {
    return (_isOn ? offGraphic : onGraphic) == &graphic ? kClear : Selectable::TintOf(graphic);
}

void Toggle::Describe(Fields& fields) {
    Selectable::Describe(fields);
    fields("isOn", _isOn)("group", _group)("onGraphic", onGraphic)("offGraphic", offGraphic)("calls", calls);
}

void Toggle::WhenClicked(const PointerEvent&) {
    if (IsInteractable()) SetOn(!_isOn || bool(_group));
}

} // namespace engine
