#pragma once

#include "engine/scene/stage.h"
#include "framework/hints/finger_manager.h"
#include "framework/hints/finger_utils.h"
#include "support/game_test.h"

namespace MOX_Tutorials {

/// The real finger in an empty scene.
class HintTest : public GameTest {
protected:
    static constexpr Vec3 kHere{1, 2, 0}, kThere{5, 2, 0}, kAbove{5, 6, 0};
    /// Enough to be sure on which side of a moment a frame lies.
    static constexpr double kMargin = 3 * kFrame;

    HintTest() {
        LoadScene("Toy: {position: [1, 2]}\nBox: {position: [5, 2]}");
        FingerManager::Init();
    }

    static int ShownFingers() { return int(FindAll<Finger>().size()); }
    /// These ask the one that shows.
    static Vec3 Tip() { return FindFirst<Finger>()->Self()->Position(); }
    static Ref<TrackEntry> Entry() { return FindFirst<Finger>()->skeleton->Current(); }
    static std::string Clip() { return Entry()->ClipName(); }

    static Tap EndlessTap(Vec3 point) { return Tap(point).SetLoops(kEndlessLoops); }
    /// A callback that adds its letter to `heard`.
    Action Note(char letter) {
        return {this, [this, letter] { heard += letter; }};
    }
    void Play(const TutorialPrimitiveBase& gesture) {
        hint = {};
        heard.clear();
        hint = FingerTutorial(gesture);
        hint.Play();
    }

    std::string heard;
    FingerTutorial hint;
};

} // namespace MOX_Tutorials
