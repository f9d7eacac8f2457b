/*
 * Runs tweens and sequences, most on one scene object, and checks both its place and a string of
 * notes. Noting hangs letters on the callbacks: < for the start, | for each loop done, k for a
 * kill and > for completion, so a text such as <||> shows the order of calls as well as their
 * number. Slide and Walk move linearly, which keeps the expected places simple fractions.
 */
#include "engine/animation/tweens.h"
#include "engine/core/clock.h"
#include "engine/render/sprite_renderer.h"
#include "engine/runtime/runtime.h"
#include "support/engine_test.h"

namespace {

class TweenTest : public EngineTest {
protected:
    Action Note(char letter) {
        return {this, [this, letter] { notes += letter; }};
    }
    Tween Noting(Tween tween) {
        return tween.OnStart(Note('<')).OnStepComplete(Note('|')).OnKill(Note('k')).OnComplete(Note('>'));
    }
    Tween Slide(float to, float seconds) { return MoveXTo(thing, to, seconds).SetEase(Ease::Linear); }
    Tween Walk(std::vector<Vec3> points, float seconds, PathType type = PathType::Linear) {
        return MoveAlong(thing, std::move(points), seconds, type)
            .SetEase(Ease::Linear)
            .OnWaypoint({this, [this](int index) { notes += std::to_string(index); }});
    }
    float X() const { return thing->Position().x; }
    /// One frame, however long: only real-time tweens see all of it.
    static void LongFrame(double seconds) { Runtime::Step(seconds); }

