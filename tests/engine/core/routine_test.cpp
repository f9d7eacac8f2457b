/*
 * Checks how routines, the coroutines a component starts, wait, nest, fail and end. Teller's
 * routines write into one shared story, with "(" before a wait and ")" after it, so the text shows
 * how far each got. The tests step the frames by hand, 60 to the second.
 */
#include "engine/core/clock.h"
#include "support/engine_test.h"

namespace {

class Teller : public Component {
public:
    Routine Pause(std::string name, Wait wait) {
        story += name + "(";
        co_await wait;
        story += ")";
    }
    Routine TwoPauses() {
        co_await Pause("a", Seconds(0.5f));
        co_await Pause("b", Until([] { return true; }));
        co_await Pause("c", NextFrame());
    }
    Routine Follow(RoutineHandle other) {
        co_await other;
        story += "!";
    }
    Routine Fail() {
        co_await NextFrame();
        throw std::runtime_error("tangled");
    }
    Routine CallFail() {
        co_await Fail();
        story += "unreachable";
    }
    // The coroutine keeps its own copy of the second parameter until it is freed, so the pointer's
    // use count tells whether that has happened.
    Routine DoThenWait(Action deed, std::shared_ptr<int> /*held*/) {
        co_await NextFrame();
        deed();
        story += "on";
        co_await NextFrame();
        story += "too far";
    }

    // Static, so a routine can still write after its Teller was destroyed.
    static inline std::string story;
};

class RoutineTest : public EngineTest {
protected:
    Ref<Teller> teller = SceneObject::Create("teller")->AddComponent<Teller>();
};

TEST_F(RoutineTest, StartsAtOnceNestsAndCanBeAwaited) {
    teller->StartRoutine(teller->Follow(teller->StartRoutine(teller->TwoPauses())));
    EXPECT_EQ(Teller::story, "a(");
    Frames(29);
    // 29 frames are 0.483 s, short of the 0.5 s asked for; the next one completes it. Until finds
    // its condition true and costs no frame, so b closes in that same frame.
    EXPECT_EQ(Teller::story, "a(");
    Frames();
    EXPECT_EQ(Teller::story, "a()b()c(");
    Frames();
    EXPECT_EQ(Teller::story, "a()b()c()!");
}

TEST_F(RoutineTest, OnlyRealTimeGoesOnWhileTheGameStandsStill) {
    Clock::SetScale(0);
    const RoutineHandle game = teller->StartRoutine(teller->Pause("", Seconds(0.1f)));
    const RoutineHandle fixed = teller->StartRoutine(teller->Pause("", FixedStep()));
    const RoutineHandle real = teller->StartRoutine(teller->Pause("", RealSeconds(0.1f)));
    const RoutineHandle frame = teller->StartRoutine(teller->Pause("", NextFrame()));
    RunFor(1);
    EXPECT_TRUE(game.IsRunning() && fixed.IsRunning());
    EXPECT_FALSE(real.IsRunning() || frame.IsRunning());
    Clock::SetScale(2);
    // Three frames of 1/60 s at double speed make up the 0.1 s of game time that is waited for.
    Frames(3);
    EXPECT_FALSE(game.IsRunning() || fixed.IsRunning());
}

TEST_F(RoutineTest, AFailureEndsTheWholeRoutineAndIsLogged) {
    const RoutineHandle routine = teller->StartRoutine(teller->CallFail());
    Frames(2);
    EXPECT_TRUE(TakeError("tangled"));
    EXPECT_FALSE(routine.IsRunning());
    EXPECT_EQ(Teller::story, "");
}

TEST_F(RoutineTest, MayEndItselfInAnyWayAndIsThenFreed) {
    // The destroying case must come last, since every round needs teller to start its routine. The
    // deed returns into the running coroutine, which goes on to its next wait: "on" is written,
    // "too far" is not.
    const std::function<void(Ref<Teller>)> endings[] = {
        [](auto self) { self->StopRoutines("tale"); },
        [](auto self) { self->Self()->SetActive(false), self->Self()->SetActive(true); },
        [](auto self) { DestroyImmediate(self->Self()); },
    };
    for (const auto& end : endings) {
        Teller::story.clear();
        const auto held = std::make_shared<int>();
        teller->StartRoutine(teller->DoThenWait([end, self = teller] { end(self); }, held), "tale");
        Frames(3);
        EXPECT_EQ(Teller::story, "on");
        EXPECT_EQ(held.use_count(), 1);
    }
}

TEST_F(RoutineTest, OutlastsDisablingButDoesNotStartOnAnInactiveObject) {
    teller->StartRoutine(teller->Pause("a", NextFrame()));
    teller->SetEnabled(false);
    Frames();
    teller->Self()->SetActive(false);
    // The handle is empty and the body did not begin, or the story would hold "b(".
    EXPECT_FALSE(teller->StartRoutine(teller->Pause("b", NextFrame())));
    EXPECT_EQ(Teller::story, "a()");
    EXPECT_TRUE(TakeError("\"teller\" is inactive"));
}

} // namespace
