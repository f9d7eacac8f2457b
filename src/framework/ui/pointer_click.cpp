/*
 * Filters and forwards clicks: an object without a selectable lets them all through, otherwise it
 * must be interactable. The blocker's events are static and shared by all its instances.
 */
#include "framework/ui/pointer_click.h"

#include "engine/core/lasting.h"

namespace MOX {

namespace {

struct BlockerEvents {
    Event<bool> locked;
    Event<> clicked;
};

} // namespace

void PointerClickBase::WhenClicked(const PointerEvent& event) {
    if (!selectable || selectable->IsInteractable()) Click(&event);
}

Ref<PointerClickHandler> PointerClickHandler::On(const Ref<SceneObject>& object) {
    // Reusing an existing handler lets several callers subscribe to one object without adding
    // duplicates.
    const Ref<PointerClickHandler> handler = object->GetComponent<PointerClickHandler>();
    return handler ? handler : object->AddComponent<PointerClickHandler>();
}

Ref<PointerClickHandler> PointerClickHandler::OnClick(Listener action) {
    click += std::move(action);
    return this;
}

Event<bool>& CanvasBlocker::OnCanvasLocked() { return Lasting<BlockerEvents>().locked; }

Event<>& CanvasBlocker::OnClick() { return Lasting<BlockerEvents>().clicked; }

} // namespace MOX
