/*
 * Builds one draw list per call: a view for each camera, then one for the overlays. For each view,
 * drawables and sorting groups are gathered as items, sorted so that the members of a group lie
 * side by side, and painted from the top level down, entering a group where its own item stands.
 * The steps share scratch vectors that are refilled for each view, so none can run before the one
 * that feeds it.
 */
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
    _way.clear();
    // Without a camera no groups are gathered, so overlays all sort together at the top level.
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
    // A second pass, because a group may lie within one that comes later in the list. The search
    // starts at the parent: from its own object a group would find itself, and PaintWithin would
    // never end.
    SortingGroup::All().ForEach(
        [&](SortingGroup& group) { Gather(group, GroupAround(group.Self()->Parent().Get()), nullptr); });
}

void FrameComposer::Gather(const Sorted& sorted, const SceneObject* within, Drawable* drawable) {
    const float depth = sorted.Self()->Position().z;
    // A depth of 5 gives -5 and is painted before a depth of 1, which gives -1. NaN would break
    // the ordering that std::sort demands, so it counts as 0.
    _items.push_back({within, sorted.sortingLayer, sorted.order, std::isnan(depth) ? 0 : -depth, sorted.Serial(),
                      drawable, drawable ? nullptr : sorted.Self().Get()});
}

const SceneObject* FrameComposer::GroupAround(const SceneObject* object) {
    if (_groups.empty()) return nullptr;
    // The drawables that follow each other in the list mostly share their ancestors: the way up stops where it meets
    // the latest one.
    _nextWay.clear();
    const SceneObject* group = nullptr;
    auto met = _way.end();
    for (; object; object = object->Parent().Get()) {
        met = std::find_if(_way.begin(), _way.end(), [&](const auto& passed) { return passed.first == object; });
        if (met != _way.end()) {
            group = met->second;
            break;
        }
        _nextWay.emplace_back(object, nullptr);
        if (std::find(_groups.begin(), _groups.end(), object) != _groups.end()) {
            group = object;
            break;
        }
    }
    // What was passed on the way has the same answer as the place where the walk ended, a group's
    // own object included.
    for (auto& passed : _nextWay) passed.second = group;
    if (met != _way.end()) _nextWay.insert(_nextWay.end(), met, _way.end());
    std::swap(_way, _nextWay);
    return group;
}

void FrameComposer::PaintWithin(const SceneObject* group) {
    // A binary search works because the address of `within` is the first part of the sort key.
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
        // Drops the item's own clip and whatever its Draw left pushed, so that the next item is
        // not cut.
        _list.ResetClips();
    }
}

} // namespace engine
