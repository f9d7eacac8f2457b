/*
 * Plays finger hints made of one or more gestures and checks how a tutorial steps, loops, hides,
 * pauses and ends. Copies of a tutorial refer to the same state, so callbacks that capture the
 * fixture's hint act on the one being played. Fingers come from a shared pool and go back to it on
 * Stop, and many checks therefore look at how many are shown and where the tip is. Later tests
 * cover that pool, the animation helpers and the sample scene.
 */
#include <gmock/gmock.h>

#include "hint_test.h"

namespace MOX_Tutorials {
namespace {

using FingerTutorialTest = HintTest;

TEST_F(FingerTutorialTest, PassesAreCountedAndUsedUp) {
    // Loop counts of -1 and 0 both mean a single pass, and 3 gives three passes with one
    // completion at the end.
    for (const auto& [loops, expected] : {std::pair{-1, "ab!"}, {0, "ab!"}, {3, "ababab!"}}) {
        heard.clear();
        hint = FingerTutorial({Tap(kHere).OnStart(Note('a')), Drag(kHere, kThere, 0.2f).OnStart(Note('b'))})
                   .SetLoops(loops)
                   .OnComplete(Note('!'));
        hint.Play();
        RunFor(6);
        EXPECT_EQ(heard, expected);
        EXPECT_FALSE(hint.IsPlaying() || ShownFingers() > 0);
    }
    // The finished run has used up its count of 3, so playing again gives only one pass.
    hint.Play();
    RunFor(6);
    EXPECT_EQ(heard, "ababab!ab!");
}

TEST_F(FingerTutorialTest, ASingleGestureMerelyStops) {
    // Built from one gesture instead of a list, the tutorial ends at NextStep: the gesture's own
    // completion is heard, but neither the loops nor the tutorial's completion take effect.
    hint = FingerTutorial(EndlessTap(kHere).OnComplete(Note('c'))).SetLoops(3).OnComplete(Note('!'));
    hint.Play();
    RunFor(3);
    hint.NextStep();
    RunFor(3);
    EXPECT_EQ(heard, "c");
    EXPECT_FALSE(hint.IsPlaying() || ShownFingers() > 0);
}

TEST_F(FingerTutorialTest, HiddenItUpdatesOnceAFrameAndCanGoOn) {
    hint = FingerTutorial({Drag(kHere, kThere, 2), EndlessTap(kAbove)}).OnUpdate(Note('u'));
    hint.Play();
    RunFor(1);
    hint.Hide();
    // Hiding twice must not add a second source of updates, or three frames would give six
    // letters.
    hint.Hide();
    heard.clear();
    Frames(3);
    EXPECT_EQ(heard, "uuu");
    EXPECT_EQ(ShownFingers(), 0);

    hint.Show();
    // The two-second drag was halfway along when hidden. Show begins the gesture anew, so the tip
    // is back at its start.
    EXPECT_EQ(Tip(), kHere);
    EXPECT_TRUE(hint.IsPlaying());
    hint.Hide();
    // Stepping on from the hidden state brings up a finger for the second gesture, and the single
    // frame brings a single update, but IsPlaying remains false.
    hint.NextStep();
    Frames();
    EXPECT_EQ(heard, "uuuu");
    EXPECT_EQ(Tip(), kAbove);
    EXPECT_FALSE(hint.IsPlaying());
}

TEST_F(FingerTutorialTest, ShowThawsAPausedFinger) {
    Play(EndlessTap(kHere));
    hint.Pause();
    hint.Show();
    Frames(2);
    // The clip time can only move on if Show has lifted the pause.
    EXPECT_GT(Entry()->Time(), 0);
}

TEST_F(FingerTutorialTest, AStoppedOneLeavesItsOldFingerToTheNextHolder) {
    hint = FingerTutorial({EndlessTap(kHere), EndlessTap(kThere)});
    hint.Play();
    const Ref<Finger> first = FindFirst<Finger>();
    hint.Stop();
    FingerTutorial other(EndlessTap(kAbove));
    // The pool hands the finger just given back to this second tutorial, so two holders have known
    // the same object.
    other.Play();
    // The stopped tutorial must no longer touch its former finger, which has to stay active, taken
    // and at normal speed for its new holder.
    hint.Stop();
    hint.Hide();
    hint.Pause();
    EXPECT_TRUE(first->Self()->IsActive() && !first->isAvaliable() && first->skeleton->timeScale == 1);

    // Going on takes another finger for kThere and leaves the first at kAbove. Once the other
    // tutorial stops, the finger at kThere is the one left showing.
    hint.NextStep();
    EXPECT_EQ(first->Self()->Position(), kAbove);
    other.Stop();
    EXPECT_EQ(Tip(), kThere);
}

TEST_F(FingerTutorialTest, ACallbackMayStopOrDropItsTutorial) {
    using Setter = DragNDrop (Primitive<DragNDrop>::*)(const Action&) const;
    const Setter occasions[] = {&DragNDrop::OnStart, &DragNDrop::OnUpdate, &DragNDrop::OnWayPointChange,
                                &DragNDrop::OnStepComplete, &DragNDrop::OnComplete};
    // Both endings are tried at each of the five occasions. The second empties the handle while a
    // callback of that very tutorial is running.
    for (const Action& end : {Action(this, [this] { hint.Stop(); }), Action(this, [this] { hint = {}; })})
        for (const Setter listen : occasions) {
            // The endless tap would still be showing after two seconds if the callback had failed
            // to end the tutorial.
            hint = FingerTutorial({(DragNDrop(kHere, kThere, 0.2f).*listen)(end), EndlessTap(kAbove)});
            hint.Play();
            RunFor(2);
            EXPECT_FALSE(hint.IsPlaying() || ShownFingers() > 0);
        }
}

TEST_F(FingerTutorialTest, ACompletionCallbackMayPlayAgainOrThrow) {
    hint = FingerTutorial({EndlessTap(kHere), EndlessTap(kThere)}).OnComplete({this, [this] { hint.Play(); }});
    // Callbacks add up and run in the order they were given. The first restarts the tutorial, the
    // second throws, and the third is therefore not reached.
    hint.OnComplete([] { throw std::runtime_error("oops"); }).OnComplete(Note('!'));
    hint.Play();
    hint.NextStep();
    // The exception passes out of NextStep, yet the restart made by the first callback stands,
    // with the tip back at the first gesture.
    EXPECT_THROW(hint.NextStep(), std::runtime_error);
    EXPECT_EQ(heard, "");
    EXPECT_TRUE(hint.IsPlaying());
    EXPECT_EQ(Tip(), kHere);
}

TEST_F(FingerTutorialTest, ItFallsSilentWithItsSceneAndLeavesNothingBehind) {
    auto captured = std::make_shared<int>();
    // The weak pointer shows whether anything still holds the callback with its captured object.
    const std::weak_ptr<int> watch = captured;
    Play(EndlessTap(kHere).OnUpdate([kept = std::move(captured)] {}).OnUpdate(Note('u')));
    FingerTutorial hidden = FingerTutorial(EndlessTap(kThere)).OnUpdate(Note('h'));
    hidden.Play();
    hidden.Hide();
    FingerManager::Add(hint);
    // The new scene takes the fingers away, and neither the shown nor the hidden tutorial may go
    // on sending updates.
    LoadScene("Elsewhere: {}");
    heard.clear();
    RunFor(1);
    EXPECT_EQ(heard, "");
    hint = {};
    // Having been added to the manager must not keep the callbacks alive once the last handle is
    // gone.
    EXPECT_TRUE(watch.expired());
    FingerManager::KillAll();
    // The hidden tutorial outlives the scene change and gets a finger in the new scene when shown.
    hidden.Show();
    EXPECT_EQ(Tip(), kThere);
}

TEST_F(FingerTutorialTest, MisuseIsRefused) {
    EXPECT_THROW((void)FingerTutorial(std::vector<TutorialPrimitiveBase>()), std::out_of_range);
    // Settings are accepted without a gesture; only playing fails for want of one.
    EXPECT_FALSE(hint.SetLoops(2).OnUpdate(Note('u')).IsPlaying());
    EXPECT_THROW(hint.Play(), MissingReference);
    hint = FingerTutorial(Tap(kHere));
    for (const auto early :
         {&FingerTutorial::Show, &FingerTutorial::Hide, &FingerTutorial::Pause, &FingerTutorial::NextStep})
        EXPECT_THROW((hint.*early)(), MissingReference);

    // Before they fail for want of a gesture, these two have already seen to the finger.
    EXPECT_THROW(hint.Show(), MissingReference);
    EXPECT_EQ(ShownFingers(), 1);
    EXPECT_THROW(hint.Hide(), MissingReference);
    EXPECT_EQ(ShownFingers(), 0);
}

using FingerManagerTest = HintTest;

TEST_F(FingerManagerTest, ThePoolReusesFreeFingersAndCopiesTheTemplateAsItIs) {
    const Ref<Finger> lost = FingerManager::GetAvaliableFinger(), spare = FingerManager::GetAvaliableFinger();
    EXPECT_EQ(ShownFingers(), 0);
    // The pool has to cope with a finger destroyed from outside and still find the released one.
    DestroyImmediate(lost->Self());
    spare->Release();
    // Changed before the next two requests: the first gets the spare finger, while the second
    // finds none free and receives a new copy at this scale.
    FingerManager::fingerPrefab->SetLocalScale(Vec3(0.2f));
    EXPECT_TRUE(FingerManager::GetAvaliableFinger() == spare);
    EXPECT_EQ(FingerManager::GetAvaliableFinger()->Self()->LocalScale(), Vec3(0.2f));
}

TEST_F(FingerManagerTest, KillAllStopsThoseAddedSinceInit) {
    Play(EndlessTap(kHere));
    FingerManager::Add(hint);
    // Init clears the list of added tutorials, so KillAll afterwards reaches only the later one.
    FingerManager::Init();
    FingerTutorial later(EndlessTap(kThere));
    later.Play();
    FingerManager::Add(later);
    FingerManager::KillAll();
    EXPECT_TRUE(hint.IsPlaying());
    EXPECT_FALSE(later.IsPlaying());
}

using FingerUtilsTest = HintTest;

TEST_F(FingerUtilsTest, ClipsCanBeDelayedOrBegunAnywhere) {
    Play(EndlessTap(kHere));
    const Ref<Skeleton> skeleton = FindFirst<Finger>()->skeleton;
    FingerUtils::SetSkeletonAnimation(skeleton, "", "Wipe");
    // The wait is drawn between 2 and 3 seconds. The old clip must still be there just before 2,
    // and the new one must be looping just after 3.
    FingerUtils::SetSkeletonAnimation(skeleton, "Clean", "", /*delay=*/true, 2, 3, /*loop=*/true);
    RunFor(2 - kMargin);
    EXPECT_EQ(Clip(), "Tap");
    RunFor(1 + 2 * kMargin);
    EXPECT_TRUE(Clip() == "Clean" && Entry()->IsLooping());

    const Ref<TrackEntry> entry = FingerUtils::SetAnimationAtRandomFrame(skeleton, 0, "Wipe", false);
    EXPECT_TRUE(entry->Time() > 0 && entry->Time() <= entry->Duration());
}

TEST_F(FingerUtilsTest, WhatIsMissingIsReported) {
    // A missing skeleton is only logged here, whereas Init logs its message and throws as well.
    FingerUtils::SetSkeletonAnimation(nullptr, "Tap");
    EXPECT_TRUE(Logged("SetAnimation: Anim is null"));
    EXPECT_THROW(FingerUtils::Init(nullptr), MissingReference);
    EXPECT_TRUE(TakeError("Finger Manager Is Not Initialised"));
    EXPECT_ANY_THROW(FingerUtils::Init(Resources::Load<Rig>("Rigs/Character")));
}

TEST_F(FingerUtilsTest, AShuffleIsAPermutation) {
    const std::vector<int> sorted{1, 2, 3, 4, 5, 6, 7, 8, 9}, shuffled = FingerUtils::Shuffle(sorted);
    EXPECT_THAT(shuffled, testing::UnorderedElementsAreArray(sorted));
    // Nine elements have 362880 orders, so getting the sorted one back by chance is very unlikely.
    EXPECT_NE(shuffled, sorted);
    EXPECT_TRUE(FingerUtils::Shuffle(std::vector<int>()).empty());
}

TEST_F(HintTest, TheSampleShowsOneGestureForEachTouch) {
    Stage::Load("SampleGestures");
    Frames(2);
    constexpr int kGestures = 22;
    std::vector<std::string> clips;
    // The clip is noted before each touch, which gives 23 entries for 22 gestures. The last one
    // shows that the sample has come round to its first gesture.
    for (int touch = 0; touch <= kGestures; ++touch) {
        clips.push_back(Clip());
        TapAt({10, 10});
    }
    EXPECT_EQ(clips[3], "Tap_Down");
    EXPECT_EQ(clips[kGestures - 1], "Double_Tap");
    EXPECT_EQ(clips[kGestures], clips[0]);
}

} // namespace
} // namespace MOX_Tutorials
