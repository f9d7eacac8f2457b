#pragma once

#include "engine/ui/button.h"
#include "engine/ui/toggle.h"
#include "framework/core/mox.h"

namespace MOX {

/// Base of what sits beside a control and answers it. The control animates during a pause too, and about its middle.
class ControlHandler : public Component {
public:
    bool center_pivot = true;

    void Describe(Fields& fields) override { fields("center_pivot", center_pivot); }
    void WhenCreated() override;

protected:
    Ref<UiRect> rectTransform;
};

/// Hears the clicks of the button on its object.
class ButtonClickHandler : public ControlHandler {
public:
    void WhenCreated() override;
    virtual void OnButtonClick() = 0;

protected:
    Ref<Button> button;
};

/// Hears the changes of the toggle on its object.
class ToggleButton : public ControlHandler {
public:
    void WhenCreated() override;
    virtual void OnValueChanged(bool val) = 0;
    /// A change that this makes is heard like any other.
    void SetToggle(bool param) { toggle->SetOn(param); }

protected:
    Ref<Toggle> toggle;
};

} // namespace MOX
