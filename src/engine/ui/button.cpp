/*
 * Runs the bound calls before the event, and answers a pointer's click only while interactable.
 */
#include "engine/ui/button.h"

namespace engine {

void Button::Click() {
    calls();
    clicked();
}

void Button::Describe(Fields& fields) {
    Selectable::Describe(fields);
    fields("calls", calls);
}

void Button::WhenClicked(const PointerEvent&) {
    if (IsInteractable()) Click();
}

} // namespace engine
