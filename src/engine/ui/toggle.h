#pragma once

#include "engine/core/event.h"
#include "engine/scene/bound_calls.h"
#include "engine/ui/selectable.h"

namespace engine {

class ToggleGroup;

/// A control that a click switches on and off.
class Toggle : public Selectable, public ClickListener {
public:
    /// Graphics on or below its object that are painted in one state only.
    Ref<Graphic> onGraphic, offGraphic;
    /// Both hear the new state of every change, whether a finger or code made it.
    BoundCalls calls{/*example=*/true};
    Event<bool> changed;

    bool IsOn() const { return _isOn; }
    void SetOn(bool on);
    void SetGroup(const Ref<ToggleGroup>& group);

    Color TintOf(const Graphic& graphic) const override;
    void Describe(Fields& fields) override;
    void WhenCreated() override { SetGroup(_group); }
    void WhenClicked(const PointerEvent& event) override;

private:
    void SwitchOffRival();

    bool _isOn = false;
    Ref<ToggleGroup> _group;
};

/// Of the toggles that name it, at most one is on, and a click on that one leaves it on.
class ToggleGroup : public Component {
private:
    friend class Toggle;
    Ref<Toggle> _lastOn;
};

} // namespace engine
