#include "engine/physics/collider_hits.h"

#include <tuple>

#include "engine/core/lasting.h"
#include "engine/input/gesture.h"
#include "engine/physics/collider.h"
#include "engine/render/drawable.h"

namespace engine {
namespace {

/// What one search has learnt of the objects it asked about: colliders often share their ancestors.
struct Heard : std::vector<std::pair<const SceneObject*, bool>> {};

/// Events rise from what was hit, so an ancestor's listener counts.
bool IsHeard(const ColliderHits& hits, const Ref<SceneObject>& object, Heard& known) {
    if (!object) return false;
    for (const auto& [asked, heard] : known)
        if (asked == object.Get()) return heard;
    const bool heard = hits.Reacts(object) || Gesture::Listens<DropListener>(*object, /*anyState=*/true) ||
                       IsHeard(hits, object->Parent(), known);
    known.emplace_back(object.Get(), heard);
    return heard;
}

using Rank = std::tuple<float /*nearness*/, bool /*heard*/, int /*sortingLayer*/, int /*order*/>;

Rank RankOf(const SceneObject& object, bool heard) {
    const Ref<Drawable> look = object.GetComponent<Drawable>();
    return {-object.Position().z, heard, look ? look->sortingLayer : 0, look ? look->order : 0};
}

} // namespace

Ref<SceneObject> ColliderHits::HitAt(Vec2 screenPoint) const {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return nullptr;
    const Vec2 point = camera->ScreenToWorld(screenPoint);
    Ref<SceneObject> winner;
    Rank best;
    Heard& known = Lasting<Heard>();
    known.clear();
    Collider::All().ForEach([&](const Collider& collider) {
        if (!collider.Contains(point)) return;
        // Nearer than this one, the winner stays ahead of it whether or not it is heard.
        if (winner && -collider.Self()->Position().z < std::get<0>(best)) return;
        const bool heard = IsHeard(*this, collider.Self(), known);
        const Rank rank = RankOf(*collider.Self(), heard);
        if ((collider.isTrigger && !heard) || (winner && rank < best)) return;
        winner = collider.Self();
        best = rank;
    });
    return winner;
}

std::optional<Rect> ColliderHits::ScreenArea(const Ref<SceneObject>& object) const {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return std::nullopt;
    for (const Ref<Collider>& collider : object->GetComponents<Collider>()) {
        if (!collider->IsLive()) continue;
        const Rect bounds = collider->Bounds();
        return Rect{camera->WorldToScreen({bounds.min, 0}), camera->WorldToScreen({bounds.max, 0})};
    }
    return std::nullopt;
}

bool ColliderHits::Reacts(const Ref<SceneObject>& object) const {
    return HitSource::Reacts(object) || Gesture::Listens<PointerEnterListener>(*object, /*anyState=*/true);
}

} // namespace engine
