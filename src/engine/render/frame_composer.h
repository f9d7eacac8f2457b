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
    const SceneObject* GroupAbove(const SceneObject* object) const;
    void PaintWithin(const SceneObject* group);

    DrawList _list;
    std::vector<const SceneObject*> _groups;
    std::vector<Item> _items;
    /// The parent asked about last, and the group around it: the drawables that follow each other in the list mostly
    /// share one.
    const SceneObject* _parent = nullptr;
    const SceneObject* _parentsGroup = nullptr;
};

} // namespace engine
