/*
 * Finds which interface object lies under a screen point and which part of the screen an object
 * takes up. The search mirrors painting in reverse: the highest ranked canvas with a hit wins, and
 * within a branch later children come before earlier ones and before their parent. Both questions
 * respect the same groups and masks. The components that matter are gathered in one pass over each
 * object, since the walk may visit many of them.
 */
#include "engine/ui/canvas_hits.h"

#include <tuple>
#include <typeinfo>
#include <unordered_map>

#include "engine/core/lasting.h"
#include "engine/ui/canvas.h"
#include "engine/ui/lookup.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_group.h"

namespace engine {
namespace {

/// What of an object the finger's way depends on: the first component of each kind.
struct Parts {
    const UiGroup* group = nullptr;
    const Mask* mask = nullptr;
    const Graphic* graphic = nullptr;
    const UiRect* rect = nullptr;
    // Set even for a canvas that is not live, so its branch is still left out of the canvas above.
    bool isCanvas = false;
};

bool IsGraphic(const Component& component) {
    // A class is one or it is not, so each is asked once.
    struct Known : std::unordered_map<const std::type_info*, bool> {};
    // A new entry starts as false and is filled in below; later calls for the same class read the
    // stored answer.
    const auto [entry, fresh] = Lasting<Known>().try_emplace(&typeid(component));
    if (fresh) entry->second = IsA<Graphic>(component);
    return entry->second;
}

template <class T>
void Keep(const T*& first, const Component& component) {
    // Matches exactly this type and not types derived from it. Graphics come in many classes,
    // hence the separate test in IsGraphic.
    if (!first && &component.Type() == &kTypeOf<T>) first = static_cast<const T*>(&component);
}

Parts PartsOf(const SceneObject& object) {
    Parts parts;
    for (const Ref<Component>& held : object.Components()) {
        const Component* component = held.Get();
        if (!component) continue;
        Keep(parts.group, *component);
        Keep(parts.mask, *component);
        Keep(parts.rect, *component);
        parts.isCanvas |= &component->Type() == &kTypeOf<Canvas>;
        if (!parts.graphic && IsGraphic(*component)) parts.graphic = static_cast<const Graphic*>(component);
    }
    return parts;
}

// A group that is not live has no say here.
bool LetsFingerThrough(const Parts& parts) { return parts.group && parts.group->IsLive() && !parts.group->takesHits; }

bool LetsFingerThrough(const SceneObject& object) { return LetsFingerThrough(PartsOf(object)); }

// Looks at groups all the way up, even above a nested canvas, where HitInBranch does not look.
bool IsOutOfReach(const SceneObject& object) {
    return LetsFingerThrough(object) || (object.Parent() && IsOutOfReach(*object.Parent()));
}

const UiRect* TouchableRect(const Parts& parts) {
    return parts.graphic && parts.graphic->IsLive() && parts.graphic->takesHits ? parts.rect : nullptr;
}

// No value means no clipping, which differs from an empty area.
std::optional<Rect> WorldClip(const SceneObject& object, const Parts& parts) {
    const UiRect* rect = parts.mask && parts.mask->IsLive() ? parts.rect : nullptr;
    return rect ? std::optional(object.Placement() * rect->Area()) : std::nullopt;
}

bool Covers(const UiRect& rect, Vec2 worldPoint) {
    const Affine placement = rect.Self()->Placement();
    // The point is brought into the rectangle's own space, so a turned rectangle is tested by its
    // true edges. A flattened one has no inverse and is never hit.
    return placement.Determinant() != 0 && rect.Area().Contains(placement.Inverse() * worldPoint);
}

Ref<SceneObject> HitInBranch(const Ref<SceneObject>& object, const Parts& parts, Vec2 worldPoint) {
    if (LetsFingerThrough(parts)) return nullptr;
    // A point outside the mask misses the children too, even where they stick out.
    if (const auto clip = WorldClip(*object, parts); clip && !clip->Contains(worldPoint)) return nullptr;
    // Children are painted in order and over their parent, so the last one is asked first and the
    // object itself at the end.
    for (auto child = object->Children().rbegin(); child != object->Children().rend(); ++child) {
        if (!(*child)->IsActive()) continue;
        const Parts childParts = PartsOf(**child);
        // Its branch gets its own turn in HitAt, with its own rank.
        if (childParts.isCanvas) continue;
        if (Ref<SceneObject> hit = HitInBranch(*child, childParts, worldPoint)) return hit;
    }
    const UiRect* rect = TouchableRect(parts);
    return rect && Covers(*rect, worldPoint) ? object : nullptr;
}

/// Grows in the order of drawing.
auto Rank(const Canvas& canvas) {
    const Ref<Camera> camera = canvas.ViewCamera();
    // Compared from left to right: an overlay has no camera and so beats every camera canvas,
    // whatever their orders. The depth is negated so that a smaller z ranks higher, and the serial
    // number settles what is left.
    return std::tuple(!camera, camera ? camera->depth : 0, canvas.sortingLayer, canvas.order,
                      -canvas.Self()->Position().z, canvas.Serial());
}

std::optional<Rect> WorldTouchArea(const SceneObject& object) {
    const Parts parts = PartsOf(object);
    if (!object.IsActive() || LetsFingerThrough(parts)) return std::nullopt;
    // An own graphic that takes hits settles the area; children that stick out of it do not widen
    // it.
    if (const UiRect* rect = TouchableRect(parts)) return object.Placement() * rect->Area();
    std::optional<Rect> all;
    for (const Ref<SceneObject>& child : object.Children())
        if (const auto area = WorldTouchArea(*child)) all = all.value_or(*area).Union(*area);
    return all;
}

} // namespace

Ref<SceneObject> CanvasHits::HitAt(Vec2 screenPoint) const {
    Ref<SceneObject> front;
    const Canvas* frontCanvas = nullptr;
    Canvas::Live().ForEach([&](const Canvas& canvas) {
        // The canvases are not taken to come in order of rank. One that ranks below the best hit
        // so far is skipped before its branch is searched.
        if ((frontCanvas && Rank(canvas) < Rank(*frontCanvas)) || IsOutOfReach(*canvas.Self())) return;
        // Each canvas may have a different camera, so the point is converted anew.
        const Ref<SceneObject> hit =
            HitInBranch(canvas.Self(), PartsOf(*canvas.Self()), canvas.WorldToScreen().Inverse() * screenPoint);
        // A canvas in front that is missed leaves an earlier hit behind it standing.
        if (!hit) return;
        front = hit;
        frontCanvas = &canvas;
    });
    return front;
}

std::optional<Rect> CanvasHits::ScreenArea(const Ref<SceneObject>& object) const {
    const Ref<Canvas> canvas = Canvas::Of(object);
    std::optional<Rect> area = canvas && canvas->IsLive() ? WorldTouchArea(*object) : std::nullopt;
    if (!area || IsOutOfReach(*object)) return std::nullopt;
    // Ends with the canvas's own object, since masks above a nested canvas do not clip it.
    for (Ref<SceneObject> above = object; above != canvas->Self()->Parent(); above = above->Parent())
        if (const auto clip = WorldClip(*above, PartsOf(*above))) area = area->Intersection(*clip);
    // An object wholly hidden by masks has no area, the same as one that takes no hits.
    return area->IsEmpty() ? std::nullopt : std::optional(canvas->WorldToScreen() * *area);
}

bool CanvasHits::Reacts(const Ref<SceneObject>& object) const {
    const Selectable* control = FindLive<Selectable>(*object);
    // A control decides for itself; objects without a live one fall back on the general rule.
    return control ? control->IsInteractable() : HitSource::Reacts(object);
}

} // namespace engine
