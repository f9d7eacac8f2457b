#pragma once

#include "engine/input/pointer_events.h"
#include "engine/scene/bound_calls.h"

namespace engine {

/// Makes calls bound in data when its object is pressed and released.
class PressCalls : public Component, public PointerDownListener, public PointerUpListener {
public:
    void Describe(Fields& fields) override { fields("down", _down)("up", _up); }
    void WhenPointerDown(const PointerEvent&) override { _down(); }
    void WhenPointerUp(const PointerEvent&) override { _up(); }

private:
    BoundCalls _down, _up;
};

/// Makes calls bound in data when a drag of its object begins and ends.
class DragCalls : public Component, public DragBeginListener, public DragEndListener {
public:
    void Describe(Fields& fields) override { fields("begin", _begin)("end", _end); }
    void WhenDragBegins(const PointerEvent&) override { _begin(); }
    void WhenDragEnds(const PointerEvent&) override { _end(); }

private:
    BoundCalls _begin, _end;
};

} // namespace engine
