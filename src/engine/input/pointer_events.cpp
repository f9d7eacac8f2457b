/*
 * Turns the frame's touches into steps of gestures, and answers which object lies under a point.
 * Delivery first records what the interface shows under each finger, then starts a gesture for a
 * finger that has just landed, advances the gestures by their fingers' touches, and at last drops
 * those that are over. Hit tests made meanwhile reuse the recorded hits until a listener is told
 * something; at other times they ask the sources afresh. Sources are asked in layer order, so the
 * interface wins over the world.
 */
#include "engine/input/pointer_events.h"

#include <array>

#include "engine/core/lasting.h"
#include "engine/core/screen.h"
#include "engine/input/event_system.h"
#include "engine/input/gesture.h"
#include "engine/scene/stage.h"

namespace engine {
namespace {

/// What the interface showed at a finger's point, while the fingers are delivered.
struct Noted {
    Vec2 point;
    Ref<SceneObject> hit;
};

struct State {
    /// By layer, from front to back.
    std::array<const HitSource*, 2> sources{};
    std::vector<Gesture> gestures;
    std::vector<std::int64_t> overInterface;
    /// Good for as long as no listener has been told anything since `notedAt`.
    std::vector<Noted> noted;
    std::optional<std::uint64_t> notedAt;
};

State& ThePointer() { return Lasting<State>(); }

// Clips the object's box to the screen: on one of 100 by 100 pixels, a box from (-20, 10) to (30,
// 40) becomes (0, 10) to (30, 40). A layer without a source counts as one that has no area for the
// object.
std::optional<Rect> VisibleArea(const HitSource* source, const Ref<SceneObject>& object) {
    const std::optional<Rect> area = source ? source->ScreenArea(object) : std::nullopt;
    const Rect visible = area.value_or(Rect()).Intersection({Vec2(0), Screen::Size()});
    return visible.IsEmpty() ? std::nullopt : std::optional(visible);
}

/// Tries the middle of the area, and eight points around it.
bool IsReachable(const Ref<SceneObject>& object, const Rect& area) {
    // The middle comes first, so an uncovered object usually needs one hit test. In a box from (0,
    // 0) to (100, 200) the first three probes are (50, 100), (50, 30) and (50, 170). A hit on
    // something below the object counts as well.
    constexpr std::array kFractions{0.5f, 0.15f, 0.85f};
    for (const float x : kFractions)
        for (const float y : kFractions)
            if (const auto hit = PointerEvents::HitAt(area.At({x, y})); hit && hit->IsWithin(object)) return true;
    return false;
}

void NoteFingersOverInterface() {
    State& pointer = ThePointer();
    const HitSource* interface = pointer.sources[std::size_t(HitLayer::Interface)];
    pointer.overInterface.clear();
    pointer.noted.clear();
    for (const Touch& touch : Input::Touches()) {
        Ref<SceneObject> hit = interface ? interface->HitAt(touch.position) : nullptr;
        if (hit) pointer.overInterface.push_back(touch.id);
        // A finger that hits nothing is noted too, so that a later look-up can tell "nothing
        // there" from "not asked yet".
        pointer.noted.push_back({touch.position, hit});
    }
    pointer.notedAt = Gesture::Tellings();
}

/// The interface's hit at the point, unless what a listener did since may have changed it.
const Ref<SceneObject>* NotedHit(Vec2 screenPoint) {
    const State& pointer = ThePointer();
    // `notedAt` is empty outside of delivery, and an empty optional equals no number, so the notes
    // are then ignored.
    if (pointer.notedAt != Gesture::Tellings()) return nullptr;
    const auto noted = std::find_if(pointer.noted.begin(), pointer.noted.end(),
                                    [&](const Noted& each) { return each.point == screenPoint; });
    // Three answers: a null pointer means not known, a pointer to an empty handle means that the
    // interface has nothing there, any other points to the hit.
    return noted == pointer.noted.end() ? nullptr : &noted->hit;
}

} // namespace

bool HitSource::Reacts(const Ref<SceneObject>& object) const { return Gesture::HasListener(*object); }

void PointerEvents::SetSource(HitLayer layer, const HitSource& source) {
    ThePointer().sources.at(std::size_t(layer)) = &source;
}

Ref<SceneObject> PointerEvents::HitAt(Vec2 screenPoint) {
    const auto& sources = ThePointer().sources;
    const Ref<SceneObject>* noted = NotedHit(screenPoint);
    for (std::size_t layer = 0; layer < sources.size(); ++layer) {
        const HitSource* source = sources[layer];
        if (noted && layer == std::size_t(HitLayer::Interface)) {
            // With an empty note the loop goes straight on to the world, without asking the
            // interface again.
            if (*noted) return *noted;
        } else if (Ref<SceneObject> hit = source ? source->HitAt(screenPoint) : nullptr) {
            return hit;
        }
    }
    return nullptr;
}

bool PointerEvents::IsOverInterface(std::int64_t finger) {
    // Unlike the noted hits, this list outlives the delivery and stays as it is until the next one
    // begins.
    const auto& fingers = ThePointer().overInterface;
    return std::find(fingers.begin(), fingers.end(), finger) != fingers.end();
}

std::optional<Rect> PointerEvents::TouchArea(const Ref<SceneObject>& object) {
    for (const HitSource* source : ThePointer().sources)
        if (const auto area = VisibleArea(source, object)) return area;
    return std::nullopt;
}

std::vector<Ref<SceneObject>> PointerEvents::ReactingObjects() {
    std::vector<Ref<SceneObject>> found;
    if (EventSystem::IsSwitchedOff()) return found;
    WalkActiveObjects([&](SceneObject& object) {
        // Reachability is tested through all layers, so a world object behind the interface is
        // left out. `any_of` stops at the first source that agrees, which lists an object once
        // even if both know it.
        const auto reactsIn = [&](const HitSource* source) {
            const auto area = source && source->Reacts(&object) ? VisibleArea(source, &object) : std::nullopt;
            return area && IsReachable(&object, *area);
        };
        const auto& sources = ThePointer().sources;
        if (std::any_of(sources.begin(), sources.end(), reactsIn)) found.emplace_back(&object);
    });
    return found;
}

void PointerEvents::Deliver() {
    // Other steps of the frame may change the interface without telling anybody.
    const struct Forget {
        // Runs on each way out, also when a listener throws.
        ~Forget() { ThePointer().notedAt.reset(); }
    } forget;
    NoteFingersOverInterface();
    auto& gestures = ThePointer().gestures;
    for (const Touch& touch : Input::Touches()) {
        if (touch.phase == Touch::Phase::Began) gestures.emplace_back(touch);
        for (Gesture& gesture : gestures) {
            if (gesture.Finger() != touch.id) continue;
            // Asked anew for each gesture: if a listener switches events off, the gestures that
            // come after it in this frame are cancelled.
            if (EventSystem::IsSwitchedOff())
                gesture.Cancel();
            else
                gesture.Advance(touch, gestures);
        }
    }
    // Erased only after both loops, because the inner one holds a reference into the list and
    // `Advance` is handed the list itself.
    std::erase_if(gestures, std::mem_fn(&Gesture::IsOver));
}

} // namespace engine
