#pragma once

#include "engine/core/event.h"
#include "engine/scene/bound_calls.h"
#include "engine/ui/selectable.h"

namespace engine {

/// A control that is clicked. The finger finds it by the graphics on and below its object.
class Button : public Selectable, public ClickListener {
public:
    BoundCalls calls;
    Event<> clicked;

    /// Makes the bound calls and raises the event, interactable or not.
    void Click();

    void Describe(Fields& fields) override;
    void WhenClicked(const PointerEvent& event) override;
};

} // namespace engine
