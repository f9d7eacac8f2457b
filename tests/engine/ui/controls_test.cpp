/*
 * Checks buttons, toggles and bound calls by playing a finger on a small scene, then reading
 * painted shapes, object states and counted callbacks. The scenes bind calls to objects such as
 * Lamp, whose active state shows whether a call ran. Taps go to the middle of the screen, where
 * objects without a position lie.
 */
#include "engine/animation/animator.h"
#include "engine/core/clock.h"
#include "engine/ui/button.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_group.h"
#include "support/ui_test.h"

namespace {

constexpr Vec2 kMiddle{640, 360};

class ButtonTest : public UiTest {
protected:
    // Play's picture is painted first and Icon's second; the indexes into Painted() rely on this.
    ButtonTest() {
        LoadCanvas(R"(
          Panel: {UiGroup: {}, children: {Play: {
            Image: {}, Button: {calls: {call: SceneObject.SetActive, on: Lamp, with: true}},
            children: {Icon: {UiRect: {size: 40}, Image: {}}}}}},
          Lamp: {active: false})");
        _button = Get<Button>("Play");
        _button->clicked += {this, [this] { ++_clicks; }};
    }

    Ref<Button> _button;
    int _clicks = 0;
};

TEST_F(ButtonTest, IsDeafAndDimmedWhileItOrItsGroupIsLocked) {
    // Either lock alone must do, so one is lifted before the other is set. Being disabled tints
    // Icon too, unlike being pressed.
    for (bool* interactable : {&_button->interactable, &Get<UiGroup>("Panel")->interactable}) {
        *interactable = false;
        TapAt(kMiddle);
        EXPECT_EQ(Painted().at(1).color, _button->colors.disabled);
        EXPECT_TRUE(Spans(Painted().at(0).bounds, 590, 310, 690, 410));
        *interactable = true;
    }
    EXPECT_EQ(_clicks, 0);

    TapAt(kMiddle);
    EXPECT_EQ(_clicks, 1);
    EXPECT_TRUE(Get("Lamp")->IsActive());
    EXPECT_TRUE(_button->IsSelected());
}

TEST_F(ButtonTest, SquashesOnlyItsPictureAndSpringsBackEvenInAPause) {
    Clock::SetScale(0);
    _button->colors.pressed = kBlack;
    // The finger is at 409, one unit inside the upper edge, while the squashed picture, less than
    // 95 high, ends below 407.5. The release still clicks because the object's own scale stays 1.
    Press(kMiddle + Vec2(0, 49));
    const auto pressed = Painted();
    EXPECT_LT(pressed.at(0).bounds.Height(), 95);
    EXPECT_LT(pressed.at(1).bounds.Height(), 38);
    EXPECT_NEAR_POINT(pressed[0].bounds.Center(), kMiddle, 0.01f);
    EXPECT_EQ(pressed[0].color, kBlack);
    EXPECT_EQ(pressed[1].color, kWhite);
    EXPECT_EQ(Get("Play")->LocalScale(), Vec3(1));

    Release();
    // The clock's scale is still 0, so the way back cannot depend on scaled time.
    RunFor(0.5);
    EXPECT_EQ(_clicks, 1);
    EXPECT_TRUE(Spans(Painted().at(0).bounds, 590, 310, 690, 410));
}

TEST_F(ButtonTest, DoesNotStickWhenHiddenUnderTheFinger) {
    Press(kMiddle);
    // Hiding must itself end the press, since the release comes while the button is inactive.
    Get("Panel")->SetActive(false);
    Release();
    Get("Panel")->SetActive(true);
    EXPECT_FALSE(_button->IsPressed());
    EXPECT_EQ(_clicks, 0);
}

TEST_F(ButtonTest, DoesNotStickWhenAChildTakesTheRelease) {
    struct Catcher : Component, PointerUpListener {
        void WhenPointerUp(const PointerEvent&) override {}
    };
    // Icon listens for the release alone: the press goes up to the button, the release stops at
    // the child.
    Get("Icon")->AddComponent<Catcher>();
    TapAt(kMiddle);
    EXPECT_FALSE(_button->IsPressed());
    EXPECT_EQ(_clicks, 1);
}

TEST_F(UiTest, AButtonDrivesTheAnimatorThatItNames) {
    AddDocument("asset", "Rigs/Key", "AnimatorController: {any: [Normal, Pressed], states: {Normal: {}, Pressed: {}}}");
    LoadCanvas("Key: {Image: {}, Animator: {controller: Rigs/Key}, Button: {animator: .}}");
    Press(kMiddle);
    EXPECT_EQ(Get<Animator>("Key")->StateName(), "Pressed");
    Release();
    EXPECT_EQ(Get<Animator>("Key")->StateName(), "Normal");
}

TEST_F(UiTest, BoundCallsHearPressesAndDrags) {
    LoadCanvas(R"(
      Row: {Image: {},
        PressCalls: {down: {call: SceneObject.SetActive, on: Held, with: true},
                     up: {call: SceneObject.SetActive, on: Held, with: false}},
        DragCalls: {begin: {call: SceneObject.SetActive, on: Moving, with: true},
                    end: {call: SceneObject.SetActive, on: Moving, with: false}}},
      Held: {active: false}, Moving: {active: false})");
    const auto lamps = [] { return std::pair(Get("Held")->IsActive(), Get("Moving")->IsActive()); };
    Press(kMiddle);
    EXPECT_EQ(lamps(), std::pair(true, false));
    // The drag begins with the movement, not with the press. Both end calls then arrive although
    // the finger has left Row.
    MoveTo({0, 0});
    EXPECT_EQ(lamps(), std::pair(true, true));
    Release();
    EXPECT_EQ(lamps(), std::pair(false, false));
}

using ToggleTest = UiTest;

TEST_F(ToggleTest, ShowsAndTellsItsState) {
    // The call names no value, so it is given the toggle's new state. Sound has no picture of its
    // own: the tap lands on the graphic that shows and passes up to it.
    LoadCanvas(R"(
      Sound: {Toggle: {onGraphic: Tick, offGraphic: Cross, calls: {call: SceneObject.SetActive, on: Lamp}},
        children: {Tick: {Image: {}}, Cross: {Image: {color: "#000000"}}}},
      Lamp: {active: false})");
    for (const bool on : {true, false}) {
        TapAt(kMiddle);
        EXPECT_EQ(Get("Lamp")->IsActive(), on);
        ASSERT_EQ(Painted().size(), 1);
        EXPECT_EQ(Painted()[0].color, on ? kWhite : kBlack);
    }
}

TEST_F(ToggleTest, AGroupKeepsOneOn) {
    LoadCanvas(R"(
      Flags: {ToggleGroup: {}, children: {
        A: {position: [-200, 0], Image: {}, Toggle: {group: Flags, isOn: true}},
        B: {Image: {}, Toggle: {group: Flags}}}})");
    std::string changes;
    for (const std::string name : {"A", "B"})
        Get<Toggle>(name)->changed += [&changes, name](bool on) { changes += name + (on ? "+" : "-"); };
    TapAt(kMiddle);
    TapAt(kMiddle);
    // The old one goes off before the new one comes on. The second tap changes nothing, because
    // the group keeps its last one on.
    EXPECT_EQ(changes, "A-B+");
    Get("B")->SetActive(false);
    // B is inactive here and must still be told to go off.
    Get<Toggle>("A")->SetOn(true);
    EXPECT_EQ(changes, "A-B+B-A+");
}

} // namespace
