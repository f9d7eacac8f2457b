#include "engine/ui/canvas_hits.h"

#include <tuple>

#include "engine/ui/canvas.h"
#include "engine/ui/lookup.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_group.h"

namespace engine {
namespace {

bool LetsFingerThrough(const SceneObject& object) {
    const UiGroup* group = FindLive<UiGroup>(object);
    return group && !group->takesHits;
}

bool IsOutOfReach(const SceneObject& object) {
    return LetsFingerThrough(object) || (object.Parent() && IsOutOfReach(*object.Parent()));
}

const UiRect* TouchableRect(const SceneObject& object) {
    const Graphic* graphic = FindLive<Graphic>(object);
    return graphic && graphic->takesHits ? Find<UiRect>(object) : nullptr;
}

std::optional<Rect> WorldClip(const SceneObject& object) {
    const UiRect* rect = FindLive<Mask>(object) ? Find<UiRect>(object) : nullptr;
    return rect ? std::optional(object.Placement() * rect->Area()) : std::nullopt;
}

bool Covers(const UiRect& rect, Vec2 worldPoint) {
    const Affine placement = rect.Self()->Placement();
    return placement.Determinant() != 0 && rect.Area().Contains(placement.Inverse() * worldPoint);
}

Ref<SceneObject> HitInBranch(const Ref<SceneObject>& object, Vec2 worldPoint) {
    if (LetsFingerThrough(*object)) return nullptr;
    if (const auto clip = WorldClip(*object); clip && !clip->Contains(worldPoint)) return nullptr;
    for (auto child = object->Children().rbegin(); child != object->Children().rend(); ++child) {
        if (!(*child)->IsActive() || Find<Canvas>(**child)) continue;
        if (Ref<SceneObject> hit = HitInBranch(*child, worldPoint)) return hit;
    }
    const UiRect* rect = TouchableRect(*object);
    return rect && Covers(*rect, worldPoint) ? object : nullptr;
}

/// Grows in the order of drawing.
auto Rank(const Canvas& canvas) {
    const Ref<Camera> camera = canvas.ViewCamera();
    return std::tuple(!camera, camera ? camera->depth : 0, canvas.sortingLayer, canvas.order,
                      -canvas.Self()->Position().z, canvas.Serial());
}

std::optional<Rect> WorldTouchArea(const SceneObject& object) {
    if (!object.IsActive() || LetsFingerThrough(object)) return std::nullopt;
    if (const UiRect* rect = TouchableRect(object)) return object.Placement() * rect->Area();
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
        if ((frontCanvas && Rank(canvas) < Rank(*frontCanvas)) || IsOutOfReach(*canvas.Self())) return;
        const Ref<SceneObject> hit = HitInBranch(canvas.Self(), canvas.WorldToScreen().Inverse() * screenPoint);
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
    for (Ref<SceneObject> above = object; above != canvas->Self()->Parent(); above = above->Parent())
        if (const auto clip = WorldClip(*above)) area = area->Intersection(*clip);
    return area->IsEmpty() ? std::nullopt : std::optional(canvas->WorldToScreen() * *area);
}

bool CanvasHits::Reacts(const Ref<SceneObject>& object) const {
    const Selectable* control = FindLive<Selectable>(*object);
    return control ? control->IsInteractable() : HitSource::Reacts(object);
}

} // namespace engine
