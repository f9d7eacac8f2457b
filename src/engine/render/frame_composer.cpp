#include "engine/render/frame_composer.h"

#include <tuple>

#include "engine/core/guard.h"
#include "engine/core/screen.h"

namespace engine {

const DrawList& FrameComposer::Compose() {
    _list.Begin(Screen::Size());
    for (const Ref<Camera>& camera : Camera::All()) {
        if (camera->clears) _list.Clear(camera->background);
        PaintView(camera.Get(), camera->View());
    }
    PaintView(nullptr, {Vec2(0), Screen::Size()});
    return _list;
}

void FrameComposer::PaintView(const Camera* camera, const Rect& world) {
    _items.clear();
    _groups.clear();
    _parent = _parentsGroup = nullptr;
    if (camera) GatherGroups();
    Drawable::All().ForEach([&](Drawable& drawable) {
        if (drawable.IsSeenBy(camera)) Gather(drawable, GroupAround(drawable.Self().Get()), &drawable);
    });
    // Addresses only keep a group's members together; they decide no order on the screen.
    const auto key = [](const Item& item) {
        return std::tuple(std::uintptr_t(item.within), item.layer, item.order, item.nearness, item.serial);
    };
    std::sort(_items.begin(), _items.end(), [&](const Item& a, const Item& b) { return key(a) < key(b); });
    _list.SetView(world);
    PaintWithin(nullptr);
}

void FrameComposer::GatherGroups() {
    SortingGroup::All().ForEach([&](SortingGroup& group) { _groups.push_back(group.Self().Get()); });
    SortingGroup::All().ForEach(
        [&](SortingGroup& group) { Gather(group, GroupAround(group.Self()->Parent().Get()), nullptr); });
}

void FrameComposer::Gather(const Sorted& sorted, const SceneObject* within, Drawable* drawable) {
    const float depth = sorted.Self()->Position().z;
    _items.push_back({within, sorted.sortingLayer, sorted.order, std::isnan(depth) ? 0 : -depth, sorted.Serial(),
                      drawable, drawable ? nullptr : sorted.Self().Get()});
}

const SceneObject* FrameComposer::GroupAround(const SceneObject* object) {
    if (!object || _groups.empty()) return nullptr;
    if (std::find(_groups.begin(), _groups.end(), object) != _groups.end()) return object;
    const SceneObject* parent = object->Parent().Get();
    if (parent != _parent || !_parent) {
        _parent = parent;
        _parentsGroup = GroupAbove(parent);
    }
    return _parentsGroup;
}

const SceneObject* FrameComposer::GroupAbove(const SceneObject* object) const {
    while (object && std::find(_groups.begin(), _groups.end(), object) == _groups.end())
        object = object->Parent().Get();
    return object;
}

void FrameComposer::PaintWithin(const SceneObject* group) {
    auto item = std::partition_point(_items.begin(), _items.end(), [&](const Item& each) {
        return std::uintptr_t(each.within) < std::uintptr_t(group);
    });
    for (; item != _items.end() && item->within == group; ++item) {
        if (item->group)
            PaintWithin(item->group);
        else
            Guard("Drawing", [&] {
                if (item->drawable->clip) _list.PushClip(*item->drawable->clip);
                item->drawable->Draw(_list);
            });
        _list.ResetClips();
    }
}

} // namespace engine
