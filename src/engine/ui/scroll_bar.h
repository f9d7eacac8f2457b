#pragma once

#include "engine/core/event.h"
#include "engine/ui/selectable.h"

namespace engine {

/// A track with a handle that shows, and sets, a value from 0 at the left or bottom to 1.
class ScrollBar : public Selectable, public DragListener {
public:
    /// It is stretched over its share of its parent's rectangle.
    Ref<UiRect> handle;
    bool vertical = true;
    /// When a finger has changed the value.
    Event<float> moved;

    ScrollBar() { squashes = false; }

    float Value() const { return _value; }
    /// `handleShare` is the handle's share of the track's length.
    void Show(float value, float handleShare);

    void Describe(Fields& fields) override;
    void WhenEnabled() override { Show(_value, _handleShare); }
    void WhenPointerDown(const PointerEvent& event) override;
    void WhenDragged(const PointerEvent& event) override;

private:
    float TrackFraction(Vec2 screenPoint) const;
    float HandleStart() const { return _value * (1 - _handleShare); }

    float _value = 0, _handleShare = 0.2f;
    /// How far from the handle's start the finger holds it, as a share of the track.
    float _grip = 0;
};

} // namespace engine
