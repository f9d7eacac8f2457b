/*
 * Checks the registry of ordered views, a list linked both ways from the highest order to the
 * lowest, in which only views of the top order are shown. Each View writes down the calls it gets,
 * so the expected texts cover what was said, in which sequence, and also that nothing superfluous
 * was said. The registry is shared by everything in the program, so objects loaded from a scene
 * and plain test views compete in the same list.
 */
#include "framework/ui/ordered_views.h"

#include <climits>

#include "framework/core/ads_interop.h"
#include "framework/core/service_container.h"
#include "support/game_test.h"

using namespace MOX;

namespace {

using Views = OrderedViewsManager;

/// Notes what it is told, as "+" and "-".
struct View : Tracked, IOrderedView {
    // The call is noted before the reaction runs, so it is on record even if the reaction throws
    // or removes the view.
    void OnVisibilityChanged(bool visible) override {
        told += visible ? '+' : '-';
        reaction(visible);
    }

    std::string told;
    Handler<bool> reaction;
};

class OrderedViewsTest : public GameTest {
protected:
    /// From the top down. The way back up must be the same.
    static std::vector<int> Orders() {
        std::vector<int> down, up;
        for (auto node = Views::last(); node; node = node->Previous()) down.push_back(node->order);
        for (auto node = Views::first(); node; node = node->Next()) up.insert(up.begin(), node->order);
        EXPECT_EQ(down, up);
        return down;
    }

    View a, b, c;
};

TEST_F(OrderedViewsTest, OnlyTheHighestOrderShows) {
    Views::AddView(&a, 5);
    Views::AddView(&c, 1);
    Views::AddView(&b, 3);
    EXPECT_EQ(Orders(), (std::vector{5, 3, 1}));
    EXPECT_TRUE(Logged("Your order: 3 < top order: 5 of (anonymous namespace)::View"));

    Views::RemoveView(&a);
    // The removed view is not told that it is hidden; only its successor hears of the change.
    EXPECT_EQ(a.told + '|' + b.told + '|' + c.told, "+|-+|-");
    Views::AddView(&a, 3);
    EXPECT_TRUE(Views::topNode()->Equals(Ref(&a))) << "the newest of equals";
    Views::RemoveView(&c);
    EXPECT_EQ(Orders(), (std::vector{3, 3}));
    // View b gets no "-" when a joins at the same order: equals stay visible together, and only
    // lower orders are hidden.
    EXPECT_EQ(a.told + '|' + b.told + '|' + c.told, "++|-+|-");
}

TEST_F(OrderedViewsTest, OrderZeroGoesOnTopAndAKnownViewMoves) {
    Views::AddView(&c, INT_MIN);
    Views::RemoveView(&c);
    // Removing a view that is not in the list changes nothing.
    Views::RemoveView(&c);
    Views::AddView(&a);
    Views::AddView(&b);
    Views::AddView(&b);
    Views::AddView(&a, 1);
    // Order 0 means one above the current top: a gets 1 and b gets 2. Adding b again leaves it at
    // 2, since it is the top already, and neither repeated call tells anyone anything.
    EXPECT_EQ(Orders(), (std::vector{2, 1}));
    EXPECT_EQ(a.told + '|' + b.told, "+-|+");

    Views::AddView(&a);
    EXPECT_EQ(Orders(), (std::vector{3, 2}));
    Views::AddView(&a, -7);
    EXPECT_EQ(Orders(), (std::vector{2, -7}));
    // Moving a to 3 shows it and hides b; moving it down to -7 does the reverse.
    EXPECT_EQ(a.told + '|' + b.told, "+-+-|+-+");
}

TEST_F(OrderedViewsTest, AFullScreenAdHidesAll) {
    AdsInterop::isFullscreenAdVisible(true);
    Views::AddView(&a);
    EXPECT_FALSE(Views::IsVisibilityAny());
    AdsInterop::isFullscreenAdVisible(false);
    EXPECT_TRUE(Views::IsVisibilityAny());
    AdsInterop::isFullscreenAdVisible(true);
    Views::AddView(&b);
    // A view added behind the ad hears nothing until the ad ends. Then only the new top is told to
    // show, and a, hidden already, is not told again.
    EXPECT_EQ(b.told, "");
    AdsInterop::isFullscreenAdVisible(false);
    EXPECT_EQ(a.told + '|' + b.told, "+-|+");
}

TEST_F(OrderedViewsTest, LostAndFailingViewsDropOut) {
    Views::AddView(&a);
    b.reaction = [](bool) { throw std::runtime_error("stuck"); };
    Views::AddView(&b);
    EXPECT_TRUE(TakeError("Ordered View runtime_error - stuck"));
    {
        View brief;
        Views::AddView(&brief, 9);
    }
    // View c was never added; the call merely gives the registry an occasion to drop the view that
    // has gone out of scope.
    Views::RemoveView(&c);
    EXPECT_TRUE(Logged("The view with order 9 was removed from memory"));
    // The failing view leaves no trace here, because a is told to hide only after the new top has
    // been shown. The "-+" comes from the coming and going of the view with order 9.
    EXPECT_EQ(a.told, "+-+");

    Views::AddView(nullptr);
    Views::RemoveView(nullptr);
    EXPECT_TRUE(TakeError("You trying add is NULL") && TakeError("You trying remove is NULL view"));
    EXPECT_EQ(Orders(), std::vector{1});
}

TEST_F(OrderedViewsTest, AViewThatLeavesAsItIsShownLeavesTheNextOneShowing) {
    Views::AddView(&a);
    // Removes itself in the middle of being shown, so the registry must cope with its list
    // changing during the call.
    b.reaction = {this, [this](bool) { Views::RemoveView(&b); }};
    Views::AddView(&b);
    EXPECT_EQ(a.told, "+");
    EXPECT_EQ(Orders(), std::vector{1});
}

TEST_F(OrderedViewsTest, AnOrderedObjectStaysRegisteredWhileTheRegistryHidesIt) {
    PlayOn(device::Platform::Editor);
    LoadScene(R"(
Sign: {OrderedGameObject: {OnHide: {call: SceneObject.SetActive, on: Note, with: true}}}
Note: {active: false})");
    EXPECT_TRUE(ServiceContainer::gameObject()->GetComponent<OrderedViewsComponent>());
    Views::AddView(&a);
    EXPECT_FALSE(Get("Sign")->IsActive());
    EXPECT_TRUE(Get("Note")->IsActive());
    // The sign can return only because being hidden by the registry did not take it off the list.
    Views::RemoveView(&a);
    EXPECT_TRUE(Get("Sign")->IsActive());

    // Switched off by anyone else, it does leave the list, and it joins again when switched on.
    Get("Sign")->SetActive(false);
    EXPECT_TRUE(Orders().empty());
    Get("Sign")->SetActive(true);
    Views::AddView(&a);
    // Destroyed while hidden, the sign must still be taken out, leaving only a with its order of
    // 2.
    DestroyImmediate(Get("Sign"));
    EXPECT_EQ(Orders(), std::vector{2});
}

} // namespace
