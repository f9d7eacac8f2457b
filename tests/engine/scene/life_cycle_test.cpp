/*
 * Loads small scenes written as text, runs frames on them and compares what their components wrote
 * with the expected order. Components and hooks append to one shared string, so the order of its
 * words is the order of the calls. A test can also hang a deed on a step of a named object, to be
 * run from inside that callback. Such a deed has to be set before the load or frame that reaches
 * its step.
 */
#include "engine/core/clock.h"
#include "engine/render/camera.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/fields.h"
#include "engine/scene/stage.h"
#include "support/engine_test.h"

namespace {

std::string diary;

std::string TakeDiary() { return std::exchange(diary, ""); }

/// Writes its steps into the diary, and does one deed of the test's choosing at each.
class Diarist : public Component {
public:
    void WhenCreated() override { Note("create"); }
    void WhenEnabled() override { Note("enable"); }
    void WhenStarted() override { Note("start"); }
    void WhenDisabled() override { Note("disable"); }
    void WhenDestroyed() override { Note("destroy"); }
    void WhenAppPauses(bool paused) override { Note(paused ? "pause" : "resume"); }
    void WhenAppFocusChanges(bool focused) override { Note(focused ? "focus" : "blur"); }
    void WhenAppQuits() override { Note("quit"); }

    // Keyed by object name and step, such as "a.create".
    static inline std::map<std::string, std::function<void(Diarist&)>> deeds;

protected:
    void Note(const std::string& step) {
        const std::string entry = Name() + "." + step;
        diary += entry + " ";
        // The entry leaves the map before it runs, so a deed happens once even if it throws or
        // causes the same step again. The node keeps the function alive meanwhile, and nothing
        // here uses the component afterwards, as the deed may have destroyed it.
        if (auto deed = deeds.extract(entry)) deed.mapped()(*this);
    }
};

class Busy : public Diarist {
    void WhenStarted() override { StartRoutine(Steps()); }
    void FixedUpdate() override { Note("fixed"); }
    void Update() override { Note("update"); }
    void LateUpdate() override { Note("late"); }

