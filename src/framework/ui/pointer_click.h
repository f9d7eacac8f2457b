#pragma once

#include "engine/core/event.h"
#include "engine/ui/selectable.h"

namespace MOX {

/// Hears the clicks on its object, unless a control there is locked.
class PointerClickBase : public engine::Component, public engine::ClickListener {
public:
    /// Without `eventData` when code does the clicking.
    virtual void Click(const engine::PointerEvent* eventData = nullptr) = 0;

    void WhenCreated() override { selectable = GetComponent<engine::Selectable>(); }
    void WhenClicked(const engine::PointerEvent& event) override;

protected:
    engine::Ref<engine::Selectable> selectable;
};

/// Passes the clicks on its object to whoever subscribes.
class PointerClickHandler : public PointerClickBase {
public:
    using Listener = engine::Handler<const engine::PointerEvent*>;

    engine::Event<const engine::PointerEvent*> click;

    /// The object's handler; it is given one if it has none.
    static engine::Ref<PointerClickHandler> On(const engine::Ref<engine::SceneObject>& object);

    engine::Ref<PointerClickHandler> OnClick(Listener action);
    void Click(const engine::PointerEvent* eventData = nullptr) override { click(eventData); }
};

/// Catches the finger over the whole screen, and tells everyone that it is up and when it is tapped.
class CanvasBlocker : public engine::Component, public engine::ClickListener {
public:
    static engine::Event<bool>& OnCanvasLocked();
    static engine::Event<>& OnClick();

    void WhenEnabled() override { OnCanvasLocked()(true); }
    void WhenDisabled() override { OnCanvasLocked()(false); }
    void WhenClicked(const engine::PointerEvent&) override { OnClick()(); }
};

} // namespace MOX
