/*
 * Writes animator controllers as YAML text, hangs each on a post with a lamp and a skeleton doll,
 * and runs frames until a state, a moved object or an event can be checked. Make registers the rig
 * and the post before it loads the scene and copies the post, then keeps references to the parts.
 * StateAfter runs on from where the last call stopped, so the times within a test add up. Keys and
 * events reach Lantern by the names it gives in Describe.
 */
#include "engine/animation/animator.h"

#include "engine/core/clock.h"
#include "rig_test.h"

namespace {

using testing::HasSubstr;

struct Lantern : Component {
    void Describe(Fields& fields) override {
        fields("glow", glow)("color", color)("sprite", sprite);
        fields.Method("Flash", &Lantern::Flash).Method("Break", &Lantern::Break);
    }
    void Flash() { ++flashes; }
    // The lamp is a child of the post, so this destroys the object that holds the animator, and
    // the lantern with it, in the middle of the call.
    void Break() { DestroyImmediate(Self()->Parent()); }

    float glow = 0;
    Color color{1, 0, 0, 1};
    Ref<Sprite> sprite;
    int flashes = 0;
};

class AnimatorTest : public RigTest {
protected:
    AnimatorTest() { Types::Register<Lantern>(); }

    static void AddPost(const std::string& name, const std::string& controller) {
        AddDocument("asset", "Rigs/" + name, "AnimatorController: " + controller);
        AddDocument("template", name, "Animator: {controller: Rigs/" + name + R"(}
children: {lamp: {position: [1, 1], Lantern: {}}, doll: {Skeleton: {rig: Rigs/Doll}}})");
    }
    void Make(const std::string& controller) {
        AddRig("{talk: {length: 0.5}}");
        AddPost("Post", controller);
        LoadScene("{}");
        animator = Instantiate(Resources::Load<SceneObject>("Post"))->GetComponent<Animator>();
        lamp = animator->Self()->FindChild("lamp");
        lantern = lamp->GetComponent<Lantern>();
    }
    std::string StateAfter(double seconds) const {
        RunFor(seconds);
        return animator->StateName();
    }

    Ref<Animator> animator;
    Ref<SceneObject> lamp;
    Ref<Lantern> lantern;
};

TEST_F(AnimatorTest, TransitionsFollowTriggersFlagsFloatsAndEnds) {
    Make(R"({triggers: Go, flags: Close, floats: Status, any: {Status > 2: Alarm}, states: {
        Shut: {go: {Go: Opening}},
        Opening: {length: 0.5, go: {end: Open}},
        Open: {go: {Close: Shut}},
        Alarm: {events: {0: Lantern.Flash}, go: {Status = 1: Open}}}})");
    animator->SetTrigger("Go");
    animator->ResetTrigger("Go");
    EXPECT_EQ(StateAfter(2), "Shut");
    animator->SetTrigger("Go");
    EXPECT_EQ(StateAfter(0.4), "Opening");
    // No way out of Opening asks for Go, so the trigger stays set through Opening and Open. Close
    // then leads to Shut, where the waiting Go opens again within the same 0.1 s. A second later
    // Opening has ended and Close, a flag and still true, has led from Open back to Shut.
    animator->SetTrigger("Go");
    EXPECT_EQ(StateAfter(0.2), "Open");
    animator->SetFlag("Close", true);
    EXPECT_EQ(StateAfter(0.1), "Opening") << "the trigger waited";
    EXPECT_EQ(StateAfter(1), "Shut");
    animator->SetFloat("Status", 3);
    EXPECT_EQ(StateAfter(1), "Alarm");
    EXPECT_EQ(lantern->flashes, 1);

    animator->SetTrigger("Status");
    EXPECT_TRUE(Logged("has no trigger \"Status\""));
    // Switching the object off and on starts from the first state with fresh values: had Status
    // stayed 3, the any rule would have led to Alarm.
    animator->Self()->SetActive(false);
    animator->Self()->SetActive(true);
    EXPECT_EQ(StateAfter(0.1), "Shut");
}

TEST_F(AnimatorTest, KeysMoveObjectsFromTheirRestAndWriteFields) {
    Make(R"({any: [Rest], states: {
        Lit: {keys: {lamp: {y: [0, 2], turn: [0, 60], scale: [1, 3], active: {0.8: false}, Lantern.glow: [0, 4],
                            Lantern.color.a: [1, 0], Lantern.sprite: {0: doll/head, 0.4: doll/arm}}}},
        Rest: {}}})");
    // With no length given the keys spread over 1 s, so this is halfway: y is the rest of 1 plus
    // 1. Fields are written as they are instead of added to, so alpha is 0.5 and not 1.5.
    RunFor(0.5);
    EXPECT_NEAR_POINT(lamp->LocalPosition(), Vec2(1, 2), 0.001);
    EXPECT_NEAR(lamp->LocalAngle(), 30, 0.01);
    EXPECT_NEAR(lantern->glow, 2, 0.001);
    EXPECT_NEAR_POINT(Vec2(lantern->color.r, lantern->color.a), Vec2(1, 0.5), 0.001);
    EXPECT_EQ(lantern->sprite->Name(), "doll/arm");

    // A move from outside becomes the new rest: 5 plus the last key of 2 gives 7, and Rest later
    // returns exactly to (5, 5, 0).
    lamp->SetLocalPosition({5, 5, 0});
    RunFor(1);
    EXPECT_NEAR_POINT(lamp->LocalPosition(), Vec2(5, 7), 0.001);
    EXPECT_NEAR_POINT(lamp->LocalScale(), Vec2(3), 0.001);
    EXPECT_FALSE(lamp->IsActiveSelf());
    animator->SetTrigger("Rest");
    Frames();
    EXPECT_EQ(lamp->LocalPosition(), Vec3(5, 5, 0));
    EXPECT_EQ(lamp->LocalScale(), Vec3(1));
}

