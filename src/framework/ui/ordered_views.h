#pragma once

#include <memory>

#include "engine/scene/bound_calls.h"
#include "engine/scene/component.h"
#include "framework/core/mox.h"

namespace MOX {

/// An overlay that shows and hides itself when the registry says so. Its class also derives from `Tracked`.
class IOrderedView {
public:
    virtual ~IOrderedView() = default;
    virtual void OnVisibilityChanged(bool visible) = 0;
};

/// Decides which overlays may be seen: those of the highest order, and none during a full-screen ad.
class OrderedViewsManager {
public:
    class ViewNode;
    using Node = std::shared_ptr<ViewNode>;

    /// One registered view, in a list that runs from the highest order down; among equals, from the newest.
    class ViewNode {
    public:
        ViewNode(const Ref<IOrderedView>& view, int viewOrder) : order(viewOrder), weakVal(view) {}

        const int order;

        /// Empty once the view is gone.
        const Ref<IOrderedView>& value() const { return weakVal; }
        bool Equals(const Ref<IOrderedView>& other) const { return other && other == weakVal; }
        Node up() const;
        Node down() const { return low; }
        Node Next() const { return up(); }
        Node Previous() const { return down(); }

    private:
        friend class OrderedViewsManager;

        /// False when the view is gone, or has thrown.
        bool TryVisibilityChange(bool shown, bool force = false);

        /// For the top entry the lowest one, and none for an entry that has been removed.
        std::weak_ptr<ViewNode> high;
        /// A removed entry keeps it, so that a walk finds its way back into the list.
        Node low;
        Ref<IOrderedView> weakVal;
        bool visible = false;
    };

    /// Order 0 means one above the top. A view that is already there moves to its new order.
    static void AddView(const Ref<IOrderedView>& view, int order = 0);
    /// The view is told nothing.
    static void RemoveView(const Ref<IOrderedView>& view);
    template <std::derived_from<Tracked> View>
    static void AddView(View* view, int order = 0) {
        AddView(Ref<View>(view), order);
    }
    template <std::derived_from<Tracked> View>
    static void RemoveView(View* view) {
        RemoveView(Ref<View>(view));
    }

    /// Tells the views whose visibility has changed; with `simple`, only those of the two highest orders.
    static void Refresh(bool simple = false);
    static void SetVisibility(bool visible);
    static bool IsVisibilityAny();
    static int GetNextOrder();

    static Node topNode();
    static Node lowestNode();
    static Node last() { return topNode(); }
    static Node first() { return lowestNode(); }

private:
    static Node Find(const Ref<IOrderedView>& view);
    static bool DropIfLost(const Node& node);
    static void Insert(const Node& node);
    static void Unlink(const Node& node);
    static void HideNewcomer(const Node& node);
};

/// Marks the service container, in the editor, once the registry is in use.
class OrderedViewsComponent : public Component {};

/// Puts its object on top of the ordered views while it is active, and lets the registry switch it off and on.
class OrderedGameObject : public Component, public IOrderedView {
public:
    /// Kept for the scenes that name one: it always registers above the top.
    int order = 0;
    BoundCalls OnShown, OnHide;

    void OnVisibilityChanged(bool visible) override;

    void Describe(Fields& fields) override { fields("order", order)("OnShown", OnShown)("OnHide", OnHide); }
    void WhenEnabled() override;
    void WhenDisabled() override;
    void WhenDestroyed() override { OrderedViewsManager::RemoveView(this); }

private:
    /// False while the registry is the one that switches the object.
    bool naturalChange = true;
};

} // namespace MOX
