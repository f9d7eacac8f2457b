/*
 * Turns one finger's state, frame by frame, into calls to the pointer listeners of scene objects.
 * Advance updates the event and the object under the finger first, and then presses, drags or
 * releases; Cancel ends the gesture without a click or a drop. Presses, clicks and drags go to the
 * nearest listening object at or above the one that was hit, chosen at the press as a rule, while
 * enter and exit go to the whole chain of ancestors. Tell carries all these calls and counts them.
 */
#include "engine/input/gesture.h"

#include <typeinfo>
#include <unordered_map>

#include "engine/core/guard.h"
#include "engine/core/lasting.h"
#include "engine/core/screen.h"
#include "engine/input/event_system.h"

namespace engine {
namespace {

/// How far a tap may wobble before it is a drag, as a share of the screen's shorter side: 12 pixels of 720.
constexpr float kDragThreshold = 1.0f / 60;

float DragThreshold() { return kDragThreshold * float(std::min(Screen::Width(), Screen::Height())); }

// The object itself comes first, then its ancestors; null when none of them has a live listener of
// the given kinds.
template <class... Listener>
Ref<SceneObject> Nearest(Ref<SceneObject> object) {
    while (object && !Gesture::Listens<Listener...>(*object)) object = object->Parent();
    return object;
}

Ref<SceneObject> NearestDraggable(const Ref<SceneObject>& object) {
    return Nearest<DragBeginListener, DragListener, DragEndListener>(object);
}

struct Told {
    std::uint64_t count = 0;
};

// Does nothing for null or for an object without a live listener, so callers pass their targets
// unchecked. The count rises by one for each object told, however many of its components hear it.
template <class Listener>
void Tell(const Ref<SceneObject>& object, void (Listener::*hear)(const PointerEvent&), const PointerEvent& event) {
    if (!object || !Gesture::Listens<Listener>(*object)) return;
    ++Lasting<Told>().count;
    // Chosen beforehand: a button that hides itself must still make its sound.
    std::vector<Ref<Component>> live = object->Components();
    std::erase_if(live, [](const Ref<Component>& component) { return !component->IsLive(); });
    for (const Ref<Component>& component : live) {
        auto* listener = dynamic_cast<Listener*>(component.Get());
        if (listener) Guard(component->Type().name, [&] { (listener->*hear)(event); });
    }
}

} // namespace

Gesture::Gesture(const Touch& touch) {
    _event.finger = touch.id;
    _event.pressPosition = touch.position;
}

bool Gesture::ListensFor(const SceneObject& object, unsigned kinds, bool anyState) {
    // A class's listeners never change, so each is looked for once, the first time a component of that class is seen.
    struct Known : std::unordered_map<const std::type_info*, unsigned> {};
    Known& known = Lasting<Known>();
    for (const Ref<Component>& held : object.Components()) {
        const Component* component = held.Get();
        if (!component || !(anyState || component->IsLive())) continue;
        const auto [entry, fresh] = known.try_emplace(&typeid(*component));
        if (fresh)
            entry->second = []<std::size_t... I>(const Component& of, std::index_sequence<I...>) {
                // The bit is the listener's place in `Kinds`: a class that hears clicks (place 2)
                // and drags (place 4) gets 4 + 16 = 20.
                return ((IsA<std::tuple_element_t<I, Kinds>>(of) ? 1u << I : 0u) | ...);
            }(*component, std::make_index_sequence<std::tuple_size_v<Kinds>>());
        if (entry->second & kinds) return true;
    }
    return false;
}

std::uint64_t Gesture::Tellings() { return Lasting<Told>().count; }

bool Gesture::HasListener(const SceneObject& object) {
    return Listens<PointerDownListener, PointerUpListener, ClickListener, DragBeginListener, DragListener,
                   DragEndListener>(object);
}

void Gesture::Advance(const Touch& touch, std::span<const Gesture> others) {
    if (touch.phase == Touch::Phase::Cancelled) return Cancel();
    _event.position = touch.position;
    _event.delta = touch.delta;
    // Comes before the press, drag and release, so that their listeners see the object that is
    // under the finger now.
    MoveOnto(PointerEvents::HitAt(touch.position));
    if (touch.phase == Touch::Phase::Began) return Press();

    // `_travelled` is never reset, so a finger that returns to where it landed does not begin a
    // second drag.
    if (!_travelled && glm::distance(touch.position, _event.pressPosition) > DragThreshold()) BeginDrag(others);
    // In the frame in which a drag begins, the delta is the whole way from the press, which makes
    // up for the movement held back by the threshold.
    if (_event.delta != Vec2(0)) Tell(_event.dragged, &DragListener::WhenDragged, _event);
    if (touch.IsOver()) Release();
}

void Gesture::Press() {
    _pressed = _event.hit;
    // Cleared before any listener hears of the press, so that one of them can select its own
    // object in answer.
    if (!_pressed || !_pressed->IsWithin(EventSystem::Selected())) EventSystem::Select(nullptr);
    // All are chosen first, because the press may hide or move what was hit.
    _toRelease = Nearest<PointerDownListener, PointerUpListener>(_pressed);
    _toClick = Nearest<ClickListener>(_pressed);
    _toDrag = NearestDraggable(_pressed);
    Tell(_toRelease, &PointerDownListener::WhenPointerDown, _event);
}

void Gesture::BeginDrag(std::span<const Gesture> others) {
    _travelled = true;
    if (!_toDrag) _toDrag = NearestDraggable(_pressed); // one that the press switched on
    if (!_toDrag) return;
    // A drag of another object costs the click; an object that listens for both can still be
    // clicked after a drag.
    if (_toClick != _toDrag) _toClick = nullptr;
    // The exchange empties `_toRelease`, so that Release does not tell the same object a second
    // time.
    if (_toRelease != _toDrag) Tell(std::exchange(_toRelease, nullptr), &PointerUpListener::WhenPointerUp, _event);

    const auto holdsIt = [&](const Gesture& other) { return !other._over && other._event.dragged == _toDrag; };
    // An object follows one finger at a time. `_event.dragged` stays empty here, so this finger
    // drags nothing until it lifts.
    if (std::any_of(others.begin(), others.end(), holdsIt)) return;
    _event.dragged = _toDrag;
    _event.delta = _event.position - _event.pressPosition;
    Tell(_event.dragged, &DragBeginListener::WhenDragBegins, _event);
}

void Gesture::Release() {
    Tell(_toRelease, &PointerUpListener::WhenPointerUp, _event);
    // The finger may land on a button's label and lift from its icon, as both lead up to the same
    // listener. Two nulls are equal too, and Tell ignores them.
    if (Nearest<ClickListener>(_event.hit) == _toClick) Tell(_toClick, &ClickListener::WhenClicked, _event);
    // The drop is told before End tells the end of the drag.
    if (_event.dragged && _event.dragged->IsActive())
        Tell(Nearest<DropListener>(_event.hit), &DropListener::WhenDroppedOn, _event);
    End();
}

void Gesture::Cancel() {
    _event.cancelled = true;
    Tell(_toRelease, &PointerUpListener::WhenPointerUp, _event);
    End();
}

void Gesture::End() {
    // From here on another finger may begin to drag the object, since `holdsIt` passes over
    // finished gestures.
    _over = true;
    Tell(_event.dragged, &DragEndListener::WhenDragEnds, _event);
    MoveOnto(nullptr);
}

void Gesture::MoveOnto(const Ref<SceneObject>& hit) {
    if (hit && hit == _event.hit) return;
    _event.hit = hit;
    // The two lists trade places, so that a finger sliding over the world allocates nothing.
    std::swap(_entered, _left);
    _entered.clear();
    const std::vector<Ref<SceneObject>>& before = _left;
    for (Ref<SceneObject> object = hit; object; object = object->Parent()) _entered.push_back(object);

    // Only the difference is told: when the finger slides from one button to its neighbour in the
    // same panel, the first hears the exit and the second the enter, while the panel is in both
    // lists and hears nothing.
    const auto lacks = [](auto& list, auto& object) { return std::count(list.begin(), list.end(), object) == 0; };
    for (const Ref<SceneObject>& object : before)
        if (lacks(_entered, object)) Tell(object, &PointerExitListener::WhenPointerExits, _event);
    for (const Ref<SceneObject>& object : _entered)
        if (lacks(before, object)) Tell(object, &PointerEnterListener::WhenPointerEnters, _event);
}

} // namespace engine
