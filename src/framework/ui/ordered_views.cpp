/*
 * Keeps the registered views in a list sorted by order, held by one lasting registry, and tells
 * them when they are to appear or vanish. Adding and removing edit the list, then call `Refresh`
 * if the top entry has changed; a full-screen ad arrives at `Refresh` through `SetVisibility`.
 * Views may re-enter these functions while being told, so the new state is stored before the call.
 * An entry whose view is gone or throws is unlinked.
 */
#include "framework/ui/ordered_views.h"

#include "device/device.h"
#include "engine/core/lasting.h"
#include "engine/core/log.h"
#include "framework/core/ads_interop.h"
#include "framework/core/service_container.h"

namespace MOX {
namespace {

using Node = OrderedViewsManager::Node;

struct Registry {
    Registry() {
        AdsInterop::OnFullscreenAdVisibilityChanged() += [](bool ad) { OrderedViewsManager::SetVisibility(!ad); };
        if (device::Device::IsEditor()) ServiceContainer::AddComponent<OrderedViewsComponent>();
    }

    // The first view may come while an ad is already showing.
    bool global_visible = !AdsInterop::isFullscreenAdVisible();
    Node topNode;
};

Registry& Views() { return Lasting<Registry>(); }

} // namespace

// The top entry's `high` wraps round to the lowest, so it has to be reported as having nothing
// above it.
Node OrderedViewsManager::ViewNode::up() const { return topNode().get() == this ? nullptr : high.lock(); }

bool OrderedViewsManager::ViewNode::TryVisibilityChange(bool shown, bool force) {
    if (!weakVal) return false;
    // The flag is set before the view is told, so a nested refresh does not tell it the same
    // again. `force` is for newcomers, whose flag starts out false and would make a first hide
    // look already done.
    if (std::exchange(visible, shown) == shown && !force) return true;
    return Utils::Try("Ordered View", [&] { weakVal->OnVisibilityChanged(shown); });
}

void OrderedViewsManager::AddView(const Ref<IOrderedView>& view, int order) {
    if (!view) return Log::Error("Ordered Views: You trying add is NULL");
    const Node oldTop = topNode();
    const int effective = order != 0 ? order : GetNextOrder();
    if (const Node known = Find(view)) {
        // With order 0 and the top at 5, `effective` is 6. A view already at 5 shares the top
        // order and stays; one at 3 is taken out and added again at 6.
        const bool stays = known->order == effective || (order == 0 && known->order == effective - 1);
        if (!stays) Unlink(known);
        if (topNode() != oldTop) Refresh();
        if (!stays) AddView(view, order);
        return;
    }
    // `Find` may have dropped lost entries and emptied the list. The order worked out from the old
    // top is then stale, and numbering starts again at 1.
    const Node node = std::make_shared<ViewNode>(view, order == 0 && !topNode() ? GetNextOrder() : effective);
    Insert(node);
    const bool isTop = node == topNode();
    if (topNode() != oldTop) Refresh();
    // A newcomer below the top leaves the top unchanged, so no refresh reaches it and it must be
    // told to hide here. The top is read again because the refresh may have changed it.
    if (!isTop && node != topNode()) HideNewcomer(node);
}

void OrderedViewsManager::RemoveView(const Ref<IOrderedView>& view) {
    if (!view) return Log::Error("Ordered Views: You trying remove is NULL view");
    const Node oldTop = topNode();
    if (const Node known = Find(view)) Unlink(known);
    if (topNode() != oldTop) Refresh();
}

// A view that is told may add and remove others, so the top order is read afresh for every entry.
void OrderedViewsManager::Refresh(bool simple) {
    std::optional<int> firstHiddenOrder;
    for (Node next = topNode(); next;) {
        const Node node = std::exchange(next, next->low);
        // An expired `high` marks an entry removed during this walk; its `low` still leads
        // onwards.
        if (node->high.expired() || DropIfLost(node)) continue;
        // With orders 5, 5, 3, 1 and `simple`, both 5s and the 3 are handled, and the walk ends at
        // the 1.
        if (simple && Views().global_visible && firstHiddenOrder.value_or(node->order) != node->order) return;
        const bool visible = Views().global_visible && node->order == topNode()->order;
        if (!visible && !firstHiddenOrder) firstHiddenOrder = node->order;
        if (node->TryVisibilityChange(visible)) continue;
        Unlink(node);
        // The failed view was in the top order, so the next order down may now be due to show; the
        // walk starts over.
        if (visible) return Refresh(simple);
    }
}

void OrderedViewsManager::SetVisibility(bool visible) {
    if (std::exchange(Views().global_visible, visible) != visible) Refresh();
}

bool OrderedViewsManager::IsVisibilityAny() { return Views().global_visible && topNode(); }

int OrderedViewsManager::GetNextOrder() { return topNode() ? topNode()->order + 1 : 1; }

Node OrderedViewsManager::topNode() { return Views().topNode; }

Node OrderedViewsManager::lowestNode() { return topNode() ? topNode()->high.lock() : nullptr; }

Node OrderedViewsManager::Find(const Ref<IOrderedView>& view) {
    for (Node node = topNode(); node; node = node->low)
        if (!DropIfLost(node) && node->Equals(view)) return node;
    return nullptr;
}

bool OrderedViewsManager::DropIfLost(const Node& node) {
    if (node->weakVal) return false;
    Log::Warning(fmt::format("Ordered Views: The view with order {} was removed from memory before `this.RemoveView()` "
                             "was called.\nPlease check if you forgot to call `this.RemoveView()` in the view's life "
                             "cycle.",
                             node->order));
    Unlink(node);
    return true;
}

void OrderedViewsManager::Insert(const Node& node) {
    // Walking the links themselves treats the head like any other place. Stopping at an equal
    // order puts the newcomer ahead of its equals.
    Node* link = &Views().topNode;
    while (*link && (*link)->order > node->order) link = &(*link)->low;
    node->low = std::exchange(*link, node);
    // Its `high` is the one that the entry after it had, in the ring that these links form.
    const Node after = node->low ? node->low : topNode();
    // Putting 4 between 5 and 3, `after` is 3: 4 takes over its `high`, which is 5, and 3 now
    // points up to 4. A lone entry is its own `after` and ends up pointing to itself.
    node->high = std::exchange(after->high, node);
    if (after == node) node->high = node;
}

void OrderedViewsManager::Unlink(const Node& node) {
    // Clearing `high` marks the entry as removed, so unlinking it a second time does nothing.
    const Node before = std::exchange(node->high, {}).lock();
    if (!before) return;
    (node == topNode() ? Views().topNode : before->low) = node->low;
    if (const Node after = node->low ? node->low : topNode()) after->high = before;
}

void OrderedViewsManager::HideNewcomer(const Node& node) {
    Utils::Try("", [&] {
        const Node top = topNode();
        const IOrderedView& topView = *(top ? top->value() : nullptr);
        Log::Info(fmt::format(
            "Ordered Views: You added new View with low order and call hide.\nYour order: {} < top order: {} of {}",
            node->order, top->order, FullTypeName(typeid(topView))));
    });
    if (!node->TryVisibilityChange(false, /*force=*/true)) Unlink(node);
}

void OrderedGameObject::OnVisibilityChanged(bool visible) {
    // Switching the object runs `WhenEnabled` or `WhenDisabled`, which would otherwise register or
    // remove the view in the middle of a refresh.
    naturalChange = false;
    Self()->SetActive(visible);
    naturalChange = true;
    (visible ? OnShown : OnHide)();
}

void OrderedGameObject::WhenEnabled() {
    if (naturalChange) OrderedViewsManager::AddView(this);
}

void OrderedGameObject::WhenDisabled() {
    if (naturalChange) OrderedViewsManager::RemoveView(this);
}

} // namespace MOX
