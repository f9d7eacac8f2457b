/*
 * Plays each kind of gesture and checks its clip, place, duration, callbacks and reaction to
 * delay, loops, pause and parent. Time is advanced to just before and just after an expected
 * change, with kMargin as the allowance on both sides. The expected lengths come from the rig
 * itself or from the FingerUtils constants. Setters act on state shared with the playing gesture,
 * so some tests call them on a gesture they keep while the hint plays it.
 */
#include "engine/core/clock.h"
#include "hint_test.h"

namespace MOX_Tutorials {
namespace {

using GesturesTest = HintTest;

TEST_F(GesturesTest, EachKindShowsItsClipAtItsPlaceForItsTime) {
    const Ref<Rig> rig = Resources::Load<Rig>("Rigs/Finger");
    const struct {
        TutorialPrimitiveBase gesture;
        std::string clip;
        // Zero means that the gesture lasts as long as its clip.
        float seconds = 0;
    } cases[] = {
        {Tap(Get("Toy")), "Tap"},
        {Tap(kHere, true), "Tap_Scaling"},
        {DoubleTap(kHere), "Double_Tap"},
        {Point(kHere), "Point_Right"},
        {Point(kHere, Directions::Up), "Point_Up"},
        {Point(kHere, Directions::Down), "Point_Down"},
        {Point(kHere, Directions::Left), "Point_Left"},
        {Shake(kHere), "Shake"},
        {Wipe(kHere), "Wipe"},
        {Twist(kHere, RotationType::ClockWise), "Twist_ClockWise"},
        {Twist(kHere, RotationType::CounterClockWise), "Twist_AntiClockWise"},
        {Zoom(kHere, ZoomType::In), "Zoom_In"},
        {Zoom(kHere, ZoomType::Out), "Zoom_Out"},
        {Swipe(kHere, Directions::Up), "Swipe_Up"},
        {Swipe(kHere, Directions::Down), "Swipe_Down"},
        {Swipe(kHere, Directions::Left), "Swipe_Left"},
        {Swipe(kHere, Directions::Right), "Swipe_Right"},
        {Swipe(kHere, kHere), "Swipe_Right_Stationary"},
        {Swipe(kHere, kHere + Vec3(-1, 1, 9)), "Swipe_Left_Stationary"},
        {Swipe(kHere, kHere + Vec3(0.5f, -2, 0)), "Swipe_Down_Stationary"},
        {Swipe(kHere, kHere + Vec3(0.5f, 2, 0)), "Swipe_Up_Stationary"},
        {TapNHold(kHere, 2), "Tap_Down", 2},
        {Drag(Get("Toy"), Get("Box"), 1.5f), "Tap_Down_Idle", 1.5f},
        {Drag({kHere, kThere, kAbove}, 4).SetSpeedBase(), "Tap_Down_Idle", 2},
        {DragNDrop(kHere, kThere, 1), "Tap_Down", rig->Duration("Tap_Down") + 1 + rig->Duration("Tap_Up")},
    };
    // The gestures took the object's position when they were built, so the tip must still appear
    // at kHere.
    Get("Toy")->SetPosition(kAbove); // too late to count
    for (const auto& [gesture, clip, seconds] : cases) {
        SCOPED_TRACE(clip);
        Play(gesture);
        EXPECT_EQ(Clip(), clip);
        // The press is the one clip that plays once; the others repeat until the gesture is over.
        EXPECT_EQ(Entry()->IsLooping(), clip != "Tap_Down");
        EXPECT_EQ(Tip(), kHere);
        RunFor((seconds > 0 ? seconds : rig->Duration(clip)) - kMargin);
        EXPECT_TRUE(hint.IsPlaying());
        RunFor(2 * kMargin);
        EXPECT_FALSE(hint.IsPlaying());
    }
}

TEST_F(GesturesTest, TheRigHasEveryClip) {
    // Relies on the values running from 0 without gaps, with None as the end mark.
    for (int clip = 0; clip < int(FingerAnimations::None); ++clip)
        EXPECT_TRUE(Resources::Load<Rig>("Rigs/Finger")->HasClip(EnumName(FingerAnimations(clip)))) << clip;
}

TEST_F(GesturesTest, ADelayHoldsBackTheCallbacksButNotTheFinger) {
    Play(Tap(kHere).SetDelay(0.5f).SetLoops(2).OnStart(Note('s')).OnStepComplete(Note('l')).OnComplete(Note('c')));
    RunFor(0.5 - kMargin);
    EXPECT_EQ(ShownFingers(), 1);
    EXPECT_EQ(heard, "");
    // This ends a margin short of the second tap's end, so one start and one finished loop have
    // been heard. The delay counts once and not before every loop, or the rest would not follow
    // within two margins.
    RunFor(2 * FingerUtils::TAP_ANIM_LENGTH);
    EXPECT_EQ(heard, "sl");
    RunFor(2 * kMargin);
    EXPECT_EQ(heard, "sllc");
}

TEST_F(GesturesTest, ADragTakesItsPathEaseLoopsAndClock) {
    Play(Drag({kHere, kThere, kAbove}, 2).SetLoops(2, LoopType::Yoyo).OnWayPointChange(Note('w')));
    RunFor(1.5);
    // After 1.5 of 2 seconds, 6 of the 8 units are covered: 4 to kThere and 2 up towards kAbove.
    EXPECT_NEAR_POINT(Tip(), Vec2(5, 4), 0.1f);
    // Only kThere has been reached since the start, so the other call belongs to the starting
    // point.
    EXPECT_EQ(heard, "ww");
    RunFor(2);
    // At 3.5 seconds the way back has covered 6 units too, which leaves the tip 2 units from
    // kHere.
    EXPECT_NEAR_POINT(Tip(), Vec2(3, 2), 0.1f);

    Clock::SetScale(0);
    // SetUpdate(true) keeps the drag moving at a scale of 0. InQuad turns half the time into 0.5 *
    // 0.5 = 0.25 of the way, so x is 2 instead of 3.
    Play(Drag(kHere, kThere, 2).SetEase(Ease::InQuad).SetUpdate(true));
    RunFor(1);
    EXPECT_NEAR_POINT(Tip(), Vec2(2, 2), 0.1f);
    Play(DragNDrop(kHere, kThere, 2).SetDelay(1).SetUpdate(true));
    // One second of delay, the press and half of the two-second movement put the tip in the
    // middle.
    RunFor(1 + FingerUtils::TAP_DOWN_ANIM_LENGTH + 1);
    EXPECT_NEAR_POINT(Tip(), Vec2(3, 2), 0.1f);
}

TEST_F(GesturesTest, DragNDropPressesMovesAndLetsGoInEveryLoop) {
    const DragNDrop drop = DragNDrop({kHere, kThere, kAbove + Vec3(0, 0, 7)}, 1).SetLoops(2);
    // The results are not used, because the setters change the gesture that drop refers to.
    drop.SetPathType(PathType::Linear).SetPathMode(PathMode::Flat);
    Play(drop.OnStart(Note('s')).OnStepComplete(Note('l')).OnComplete(Note('c')));
    // The four stretches add up to one loop exactly: the press, one second of movement and the
    // release.
    for (int loop = 0; loop < 2; ++loop) {
        RunFor(FingerUtils::TAP_DOWN_ANIM_LENGTH / 2);
        EXPECT_EQ(Clip(), "Tap_Down");
        EXPECT_EQ(Tip(), kHere);
        RunFor(FingerUtils::TAP_DOWN_ANIM_LENGTH / 2 + 0.25);
        EXPECT_EQ(Clip(), "Tap_Down_Idle");
        // A quarter of 8 units puts x at 3. If the depth of 7 counted, the path would be about 12
        // units long and x about 4, outside the tolerance.
        EXPECT_NEAR(Tip().x, 3, 0.6);
        EXPECT_EQ(Tip().y, 2);
        RunFor(0.75 + FingerUtils::TAP_UP_ANIM_LENGTH / 2);
        EXPECT_EQ(Clip(), "Tap_Up");
        EXPECT_EQ(Tip(), kAbove);
        RunFor(FingerUtils::TAP_UP_ANIM_LENGTH / 2);
    }
    RunFor(kMargin);
    EXPECT_EQ(heard, "ssllc");
}

TEST_F(GesturesTest, AHoldPressesAnewInEveryLoop) {
    Play(TapNHold(kHere, 2).SetLoops(3));
    RunFor(2 - kMargin);
    EXPECT_EQ(Clip(), "Tap_Down_Idle");
    // The hold of 2 seconds includes the press. Once it is over, the next loop begins with the
    // press clip again instead of staying in the idle one.
    RunFor(2 * kMargin);
    EXPECT_EQ(Clip(), "Tap_Down");

    // Without a duration the hold has no end of its own.
    Play(TapNHold(kHere));
    RunFor(10);
    EXPECT_TRUE(hint.IsPlaying() && Entry()->IsLooping());
}

TEST_F(GesturesTest, APauseFreezesEveryClipButOnlySwipesAndDrops) {
    // A pause stops the clip for all four kinds. The tap and the drag still complete while frozen,
    // the swipe does not, and the drop alone reports the pause.
    const std::pair<TutorialPrimitiveBase, std::string> cases[] = {{Tap(kHere), "c"},
                                                                   {Drag(kHere, kThere, 2), "c"},
                                                                   {Swipe(kHere, kThere), ""},
                                                                   {DragNDrop(kHere, kThere, 2), "p"}};
    for (const auto& [gesture, expected] : cases) {
        Play(gesture.OnComplete<TutorialPrimitiveBase>(Note('c')).OnPause<TutorialPrimitiveBase>(Note('p')));
        RunFor(0.8);
        hint.Pause();
        const float frozenAt = Entry()->Time();
        Frames(2);
        EXPECT_EQ(Entry()->Time(), frozenAt);
        RunFor(4);
        EXPECT_EQ(heard, expected);
    }
}

TEST_F(GesturesTest, AFollowerRidesOnItsParentWhileThatLasts) {
    Play(EndlessTap(kHere).SetParent(Get("Box")));
    Get("Box")->SetPosition(kAbove);
    Frames();
    EXPECT_EQ(Tip(), kAbove);
    Destroy(Get("Box"));
    Frames(3);
    // Once the parent is gone, the finger stays at its last place instead of vanishing or jumping
    // back.
    EXPECT_EQ(Tip(), kAbove);
}

TEST_F(GesturesTest, SomeKindsMakeTheFingerAChild) {
    const Zoom zoom(kHere, ZoomType::In);
    // A zoom has no finger before it is played, so there is nothing to attach yet.
    EXPECT_THROW(zoom.SetParent(Get("Box")), MissingReference);
    Play(zoom);
    zoom.SetParent(Get("Box"));
    hint.Stop();
    // The finger is a real child of the box and stays one after Stop.
    EXPECT_EQ(Get("Box")->ChildCount(), 1);

    // A hold accepts its parent before it is played. The finger then sits at the toy's position,
    // not at the kThere it was given.
    Play(TapNHold(kThere).SetParent(Get("Toy")));
    Frames();
    EXPECT_EQ(Get("Toy")->ChildCount(), 1);
    EXPECT_EQ(Tip(), kHere);

    const Twist twist(kAbove, RotationType::ClockWise);
    Play(twist);
    twist.SetParent(Get("Box"));
    Frames();
    EXPECT_EQ(Get("Box")->ChildCount(), 1);
    // Attaching the finger during play moves it from kAbove to the box's position.
    EXPECT_EQ(Tip(), kThere);
}

TEST_F(GesturesTest, MisuseIsRefused) {
    const TutorialPrimitiveBase tap = Tap(kHere);
    EXPECT_THROW(tap.Play(), MissingReference);
    EXPECT_THROW(Play(Drag(std::vector<Vec3>(), 1)), std::out_of_range);
    // The type argument names the kind to return. The matching one gives back the same gesture,
    // and another kind gives an empty handle.
    EXPECT_TRUE(tap.SetDelay<Tap>(1) == tap);
    EXPECT_FALSE(tap.SetDelay<Wipe>(1));
}

} // namespace
} // namespace MOX_Tutorials
