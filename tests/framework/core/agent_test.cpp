/*
 * Checks that an agent exists once, lives on the service container across scene loads, and can be
 * built from a template onto the service canvas. TestAgent stands in for a real agent and counts
 * its updates. CheckAgent and CheckUIAgent create the agent when there is none and otherwise keep
 * the one they find.
 */
#include "engine/ui/canvas.h"
#include "framework/core/agent_object.h"
#include "support/game_test.h"

namespace MOX {
namespace {

struct TestAgent : AgentObject<TestAgent> {
    using AgentObject::CheckAgent;
    using AgentObject::CheckUIAgent;

    void Update() override { ++updates; }

    static inline int updates = 0;
};

using Agents = GameTest;

TEST_F(Agents, ThereIsOneAndItOutlivesScenes) {
    TestAgent::CheckAgent();
    // The second component is a duplicate; it is gone after the load, before it could add to
    // `updates`.
    const Ref<TestAgent> first = TestAgent::Instance(), second = ServiceContainer::AddComponent<TestAgent>();
    LoadScene("{}");
    EXPECT_FALSE(second);
    ASSERT_TRUE(first);
    EXPECT_EQ(TestAgent::Instance(), first);
    EXPECT_EQ(TestAgent::updates, 1);

    // Destroying the container object is refused with an error, while destroying the component
    // alone works.
    TestAgent::Destroy(first->Self());
    TestAgent::Destroy(first);
    Frames();
    EXPECT_TRUE(TakeError("It is impossible to destroy a service container!"));
    EXPECT_FALSE(TestAgent::Instance());
    TestAgent::CheckAgent();
    EXPECT_EQ(TestAgent::Instance()->Self(), Get("ServiceContainer"));
}

TEST_F(Agents, TemplatesLandOnTheServiceCanvas) {
    Types::Register<TestAgent>();
    EXPECT_FALSE(TestAgent::CheckUIAgent("TestCorner"));
    EXPECT_TRUE(Logged("TestAgent: Prefab not found to path TestCorner"));

    AddDocument("template", "TestPlain", "{UiRect: {}}");
    AddDocument("template", "TestCorner", "{position: [10, -20], UiRect: {anchors: [0, 1]}, TestAgent: {}}");
    EXPECT_TRUE(TestAgent::CheckUIAgent("TestPlain"));
    EXPECT_FALSE(TestAgent::Instance());
    // TestPlain was added first, so the agent becomes child 0 only through add_beginning. The
    // repeated call below adds nothing, which leaves two children.
    EXPECT_TRUE(TestAgent::CheckUIAgent("TestCorner", /*add_beginning=*/true));
    EXPECT_TRUE(TestAgent::CheckUIAgent("TestCorner"));
    LoadScene("{}");

    const Ref<SceneObject> canvas = Get("ServiceContainer/ServiceCanvas");
    EXPECT_EQ(canvas->GetComponent<Canvas>()->order, 32766);
    EXPECT_EQ(canvas->ChildCount(), 2);
    EXPECT_EQ(canvas->Child(0), TestAgent::Instance()->Self());
    // Anchored to the top left, y counts down from the top edge: 720 - 20 = 700.
    EXPECT_NEAR_POINT(canvas->Child(0)->Position(), Vec2(10, 700), 0.01f);
}

} // namespace
} // namespace MOX
