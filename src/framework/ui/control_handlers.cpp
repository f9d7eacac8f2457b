/*
 * Each handler finds the control on its own object at creation, subscribes its virtual callback to
 * it, then runs the shared base set-up. A subclass that overrides `WhenCreated` must call the
 * inherited one, or it hears nothing.
 */
#include "framework/ui/control_handlers.h"

#include "engine/animation/animator.h"
#include "framework/ui/rect_transform_utils.h"

namespace MOX {

void ControlHandler::WhenCreated() {
    rectTransform = UiRect::On(Self());
    if (const Ref<Animator> animator = GetComponent<Animator>()) animator->realTime = true;
    if (center_pivot) RectTransformUtils::CenterPivot(rectTransform);
}

void ButtonClickHandler::WhenCreated() {
    button = GetComponent<Button>();
    button->clicked += {this, &ButtonClickHandler::OnButtonClick};
    ControlHandler::WhenCreated();
}

void ToggleButton::WhenCreated() {
    toggle = GetComponent<Toggle>();
    toggle->changed += {this, &ToggleButton::OnValueChanged};
    ControlHandler::WhenCreated();
}

} // namespace MOX
