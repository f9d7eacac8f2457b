/*
 * Demonstrates the gestures in one long hint and steers it by input. `WhenCreated` builds and
 * plays the hint, and `Check` then runs as its update callback. Most gestures loop endlessly, so
 * they move on only when `Check` calls `NextStep`; the curved drag and the wipe also end by
 * themselves.
 */
#include "framework/hints/gesture_demo.h"

#include "engine/input/input.h"
#include "engine/scene/fields.h"
#include "framework/hints/finger_manager.h"

namespace MOX_Tutorials {
namespace {

constexpr int kPasses = 1000, kCurveLoops = 3, kWipeLoops = 5;
constexpr float kDragSeconds = 2;

template <class Kind>
Kind Endless(const Kind& gesture, LoopType type = LoopType::Restart) {
    return gesture.SetLoops(kEndlessLoops, type);
}

} // namespace

void Test::Describe(Fields& fields) { fields("array", array)("array2", array2)("array3", array3); }

void Test::WhenCreated() {
    // Needed before the hint is built, because its constructor takes a finger at once and may have
    // to copy the prefab.
    FingerManager::Init();
    finger = FingerTutorial(Gestures()).SetLoops(kPasses).OnUpdate({this, &Test::Check});
    finger.Play();
}

std::vector<TutorialPrimitiveBase> Test::Gestures() const {
    // `at(1)` is evaluated before `back()`, so a list that is too short throws before `back()`
    // could meet an empty one.
    const Ref<SceneObject> first = array.at(0), second = array.at(1), last = array.back();
    const Ref<SceneObject> across = array2.at(0), middle = array2.at(1);
    // The positions are read while this list is built, so the paths stay where the objects stood
    // at that moment.
    return {
        Endless(Drag(array, kDragSeconds)),
        Endless(Drag(array2, kDragSeconds), LoopType::Yoyo),
        Drag(array, kDragSeconds, PathType::CatmullRom).SetLoops(kCurveLoops),
        Endless(DragNDrop(first, last, kDragSeconds)),
        Endless(DragNDrop(array2, kDragSeconds)),
        Endless(Swipe(first, last)),
        Endless(Swipe(across, first)),
        Endless(Swipe(middle, Directions::Up)),
        Endless(Swipe(middle, Directions::Down)),
        Endless(Swipe(middle, Directions::Left)),
        Endless(Swipe(middle, Directions::Right)),
        Endless(Tap(second)),
        Endless(Tap(last, /*scaleWhileTap=*/true)),
        Endless(Twist(middle, RotationType::ClockWise)),
        Endless(Twist(middle, RotationType::CounterClockWise)),
        Endless(Shake(first).SetParent(first)),
        Endless(Point(middle, Directions::Up)),
        Endless(Point(middle, Directions::Down)),
        Endless(Point(middle, Directions::Left)),
        Endless(Point(middle, Directions::Right)),
        Wipe(middle).SetLoops(kWipeLoops),
        Endless(DoubleTap(across)),
    };
}

// Only a touch that has just begun counts: one that rests would race through a gesture a frame.
void Test::Check() {
    const bool touched =
        std::ranges::any_of(Input::Touches(), [](const Touch& touch) { return touch.phase == Touch::Phase::Began; });
    // Hiding does not end the checks, as the chain goes on calling this method while hidden. A
    // press that only hides the finger therefore leaves it hidden until a touch or the secondary
    // button arrives.
    if (finger.IsPlaying() && (touched || Input::WentDown())) finger.Hide();
    // Comes after the hiding, so that a touch, which does both, ends with the next gesture shown.
    // In the other order the new gesture would be hidden straight away.
    if (touched || Input::WentDown(PointerButton::Secondary)) finger.NextStep();
}

} // namespace MOX_Tutorials