    // Gives two words a frame, one between the update and the late update and one after the
    // drawing. It never returns by itself.
    Routine Steps() {
        for (;;) {
            co_await NextFrame();
            Note("routine");
            co_await EndOfFrame();
            Note("end");
        }
    }
};

class LifeCycle : public EngineTest {
protected:
    LifeCycle() { Types::Register<Diarist, Busy>(); }
};

TEST_F(LifeCycle, ASceneIsActiveAndWholeBeforeItsFirstComponentIsCreated) {
    Diarist::deeds["a.create"] = [](Diarist& self) {
        EXPECT_EQ(Stage::Active(), self.Self()->GetScene());
        EXPECT_TRUE(FindObject("b") && Camera::Main());
    };
    LoadScene(R"(
a: {Diarist: , children: {asleep: {active: false, Diarist: }}}
b: {Diarist: {enabled: false}, tag: MainCamera, Camera: }
)");
    // The start of a waits until b is created too. The disabled b is created but not enabled, and
    // asleep, whose object is inactive, is not even created.
    EXPECT_EQ(TakeDiary(), "a.create a.enable b.create a.start ");
    Get("asleep")->SetActive(true);
    Get<Diarist>("b")->SetEnabled(true);
    Frames();
    EXPECT_EQ(TakeDiary(), "asleep.create asleep.enable b.enable asleep.start b.start ");
    Get("a")->SetActive(false);
    Runtime::SetPaused(true);
    Get("a")->SetActive(true);
    Frames();
    // Only b hears of the pause, because the other two are on inactive objects at that moment.
    // Activation works during a pause, and nobody is started a second time.
    EXPECT_EQ(TakeDiary(), "a.disable asleep.disable b.pause a.enable asleep.enable ");
}

TEST_F(LifeCycle, FocusAndQuitAreToldOnceToEveryCreatedComponentOnAnActiveObject) {
    LoadScene(R"(
a: {Diarist: }
off: {Diarist: {enabled: false}}
asleep: {active: false, Diarist: }
)");
    TakeDiary();
    Runtime::SetFocused(false);
    Runtime::SetFocused(false);
    Runtime::SetFocused(true);
    EXPECT_EQ(TakeDiary(), "a.blur off.blur a.focus off.focus ");
    EXPECT_FALSE(Runtime::IsQuitRequested());
    Runtime::RequestQuit();
    EXPECT_TRUE(Runtime::IsQuitRequested());
    EXPECT_EQ(TakeDiary(), "");
    Runtime::Quit();
    // Both hear of the quit before the first is taken down. The disabled one skips the disable
    // step, and asleep was never created, so it is told nothing.
    EXPECT_EQ(TakeDiary(), "a.quit off.quit a.disable a.destroy off.destroy ");
}

TEST_F(LifeCycle, GameTimeFollowsTheScaleAndAStallMovesItOnlyALittle) {
    struct Stepper : Component {
        void FixedUpdate() override {
            ++fixedSteps;
            EXPECT_EQ(Clock::Delta(), Clock::kFixedStep);
        }
        int fixedSteps = 0;
    };
    const Ref<Stepper> stepper = SceneObject::Create("stepper")->AddComponent<Stepper>();
    // Runs one frame and checks what holds whatever its length: the frame count rises by one, the
    // real clock moves by the full time and the game clock by the delta that is returned.
    const auto step = [&](double realSeconds) {
        const double now = Clock::Now(), realNow = Clock::RealNow();
        const std::uint64_t frame = Clock::Frame();
        stepper->fixedSteps = 0;
        Runtime::Step(realSeconds);
        EXPECT_EQ(Clock::Frame(), frame + 1);
        EXPECT_NEAR(Clock::RealNow() - realNow, realSeconds, 1e-9);
        EXPECT_FLOAT_EQ(Clock::RealDelta(), float(realSeconds));
        EXPECT_NEAR(Clock::Now() - now, Clock::Delta(), 1e-6);
        return Clock::Delta();
    };
    Frames(3);

    EXPECT_FLOAT_EQ(step(5), Clock::kLongestFrame);
    EXPECT_NEAR(stepper->fixedSteps, Clock::kLongestFrame / Clock::kFixedStep, 1);
    Clock::SetScale(0.5f);
    EXPECT_FLOAT_EQ(step(0.1), 0.05f);
    Clock::SetScale(-1);
    // A negative scale counts as zero, so game time stands still and does not run backwards.
    EXPECT_EQ(step(1), 0);
    EXPECT_EQ(stepper->fixedSteps, 0);
    Clock::SetScale(1);
    int shortFramesSteps = 0;
    for (int frame = 0; frame < 100; ++frame) {
        step(0.005);
        shortFramesSteps += stepper->fixedSteps;
    }
    // 100 frames of 0.005 s make 0.5 s, and 25 steps of 0.02 s fit into that. Time too short for a
    // step must therefore be carried to the next frame.
    EXPECT_NEAR(shortFramesSteps, 25, 1);
}

TEST_F(LifeCycle, AFrameKeepsItsOrderAndDestroysLast) {
    LoadScene("a: {Busy: }");
    TakeDiary();
    // Asked for in the first fixed step, yet the object goes through the rest of the frame and is
    // destroyed after its end.
    Diarist::deeds["a.fixed"] = [](Diarist& self) { Destroy(self.Self()); };
    // The exception costs only the update: it is reported with the type's name, and the later
    // steps still run.
    Diarist::deeds["a.update"] = [](Diarist&) { throw std::runtime_error("hiccup"); };
    Runtime::Step(0.03, [] { diary += "draw "; });
    EXPECT_EQ(diary, "a.fixed a.fixed a.update a.routine a.late draw a.end a.disable a.destroy ");
    EXPECT_TRUE(TakeError("Busy: hiccup"));
}

TEST_F(LifeCycle, AnyStepMayDestroyTheWholeTreeAtOnce) {
    for (const std::string step : {"create", "enable", "update", "routine", "disable", "destroy"}) {
        Diarist::deeds["kid." + step] = [](Diarist& self) { DestroyImmediate(self.Self()->Parent()); };
        LoadScene("top: {Diarist: , children: {kid: {Busy: }, twin: {Diarist: }}}");
        Frames();
        // The deeds on "disable" and "destroy" need this call to set them off; for the earlier
        // steps the deed has already felled the tree.
        DestroyImmediate(FindObject("kid"));
        EXPECT_TRUE(Stage::Active()->Roots().empty()) << step;
        const std::string told = TakeDiary();
        for (const std::string name : {"top", "kid", "twin"}) {
            EXPECT_EQ(told.find(name + ".create") == told.npos, told.find(name + ".destroy") == told.npos) << told;
            EXPECT_EQ(told.find(name + ".destroy"), told.rfind(name + ".destroy")) << told;
        }
    }
}

TEST_F(LifeCycle, DelayedCallsAndDestructionsKeepGameTimeAndDieWithTheirOwner) {
    LoadScene("a: {Diarist: }");
    int ticks = 0;
    const Action cancelled = [&] { ticks = 100; };
    const auto diarist = Get<Diarist>("a");
    diarist->CallRepeating(0.5f, 1, [&] { ++ticks; });
    diarist->CallAfter(1, cancelled);
    diarist->CancelCalls(cancelled);
    Destroy(diarist, 3);
    // At half scale 5.9 real seconds are 2.95 of game time, just short of the destruction at 3.
    // The calls come at 0.5, 1.5 and 2.5, and the one due at 3.5 dies with the component.
    Clock::SetScale(0.5f);
    RunFor(5.9);
    EXPECT_TRUE(diarist);
    RunFor(5);
    EXPECT_EQ(ticks, 3);
    EXPECT_TRUE(Get("a")->Components().empty());
}

TEST_F(LifeCycle, ALoadWaitsAtItsGateThenReplacesAllButTheSurvivors) {
    AddDocument("scene", "Zero", "old: {Diarist: }\nkept: {Diarist: }");
    AddDocument("scene", "Next", "new: {Diarist: }");
    Runtime::AddStartUpHook(StartPhase::AfterFirstScene, [] { diary += "second "; });
    Runtime::AddStartUpHook(StartPhase::BeforeFirstScene, [] { diary += "first "; });
    Runtime::Start("Zero");
    EXPECT_EQ(TakeDiary(), "first old.create old.enable kept.create kept.enable second ");
    Stage::KeepAcrossLoads(Get("kept"));
    Stage::SceneUnloaded() += [](const SceneInfo& gone) { diary += fmt::format("unloaded{} ", gone.buildIndex); };
    Stage::ActiveSceneChanged() += [](const SceneInfo& from, const SceneInfo& to) { diary += from.name + to.name; };

    EXPECT_FALSE(Stage::LoadAsync("Nowhere"));
    const auto load = Stage::LoadAsync("next");
    load->allowActivation = false;
    Frames(10);
    EXPECT_EQ(load->progress, SceneOperation::kReady);
    EXPECT_FALSE(load->isDone || FindObject("new") || Logged("Scene Next loaded"));
    TakeDiary();
    load->allowActivation = true;
    Frames();
    // The old scene is gone before the new one is created, and the change of active scene is told
    // between enabling and start. The surviving object is told nothing.
    EXPECT_EQ(diary, "old.disable old.destroy unloaded0 new.create new.enable ZeroNextnew.start ");
    EXPECT_TRUE(load->isDone && FindObject("kept"));
    // A run in a window is followed by these lines.
    EXPECT_TRUE(Logged("Scene Zero loaded") && Logged("Scene Next loaded"));
}

TEST_F(LifeCycle, ScenesStackAndUnloadButTheLastOneStays) {
    LoadScene("below:");
    AddDocument("scene", "Offer", "above:");
    const Ref<Scene> first = Stage::Active();
    EXPECT_FALSE(Stage::UnloadAsync(first));
    Stage::LoadAsync("Offer", LoadMode::Additive);
    Frames(2);
    EXPECT_EQ(Stage::Active(), first);
    EXPECT_TRUE(FindObject("below") && FindObject("above"));
    const Ref<Scene> offer = Stage::Find("OFFER");
    ASSERT_TRUE(offer && offer != first);
    const auto unload = Stage::UnloadAsync(first);
    // The first scene is still there but already bound to go, so it no longer counts.
    EXPECT_FALSE(Stage::UnloadAsync(offer)) << "it would be the last";
    Frames();
    EXPECT_TRUE(unload->isDone);
    EXPECT_FALSE(first || FindObject("below"));
    EXPECT_EQ(SceneObject::Create("later")->GetScene(), offer);
    EXPECT_EQ(Stage::Active(), offer);

    const Ref<Scene> made = Stage::CreateEmpty("Made");
    EXPECT_EQ(made->Info().buildIndex, -1);
    EXPECT_EQ(Stage::Find("made"), made);
    Stage::SetActive(made);
    EXPECT_EQ(SceneObject::Create("inside")->GetScene(), made);
    EXPECT_TRUE(Stage::UnloadAsync(offer));
    Frames();
    EXPECT_FALSE(offer || FindObject("above"));
    EXPECT_TRUE(FindObject("inside"));
}

TEST_F(LifeCycle, ARoutineStopsWithItsObjectEvenBeforeItsHostIsCreated) {
    Diarist::deeds["a.create"] = [](Diarist&) {
        // The lambda is gone when the routine resumes, so it must capture nothing.
        Get<Diarist>("b")->StartRoutine([]() -> Routine {
            co_await NextFrame();
            diary += "routine ";
        }());
        Get("b")->SetActive(false);
    };
    LoadScene("a: {Diarist: }\nb: {Diarist: }");
    Frames(2);
    // b was switched off before its turn came, so it was never created, and its routine never got
    // past the first wait.
    EXPECT_EQ(diary, "a.create a.enable a.start ");
}

TEST_F(LifeCycle, ARoutinesLocalsAreFreedBeforeItsHost) {
    struct Mortal {
        ~Mortal() { diary += name; }
        const char* name;
    };
    struct Host : Component {
        Routine Hold() {
            const Mortal local{"local "};
            co_await Seconds(1);
        }
        Mortal member{"member "};
    };
    const Ref<Host> host = SceneObject::Create("a")->AddComponent<Host>();
    host->StartRoutine(host->Hold());
    // The wait of one second cannot run out in two frames, so the local is freed by the
    // destruction and not by the routine's end.
    Destroy(host);
    Frames(2);
    EXPECT_EQ(diary, "local member ");
}

} // namespace
