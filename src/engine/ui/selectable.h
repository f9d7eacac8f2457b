#pragma once

#include "engine/input/pointer_events.h"
#include "engine/ui/graphic.h"

namespace engine {

class Animator;

/// Base of the controls: it can be locked, becomes the selected object when pressed, and shows both. What it shows is
/// only painted: the object's scale and its graphics' colours stay as they are.
class Selectable : public Component, public PointerDownListener, public PointerUpListener {
public:
    struct Colors {
        /// For the target graphic.
        Color normal = kWhite, pressed = kWhite;
        /// For the object and all below it, while it is not interactable.
        Color disabled{0.8f, 0.8f, 0.8f, 0.6f};

        void Describe(Fields& fields) { fields("normal", normal)("pressed", pressed)("disabled", disabled); }
    };

    /// Its own switch.
    bool interactable = true;
    /// Whether it gives way under the finger, and springs back.
    bool squashes = true;
    Colors colors;
    /// By default its own object's graphic.
    Ref<Graphic> targetGraphic;
    /// If given, it gets the trigger "Pressed" when a finger lands and "Normal" when that lifts.
    Ref<Animator> animator;

    /// By its own switch and those of the groups around it.
    bool IsInteractable() const;
    bool IsPressed() const { return _fingers > 0; }
    bool IsSelected() const;

    /// For the canvas: the scale about its middle at which it is painted, and what it does to a graphic's colour.
    Vec2 Squash() const;
    virtual Color TintOf(const Graphic& graphic) const;

    void Describe(Fields& fields) override;
    void WhenDisabled() override;
    void WhenPointerDown(const PointerEvent& event) override;
    void WhenPointerUp(const PointerEvent& event) override;

private:
    void Animate() const;

    int _fingers = 0;
    std::optional<double> _releasedAt;
};

} // namespace engine
