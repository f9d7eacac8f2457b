#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/drawable.h"

namespace engine {

/// Paints all that is live in its order: what each camera sees, in turn, and then the overlays.
class FrameComposer {
public:
    /// Holds until the next call.
    const DrawList& Compose();

private:
    /// A drawable, or a sorting group.
    struct Item {
        /// The object of the group that it sorts within; none at the top.
        const SceneObject* within;
        int layer, order;
        float nearness;
        std::uint64_t serial;
        Drawable* drawable;
        /// For a group, its object.
        const SceneObject* group;
    };

    void PaintView(const Camera* camera, const Rect& world);
    void GatherGroups();
    void Gather(const Sorted& sorted, const SceneObject* within, Drawable* drawable);
    const SceneObject* GroupAround(const SceneObject* object);
    void PaintWithin(const SceneObject* group);

    DrawList _list;
    std::vector<const SceneObject*> _groups;
    std::vector<Item> _items;
    /// The objects passed on the latest way up to a group, each with the group around it, from the lowest; and room
    /// for the next.
    std::vector<std::pair<const SceneObject*, const SceneObject*>> _way, _nextWay;
};

} // namespace engine