    Ref<SceneObject> thing = SceneObject::Create("Thing");
    std::string notes;
};

constexpr float kClose = 1e-3f;

TEST(Ease, EveryCurveJoinsItsEndsWithoutAJump) {
    // The loop ends at the first value without a name, so an added ease is covered too, as long as
    // the values run on from 0 without a gap.
    for (int ease = 0; !EnumName(Ease(ease)).empty(); ++ease)
        for (int i = 0; i < 1000; ++i)
            ASSERT_NEAR(Eased(Ease(ease), float(i) / 1000), Eased(Ease(ease), float(i + 1) / 1000), 0.02f)
                << EnumName(Ease(ease)) << " at " << i;
}

TEST_F(TweenTest, ReadsItsStartAfterTheDelayEasesOutAndMeetsTheGoalExactly) {
    const Tween tween = Noting(MoveXTo(thing, 0.1f, 1).SetDelay(0.5f));
    RunFor(0.25);
    // Moved during the delay, the thing starts from 100.1. Half a second into the tween the
    // default ease has covered 0.75 of the 100 units, which leaves 25.1.
    thing->SetPosition({100.1f, 7, 0});
    EXPECT_EQ(notes, "");
    RunFor(0.75);
    EXPECT_NEAR(X(), 25.1f, kClose);
    RunFor(0.5);
    EXPECT_EQ(thing->Position(), Vec3(0.1f, 7, 0));
    EXPECT_EQ(notes, "<|>");

    tween.SetEase(Ease::Linear).Restart();
    tween.Complete();
    tween.Kill();
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(notes, "<|>");
}

TEST_F(TweenTest, WithoutDurationItStillWaitsForTheNextStep) {
    Clock::SetScale(0);
    // The second tween starts inside the callback of the first and still waits for the next frame.
    // Game time stands still, but a tween of no duration needs none.
    Slide(1, 0).OnComplete({this, [this] { Slide(2, 0); }});
    EXPECT_EQ(X(), 0);
    Frames();
    EXPECT_EQ(X(), 1);
    Frames();
    EXPECT_EQ(X(), 2);
}

TEST_F(TweenTest, Loops) {
    const struct {
        LoopType type;
        float inSecondLoop, atEnd;
    } cases[] = {{LoopType::Restart, 1, 4}, {LoopType::Yoyo, 3, 0}, {LoopType::Incremental, 5, 16}};
    // 1.25 s is a quarter into the second loop: 1 when it restarts, 3 on the way back from 4, and
    // 4 + 1 when it adds up. After four loops Yoyo is back at 0 and Incremental at 4 * 4.
    for (const auto& loop : cases) {
        thing->SetPosition(Vec3(0));
        notes.clear();
        Noting(Slide(4, 1).SetLoops(4, loop.type));
        RunFor(1.25);
        EXPECT_NEAR(X(), loop.inSecondLoop, kClose);
        RunFor(2.75);
        EXPECT_EQ(X(), loop.atEnd);
        EXPECT_EQ(notes, "<||||>");
    }
}

TEST_F(TweenTest, ALongFrameLosesNoCallbackAndEndlessInstantsDoNotHang) {
    Sequence(this)
        .AppendCallback(Note('a'))
        .Append(Walk({{1, 0, 0}, {2, 0, 0}}, 1).OnComplete(Note('b')))
        .SetLoops(3)
        .SetRealTime()
        .OnStepComplete(Note('|'));
    LongFrame(60);
    EXPECT_EQ(notes, "a01b|a01b|a01b|");

    notes.clear();
    // A frame holds far too many of these loops to step through one by one. The sequence after it
    // has no length at all and runs once a frame: three frames, three notes.
    TimingTween(this, 1e-20f).SetLoops(kEndlessLoops);
    Sequence(this).AppendCallback(Note('c')).SetLoops(kEndlessLoops);
    Frames(3);
    EXPECT_EQ(notes, "ccc");
}

TEST_F(TweenTest, GameTimeRealTimeAndSpeed) {
    // Speed based, the 2 means units per second, so 1 s brings the thing to 2 of 6. With game time
    // stopped, neither the slide with its u nor g goes on.
    Slide(6, 2).SetSpeedBased().OnUpdate(Note('u'));
    RunFor(1);
    notes.clear();
    Clock::SetScale(0);
    DelayedCall(this, 0.5f, Note('g'));
    DelayedCall(this, 0.5f, Note('r')).SetRealTime();
    RunFor(1);
    EXPECT_NEAR(X(), 2, kClose);
    EXPECT_EQ(notes, "r");
}

TEST_F(TweenTest, DiesSilentlyWithItsOwnerAndItsStepsWithIt) {
    const Ref<SceneObject> owner = SceneObject::Create("Owner");
    const Tween own = Noting(ScaleTo(owner, 2, 1));
    // This one moves thing, which lives on, but as part of the owner's sequence it dies with the
    // owner. No k is noted, unlike for a kill by hand.
    const Tween step = Noting(Slide(1, 1));
    Noting(Sequence(owner).Append(step));
    DelayedCall(owner, 1, Note('d'));
    DestroyImmediate(owner);
    EXPECT_FALSE(own.IsActive() || step.IsActive());
    RunFor(2);
    EXPECT_EQ(notes, "");
    EXPECT_EQ(X(), 0);
    EXPECT_THROW(ScaleTo(owner, 1, 1), MissingReference);
    EXPECT_THROW(ScaleTo(nullptr, 1, 1), MissingReference);
}

TEST_F(TweenTest, KillingPicksByIdOrOwnerAndNeverCompletes) {
    Noting(Slide(1, 1));
    DelayedCall(this, 1, Note('1')).SetId(1);
    DelayedCall(this, 1, Note('2')).SetId(2);
    DelayedCall(Owner(), 1, Note('n'));
    RunFor(0.5);
    Tweens::KillById(1);
    Tweens::KillOwnedBy(thing);
    // An empty reference matches nothing: the call made for Owner() must survive this and note its
    // n.
    Tweens::KillOwnedBy(Ref<SceneObject>());
    RunFor(1);
    EXPECT_NEAR(X(), 0.5f, kClose);
    EXPECT_EQ(notes, "<k2n");
}

TEST_F(TweenTest, CallbacksMayKillStartDestroyAndThrow) {
    DelayedCall(this, 0, [] { throw std::runtime_error("slipped"); });
    TweenValue(
        this, [] { return 0.0f; }, [](float) { throw std::runtime_error("stuck"); }, 1, 1);
    Slide(1, 0).OnStart({this, [this] { DestroyImmediate(thing); }}).OnComplete(Note('x'));
    Sequence(this)
        .AppendCallback([this] {
            // KillAll ends the sequence that is running this callback, so y does not come, and z
            // dies before its turn. The hundred new calls are added while tweens are being
            // stepped, and empty actions are allowed among them.
            Tweens::KillAll();
            for (int i = 0; i < 100; ++i) DelayedCall(this, 0, i == 0 ? Note('a') : nullptr);
        })
        .AppendCallback(Note('y'));
    DelayedCall(this, 0, Note('z'));
    Frames(2);
    EXPECT_EQ(notes, "a");
    EXPECT_TRUE(TakeError("slipped"));
    EXPECT_TRUE(TakeError("stuck"));
}

TEST_F(TweenTest, PauseAllNamesOnlyWhatItStopped) {
    DelayedCall(this, 1, Note('h')).Pause();
    Sequence(this)
        .Append(TimingTween(this, 0.25f).OnPause(Note('x')))
        .Append(Slide(1, 1).OnPause(Note('p')))
        .Append(TimingTween(this, 1).OnPause(Note('y')));
    RunFor(0.75);
    // h was paused before and is not named, so playing the result does not wake it. The steps stop
    // through their sequence, and of them just the running one, the slide, notes its pause.
    const std::vector<Tween> stopped = Tweens::PauseAll();
    RunFor(2);
    EXPECT_NEAR(X(), 0.5f, kClose);
    ASSERT_EQ(stopped.size(), 1u);
    stopped[0].Play();
    RunFor(2);
    EXPECT_EQ(X(), 1);
    EXPECT_EQ(notes, "p");
    Tweens::PlayAll();
    RunFor(1);
    EXPECT_EQ(notes, "ph");
}

TEST_F(TweenTest, ASequencePausedFromInsideStopsThere) {
    const Sequence sequence(this);
    sequence.AppendCallback([=] { sequence.Pause(); }).AppendCallback(Note('a')).OnComplete(Note('>'));
    Frames(3);
    EXPECT_EQ(notes, "");
    // Playing goes on after the callback that paused; calling that again would pause the sequence
    // once more.
    sequence.Play();
    Frames();
    EXPECT_EQ(notes, "a>");
}

TEST_F(TweenTest, RestartAndComplete) {
    const Tween tween = Noting(Slide(4, 1).SetLoops(2));
    RunFor(1.5);
    tween.Restart();
    EXPECT_EQ(X(), 0);
    RunFor(0.25);
    EXPECT_NEAR(X(), 1, kClose);
    tween.OnUpdate([=] { tween.Complete(); });
    Frames();
    EXPECT_EQ(X(), 4);
    // One | is from before the restart and two are from Complete, which still reports both loops.
    // Restart does not repeat the <.
    EXPECT_EQ(notes, "<|||>");

    notes.clear();
    Noting(Slide(9, 1).SetDelay(5).SetLoops(kEndlessLoops)).Complete();
    EXPECT_EQ(X(), 9);
    EXPECT_EQ(notes, "<|>");
}

TEST_F(TweenTest, ASequenceLaysOutItsSteps) {
    // At 2 units per second the first slide takes 1 s, the interval lasts until 2 and the two
    // short loops until 3. Join starts with them at 2, waits 1 s and ends at 4, so e comes at 4
    // and not at 3. Insert counts its 1.5 from the start of the sequence.
    Sequence(this)
        .Append(Slide(2, 2).SetSpeedBased())
        .AppendInterval(1)
        .Append(Slide(4, 0.5f).SetLoops(2, LoopType::Yoyo))
        .Join(MoveYTo(thing, 2, 1).SetEase(Ease::Linear).SetDelay(1))
        .AppendCallback(Note('e'))
        .Insert(1.5f, DelayedCall(this, 0, Note('i')));
    const struct {
        Vec2 place;
        const char* notes;
    } halfSeconds[] = {{{1, 0}, ""},  {{2, 0}, ""},  {{2, 0}, "i"}, {{2, 0}, "i"},
                       {{4, 0}, "i"}, {{2, 0}, "i"}, {{2, 1}, "i"}, {{2, 2}, "ie"}};
    for (const auto& moment : halfSeconds) {
        RunFor(0.5);
        EXPECT_NEAR_POINT(thing->Position(), moment.place, kClose);
        EXPECT_EQ(notes, moment.notes);
    }
}

TEST_F(TweenTest, AYoyoSequenceRetracesItsSteps) {
    Sequence(this).AppendCallback(Note('a')).Append(Slide(1, 1)).Append(Slide(5, 1)).SetLoops(3, LoopType::Yoyo);
    for (const float x : {0.5f, 1.f, 3.f, 5.f, 3.f, 1.f, 0.5f, 0.f, 0.5f, 1.f, 3.f, 5.f, 5.f}) {
        RunFor(0.5);
        EXPECT_NEAR(X(), x, kClose);
    }
    // Of the three passes, the two forward ones note a; the one back is silent.
    EXPECT_EQ(notes, "aa");
}

TEST_F(TweenTest, TurnsTheShortestWayAndTwoHalfTurnsMakeAWheel) {
    RotateTo(thing, 340, 1).SetEase(Ease::Linear);
    RunFor(0.5);
    EXPECT_NEAR(thing->Angle(), 350, 0.01f);
    Tweens::KillAll();

    thing->SetAngle(0);
    // A turn of 180 could go either way. Both must go the way of their sign, or the wheel would
    // swing back; 13 s also cross the seams between loops at 6 and 12.
    Sequence(this)
        .Append(RotateLocalTo(thing, -180, 3).SetEase(Ease::Linear))
        .Append(RotateLocalTo(thing, -360, 3).SetEase(Ease::Linear))
        .SetLoops(kEndlessLoops);
    for (int second = 1; second < 14; ++second) {
        RunFor(1);
        EXPECT_NEAR(DeltaAngle(thing->Angle(), -60.0f * float(second)), 0, 0.05f) << second;
    }
}

TEST_F(TweenTest, APunchSwingsBothWaysAndComesToRest) {
    PunchScale(thing, Vec3(0.4f), 1, 1).SetEase(Ease::Linear);
    for (const float scale : {1.4f, 1.f, 0.8f}) {
        RunFor(0.25);
        EXPECT_NEAR(thing->LocalScale().x, scale, kClose);
    }
    RunFor(0.25);
    EXPECT_EQ(thing->LocalScale(), Vec3(1));
}

TEST_F(TweenTest, APathTellsOfItsPointsBothWays) {
    // The path is 1 + 3 long, so half of it is 2, at (1, 1). Over the three passes the turning
    // points 2 and 0 are noted once each: 012, 10, 12.
    Walk({{0, 0, 0}, {1, 0, 0}, {1, 3, 0}}, 1).SetLoops(3, LoopType::Yoyo);
    RunFor(0.5);
    EXPECT_NEAR_POINT(thing->Position(), Vec2(1, 1), kClose);
    RunFor(2.5);
    EXPECT_EQ(notes, "0121012");

    notes.clear();
    Walk({}, 1);
    // Both points are where the thing already stands, so there is no length to divide by the
    // speed, yet each point is still told once.
    Walk({{1, 3, 0}, {1, 3, 0}}, 1).SetSpeedBased();
    MoveAlong(thing, {{2, 2, 9}}, 1, PathType::CatmullRom, PathMode::Flat);
    RunFor(1);
    EXPECT_EQ(notes, "01");
    EXPECT_EQ(thing->Position(), Vec3(2, 2, 0));
}

TEST_F(TweenTest, ACurveRoundsItsCornersAtAnEvenSpeed) {
    const Tween walk = Walk({{1, 0, 0}, {1, 6, 0}}, 3, PathType::CatmullRom).SetSpeedBased();
    float widest = 0;
    // The comma runs a frame before the check, so the last and possibly shorter step, in which the
    // walk ends, is not measured.
    for (Vec3 before = thing->Position(); Frames(), walk.IsActive(); before = thing->Position()) {
        EXPECT_NEAR(glm::distance(before, thing->Position()), 3 * kFrame, 0.004);
        widest = std::max(widest, X());
    }
    EXPECT_GT(widest, 1.05f);
    EXPECT_EQ(thing->Position(), Vec3(1, 6, 0));
}

// The parameters are taken by value, since the routine resumes long after the caller's arguments
// are gone.
Routine AwaitBoth(Tween first, Tween second, Action next) {
    co_await first;
    next();
    co_await second;
    next();
}

TEST_F(TweenTest, ARoutineWaitsForTheEndOrTheKill) {
    const Tween endless = TimingTween(this, 1).SetLoops(kEndlessLoops);
    Routines::Start(this, AwaitBoth(Slide(1, 1), endless, Note('a')));
    RunFor(0.9);
    EXPECT_EQ(notes, "");
    RunFor(2);
    EXPECT_EQ(notes, "a");
    endless.Kill();
    Frames();
    EXPECT_EQ(notes, "aa");
}

struct Lamp : SpriteRenderer {
    void GoOut() { FadeTo(Ref(this), 0, 0); }
};

TEST_F(TweenTest, TintsAndZooms) {
    const Ref<Lamp> lamp = thing->AddComponent<Lamp>();
    const Ref<Camera> camera = thing->AddComponent<Camera>();
    ColorTo(lamp, {0, 1, 0, 1}, 1);
    ZoomTo(camera, 4, 1);
    // The fade starts once the tint is done and sets alpha alone, so the green of ColorTo stays.
    DelayedCall(lamp.Get(), 1, &Lamp::GoOut);
    RunFor(1.1);
    EXPECT_EQ(lamp->color, (Color{0, 1, 0, 0}));
    EXPECT_EQ(camera->size, 4);
}

} // namespace
