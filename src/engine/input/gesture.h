#pragma once

#include <tuple>
#include <utility>

#include "engine/input/input.h"
#include "engine/input/pointer_events.h"

namespace engine {

/// Follows one finger from its press to its end, and tells the listeners. Any of them may destroy anything.
class Gesture {
public:
    explicit Gesture(const Touch& touch);

    /// Whether a live component of the object listens for a press, a click or a drag.
    static bool HasListener(const SceneObject& object);
    /// Whether a component of the object is one of those listeners: only a live one, unless `anyState`.
    template <class... Listener>
    static bool Listens(const SceneObject& object, bool anyState = false) {
        static_assert(((KindOf<Listener>() != 0) && ...), "not a kind of pointer listener");
        return ListensFor(object, (KindOf<Listener>() | ...), anyState);
    }

    /// How often listeners have been told anything so far. Between two equal counts, no listener has run.
    static std::uint64_t Tellings();

    /// Takes this frame's state of the finger. It leaves alone what one of the `others` drags.
    void Advance(const Touch& touch, std::span<const Gesture> others);
    void Cancel();

    std::int64_t Finger() const { return _event.finger; }
    bool IsOver() const { return _over; }

private:
    using Kinds = std::tuple<PointerDownListener, PointerUpListener, ClickListener, DragBeginListener, DragListener,
                             DragEndListener, DropListener, PointerEnterListener, PointerExitListener>;
    /// One bit for each kind of listener, by its place in `Kinds`.
    template <class Listener>
    static constexpr unsigned KindOf() {
        return []<std::size_t... I>(std::index_sequence<I...>) {
            return ((std::is_same_v<Listener, std::tuple_element_t<I, Kinds>> ? 1u << I : 0u) | ...);
        }(std::make_index_sequence<std::tuple_size_v<Kinds>>());
    }
    static bool ListensFor(const SceneObject& object, unsigned kinds, bool anyState);

    void Press();
    void BeginDrag(std::span<const Gesture> others);
    void Release();
    void End();
    void MoveOnto(const Ref<SceneObject>& hit);

    PointerEvent _event;
    Ref<SceneObject> _pressed, _toRelease, _toClick, _toDrag;
    /// The object under the finger, and its ancestors; and those of the one before.
    std::vector<Ref<SceneObject>> _entered, _left;
    bool _travelled = false, _over = false;
};

} // namespace engine
