/*
 * Checks which objects hear about a finger, and in what order. The ears add a word per event to
 * one shared text, which Heard returns and empties, so each comparison covers the events since the
 * previous call. A touch on an image also reaches listeners on the objects above it. Canvas
 * positions count from the middle of a 1280 by 720 screen.
 */
#include "engine/input/pointer_events.h"

#include "engine/input/event_system.h"
#include "engine/runtime/runtime.h"
#include "engine/ui/ui_group.h"
#include "support/ui_test.h"

namespace {

/// What the ears heard since it was last asked for, as "Object.event" words.
std::string heard;
std::string Heard() { return std::string(Trim(std::exchange(heard, {}))); }

struct Ear : Component {
    void Note(const char* what, const PointerEvent& event) {
        heard += fmt::format(" {}.{}{}", Name(), what, event.cancelled ? "!" : "");
    }
};

struct TapEar : Ear, PointerDownListener, PointerUpListener, ClickListener {
    void WhenPointerDown(const PointerEvent& event) override {
        Note("down", event);
        whenPressed();
    }
    void WhenPointerUp(const PointerEvent& event) override { Note("up", event); }
    void WhenClicked(const PointerEvent& event) override { Note("click", event); }

    Action whenPressed;
};

struct DragEar : Ear, DragBeginListener, DragListener, DragEndListener {
    void WhenDragBegins(const PointerEvent& event) override { Note("begin", event); }
    // Adds up the way instead of noting words, so the result does not depend on how many events it
    // came in.
    void WhenDragged(const PointerEvent& event) override { way += event.delta; }
    void WhenDragEnds(const PointerEvent& event) override { Note("end", event); }

    Vec2 way{0};
};

struct AreaEar : Ear, DropListener, PointerEnterListener, PointerExitListener {
    void WhenDroppedOn(const PointerEvent& event) override { Note("drop", event); }
    void WhenPointerEnters(const PointerEvent& event) override { Note("enter", event); }
    void WhenPointerExits(const PointerEvent& event) override { Note("exit", event); }
};

// Centres of the controls loaded below: Tap, at -500 from the middle of the screen, lies at 640 -
// 500 = 140. kNothing has no control under it.
constexpr Vec2 kTap{140, 360}, kItem{440, 360}, kTool{840, 360}, kPlate{1140, 360}, kNothing{640, 700};

class PointerEventsTest : public UiTest {
protected:
    PointerEventsTest() {
        Types::Register<TapEar, DragEar, AreaEar>();
        // Tap and List have no image themselves and are hit through their children. Plate's images
        // are 100 wide with centres 60 apart, so a finger can cross from one to the other without
        // leaving Plate.
        LoadCanvas(R"(
          Tap: {position: [-500, 0], TapEar: {}, children: {Icon: {Image: {}}}},
          List: {position: [-200, 0], DragEar: {}, children: {Item: {Image: {}, TapEar: {}}}},
          Tool: {position: [200, 0], Image: {}, TapEar: {}, DragEar: {}},
          Plate: {position: [500, 0], AreaEar: {}, children: {
            Left: {Image: {}}, Right: {position: [60, 0], Image: {}}}})");
    }

