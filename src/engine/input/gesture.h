#pragma once

#include "engine/input/input.h"
#include "engine/input/pointer_events.h"

namespace engine {

/// Follows one finger from its press to its end, and tells the listeners. Any of them may destroy anything.
class Gesture {
public:
    explicit Gesture(const Touch& touch);

    /// Whether a live component of the object listens for a press, a click or a drag.
    static bool HasListener(const SceneObject& object);

    /// Takes this frame's state of the finger. It leaves alone what one of the `others` drags.
    void Advance(const Touch& touch, std::span<const Gesture> others);
    void Cancel();

    std::int64_t Finger() const { return _event.finger; }
    bool IsOver() const { return _over; }

private:
    void Press();
    void BeginDrag(std::span<const Gesture> others);
    void Release();
    void End();
    void MoveOnto(const Ref<SceneObject>& hit);

    PointerEvent _event;
    Ref<SceneObject> _pressed, _toRelease, _toClick, _toDrag;
    /// The object under the finger, and its ancestors.
    std::vector<Ref<SceneObject>> _entered;
    bool _travelled = false, _over = false;
};

} // namespace engine