TEST_F(AnimatorTest, KeysHeldAtTheEndOfAStateStillWinOverWhatMovesTheirObject) {
    Make(R"({triggers: [Sink], states: {
        Rise: {length: 0.5, keys: {lamp: {y: [0, 2], turn: [0, 30], scale: [1, 2]}}, go: {Sink: Sink}},
        Sink: {length: 0.5, keys: {lamp: {y: [0, -1]}}}}})");
    RunFor(1);
    EXPECT_NEAR_POINT(lamp->LocalPosition(), Vec2(1, 3), 0.001);
    EXPECT_NEAR(lamp->LocalAngle(), 30, 0.01);

    // Long after the end, each of them moved by something else takes the held key on top.
    const std::function<void()> moves[] = {[&] {
                                               lamp->SetLocalPosition({5, 5, 0});
                                           },
                                           [&] { lamp->SetLocalAngle(10); },
                                           [&] {
                                               lamp->SetLocalScale({3, 1, 1});
                                           }};
    // Offsets and turns add, scale multiplies: 5 + 2 = 7, 10 + 30 = 40, and (3, 1) times 2 is (6,
    // 2). Each move gets its own half second, so a change of one property alone must be noticed.
    for (const auto& move : moves) {
        move();
        RunFor(0.5);
    }
    EXPECT_NEAR_POINT(lamp->LocalPosition(), Vec2(5, 7), 0.001);
    EXPECT_NEAR(lamp->LocalAngle(), 40, 0.01);
    EXPECT_NEAR_POINT(lamp->LocalScale(), Vec2(6, 2), 0.001);

    // And a trigger set long after the end still leads on.
    animator->SetTrigger("Sink");
    // Sink is halfway, 0.5 below the rest of 5 and not below the held 7. Rise then counts from 5
    // again and reaches 6.
    EXPECT_EQ(StateAfter(0.25), "Sink");
    EXPECT_NEAR_POINT(lamp->LocalPosition(), Vec2(5, 4.5f), 0.01);
    animator->Play("Rise");
    RunFor(0.25);
    EXPECT_NEAR_POINT(lamp->LocalPosition(), Vec2(5, 6), 0.01);
}

TEST_F(AnimatorTest, EventsRunInTheChosenTimeAndMayDestroyTheAnimator) {
    Make(R"({states: {Blink: {loop: true, events: {0.5: Lantern.Flash}},
                     Die: {events: {0.1: [Lantern.Break, Lantern.Flash]}, keys: {lamp: {active: true}}}}})");
    Clock::SetScale(0);
    RunFor(1);
    EXPECT_EQ(lantern->flashes, 0);
    animator->realTime = true;
    // 1.5 s at twice the speed is 3 s of a loop of 1 s, with flashes at 0.5, 1.5 and 2.5.
    animator->speed = 2;
    RunFor(1.5);
    EXPECT_EQ(lantern->flashes, 3);
    // Break comes first in the list at 0.1, so both the Flash after it and the key for the lamp
    // meet objects that are already gone.
    animator->Play("Die");
    RunFor(0.2);
    EXPECT_FALSE(animator);
}

TEST_F(AnimatorTest, AStateCanPlayASkeletonsClip) {
    Make("{states: {Talk: {skeleton: talk, go: {end: Done}}, Done: {}}}");
    // The state takes its length from the clip, and ClipLength knows states by their own names,
    // not the clip's.
    EXPECT_EQ(animator->ClipLength("Talk"), 0.5f);
    EXPECT_FALSE(animator->ClipLength("talk"));
    EXPECT_EQ(StateAfter(0.4), "Talk");
    const Ref<Skeleton> doll = animator->Self()->GetComponentInChildren<Skeleton>();
    EXPECT_EQ(doll->Current()->ClipName(), "talk");
    EXPECT_EQ(StateAfter(0.2), "Done");

    // While the game stands still, a real-time animator's clip plays on in step with it.
    Clock::SetScale(0);
    animator->realTime = true;
    animator->Play("Talk");
    EXPECT_EQ(StateAfter(0.3), "Talk");
    EXPECT_NEAR(doll->Current()->Time(), 0.3f, 0.02f);
    EXPECT_EQ(StateAfter(0.3), "Done");
}

TEST_F(AnimatorTest, MistakesAreRefusedAtTheirLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"{go: {end: B}}", "no state \"B\""},
        {"{go: {Jump: A}}", "no trigger or flag \"Jump\""},
        {"{go: {Jump ~ 2: A}}", "not FLAG"},
        {"{keys: {bulb: {x: 1}}}", "\"bulb\""},
        {"{keys: {lamp: {Lantern.size: 1}}}", "no field Lantern.size"},
        {"{keys: {doll: {Lantern.glow: 1}}}", "has no Lantern"},
        {"{keys: {lamp: {Lantern.sprite: doll/leg}}}", "doll/leg"},
        {"{events: {0: Lantern.Sing}}", "no method \"Sing\""},
        {"{skeleton: sing}", "clip \"sing\""},
    };
    AddRig("{}");
    for (int index = 0; const auto& [state, problem] : cases) {
        const std::string name = "Bad" + std::to_string(index++);
        AddPost(name, std::string("\n  states:\n    A: ") + state);
        EXPECT_THAT(LoadError(name), testing::AllOf(HasSubstr("Rigs/" + name + ".yaml:3"), HasSubstr(problem)));
    }
}

} // namespace
