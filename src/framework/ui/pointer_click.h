#pragma once

#include "engine/core/event.h"
#include "engine/ui/selectable.h"
#include "framework/core/mox.h"

namespace MOX {

/// Hears the clicks on its object, unless a control there is locked.
class PointerClickBase : public Component, public ClickListener {
public:
    /// Without `eventData` when code does the clicking.
    virtual void Click(const PointerEvent* eventData = nullptr) = 0;

    void WhenCreated() override { selectable = GetComponent<Selectable>(); }
    void WhenClicked(const PointerEvent& event) override;

protected:
    Ref<Selectable> selectable;
};

/// Passes the clicks on its object to whoever subscribes.
class PointerClickHandler : public PointerClickBase {
public:
    using Listener = Handler<const PointerEvent*>;

    Event<const PointerEvent*> click;

    /// The object's handler; it is given one if it has none.
    static Ref<PointerClickHandler> On(const Ref<SceneObject>& object);

    Ref<PointerClickHandler> OnClick(Listener action);
    void Click(const PointerEvent* eventData = nullptr) override { click(eventData); }
};

/// Catches the finger over the whole screen, and tells everyone that it is up and when it is tapped.
class CanvasBlocker : public Component, public ClickListener {
public:
    static Event<bool>& OnCanvasLocked();
    static Event<>& OnClick();

    void WhenEnabled() override { OnCanvasLocked()(true); }
    void WhenDisabled() override { OnCanvasLocked()(false); }
    void WhenClicked(const PointerEvent&) override { OnClick()(); }
};

} // namespace MOX