    static std::string Reacting() {
        std::string names;
        for (const Ref<SceneObject>& object : PointerEvents::ReactingObjects()) names += object->Name() + " ";
        return names;
    }
};

TEST_F(PointerEventsTest, AClickBubblesAndNeedsTheReleaseOnWhatWasPressed) {
    Press(kTap);
    MoveTo(kNothing);
    MoveTo(kTap + Vec2(30, 0));
    Release();
    EXPECT_EQ(Heard(), "Tap.down Tap.up Tap.click");

    Press(kTap);
    MoveTo(kTool);
    Release();
    EXPECT_EQ(Heard(), "Tap.down Tap.up");
}

TEST_F(PointerEventsTest, AWobbleIsATapButAScrollIsNot) {
    Press(kItem);
    MoveTo(kItem + Vec2(8, 0));
    Release();
    EXPECT_EQ(Heard(), "Item.down Item.up Item.click");

    Press(kItem);
    MoveTo(kItem + Vec2(20, 0));
    // 20 units are a drag where 8 were not. The drag goes to List, so Item is let go without a
    // click, and returning to the start does not bring the click back.
    EXPECT_EQ(Heard(), "Item.down Item.up List.begin");
    MoveTo(kItem);
    Release();
    EXPECT_EQ(Heard(), "List.end");
}

TEST_F(PointerEventsTest, ADragCoversTheWholeWayAndDropsBeforeItEnds) {
    Press(kTool);
    for (const Vec2& point : {kTool + Vec2(5, 0), kTool + Vec2(30, 0), kPlate - Vec2(30, 0), kPlate + Vec2(70, 0)})
        MoveTo(point);
    Release();
    // Plate is entered once, though the finger crosses from its left image to its right one. The
    // drop arrives before the drag's end, so the receiver is told while the drag is still on.
    EXPECT_EQ(Heard(), "Tool.down Tool.begin Plate.enter Tool.up Plate.drop Tool.end Plate.exit");
    // 1140 + 70 - 840 = 370, which includes the first 5 units, moved before the drag began.
    EXPECT_EQ(Get<DragEar>("Tool")->way, kPlate + Vec2(70, 0) - kTool);
}

TEST_F(PointerEventsTest, FingersGoTheirOwnWaysButOnlyOneDragsAnObject) {
    Press(kTool, 1);
    Press(kTool, 2);
    Press(kTap, 3);
    MoveTo(kTool + Vec2(0, 100), 1);
    MoveTo(kTool - Vec2(0, 200), 2);
    EXPECT_FALSE(PointerEvents::IsOverInterface(1));
    EXPECT_TRUE(PointerEvents::IsOverInterface(3));
    for (const int finger : {2, 3, 1}) Release(finger);
    EXPECT_EQ(Heard(), "Tool.down Tool.down Tap.down Tool.begin Tool.up Tap.up Tap.click Tool.up Tool.end");
    // The 200 units of finger 2 are missing, since finger 1 was already dragging Tool.
    EXPECT_EQ(Get<DragEar>("Tool")->way, Vec2(0, 100));
}

TEST_F(PointerEventsTest, GoingToTheBackgroundEndsGesturesWithoutClickOrDrop) {
    Press(kTap, 1);
    Press(kTool, 2);
    MoveTo(kPlate, 2);
    Heard();
    Runtime::SetPaused(true);
    Runtime::SetPaused(false);
    Frames(2);
    EXPECT_EQ(Heard(), "Tap.up! Tool.up! Tool.end! Plate.exit!");
}

TEST_F(PointerEventsTest, WhatGoesAwayInAGestureHearsNoMore) {
    // The listener removes its own object and then throws, yet the gesture goes on for List; Item
    // just hears no release.
    Get<TapEar>("Item")->whenPressed = [] {
        DestroyImmediate(Get("Item"));
        throw std::runtime_error("a broken listener");
    };
    Press(kItem);
    EXPECT_TRUE(TakeError("a broken listener"));
    MoveTo(kNothing);
    Release();
    EXPECT_EQ(Heard(), "Item.down List.begin List.end");

    Press(kTool);
    MoveTo(kPlate);
    Get("Tool")->SetActive(false);
    Release();
    // With the dragged object inactive, Tool hears neither up nor end, and Plate gets no drop.
    EXPECT_EQ(Heard(), "Tool.down Plate.enter Tool.begin Plate.exit");
}

TEST_F(PointerEventsTest, ADisabledEventSystemStopsEventsUntilItIsBackOrGone) {
    EXPECT_FALSE(EventSystem::Current());
    const auto system = SceneObject::Create("EventSystem")->AddComponent<EventSystem>();
    EXPECT_EQ(EventSystem::Current(), system);
    Press(kTap);
    system->SetEnabled(false);
    // The held press ends as cancelled, and the tap after it is not heard at all.
    Release();
    TapAt(kTap);
    EXPECT_EQ(Heard(), "Tap.down Tap.up!");

    DestroyImmediate(system);
    TapAt(kTap);
    EXPECT_EQ(Heard(), "Tap.down Tap.up Tap.click");
}

TEST_F(PointerEventsTest, AFingerHitsWhatTheFingersBeforeItInTheSameFrameLeftThere) {
    Get<TapEar>("Tap")->whenPressed = [] { Get("Tool")->SetLocalPosition({200, 250, 0}); };
    // Fed directly, because Press would run a frame between the two fingers. The first one's
    // listener moves Tool away, so the second finds nothing at kTool.
    Input::Feed(FingerInput{FingerInput::Kind::Down, 1, kTap});
    Input::Feed(FingerInput{FingerInput::Kind::Down, 2, kTool});
    Frames();
    EXPECT_EQ(Heard(), "Tap.down");

    // Once the fingers are delivered, what the rest of the frame changes shows at once.
    Frames();
    Get("Tool")->SetLocalPosition({200, 0, 0});
    EXPECT_EQ(PointerEvents::HitAt(kTool), Get("Tool"));
}

TEST_F(PointerEventsTest, TheSelectionLastsUntilAPressElsewhere) {
    EventSystem::Select(Get("Tap"));
    // The finger lands on Icon, a child of Tap, and that does not count as elsewhere.
    TapAt(kTap);
    EXPECT_EQ(EventSystem::Selected(), Get("Tap"));
    TapAt(kNothing);
    EXPECT_FALSE(EventSystem::Selected());
}

TEST_F(PointerEventsTest, TheWorldIsHitWhereTheInterfaceLetsTheFingerThrough) {
    // Static, so the source handed to PointerEvents outlives the test body.
    static struct : HitSource {
        Ref<SceneObject> HitAt(Vec2) const override { return floor; }
        std::optional<Rect> ScreenArea(const Ref<SceneObject>& object) const override {
            return object == floor ? std::optional(Rect{Vec2(-50), Vec2(50)}) : std::nullopt;
        }
        Ref<SceneObject> floor;
    } world;
    world.floor = SceneObject::Create("Floor");
    world.floor->AddComponent<TapEar>();
    PointerEvents::SetSource(HitLayer::World, world);

    TapAt(kPlate);
    // Plate does not listen for presses, but it still keeps the touch from the floor behind it.
    EXPECT_EQ(Heard(), "Plate.enter Plate.exit");
    EXPECT_EQ(Reacting(), "Tap List Item Tool Floor ");
    // The floor's area from -50 to 50 is cut off at the screen's edges.
    EXPECT_TRUE(Spans(*PointerEvents::TouchArea(world.floor), 0, 0, 50, 50));
    EXPECT_TRUE(Spans(*PointerEvents::TouchArea(Get("Plate")), 1090, 310, 1250, 410));

    Get("Canvas")->AddComponent<UiGroup>()->takesHits = false;
    Press(kPlate);
    EXPECT_EQ(Heard(), "Floor.down");
    EXPECT_FALSE(PointerEvents::IsOverInterface(0));
    EXPECT_EQ(Reacting(), "Floor ");
}

TEST_F(PointerEventsTest, CoveredLockedAndUnseenControlsDoNotCountAsReacting) {
    // Takes the place of the fixture's canvas. Images are 100 wide, so Peeping spans 50 to 150 and
    // shows beside Cover, which ends at 100. Away starts at 850, beyond the screen's edge at 640.
    // Window's mask hides all of Cut and the upper half of Half.
    LoadCanvas(R"(
      Covered: {Image: {}, Button: {}},
      Cover: {UiRect: {size: 200}, Image: {}},
      Peeping: {position: [100, 0], Image: {}, Button: {}},
      Locked: {position: [300, 0], Image: {}, Button: {interactable: false}},
      Away: {position: [900, 0], Image: {}, Button: {}},
      Window: {position: [-300, 0], Mask: {}, children: {
        Half: {position: [0, 50], Image: {}, Button: {}}, Cut: {position: [0, 150], Image: {}, Button: {}}}})");
    EXPECT_EQ(Reacting(), "Peeping Half ");
    EXPECT_TRUE(Spans(*PointerEvents::TouchArea(Get("Half")), 290, 360, 390, 410));
}

} // namespace
