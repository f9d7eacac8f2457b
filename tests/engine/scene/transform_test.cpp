/*
 * Checks positions and angles in the world against those kept relative to a parent, with parents
 * that are turned, mirrored or flat.
 */
#include "support/engine_test.h"

namespace {

using Transform = EngineTest;

TEST_F(Transform, WorldValuesCanBeSetUnderAMirroredFlatParent) {
    LoadScene(
        "parent: {position: [1, 2], angle: 90, scale: [-2, 2, 0], children: {child: {position: [1, 0], angle: 30}}}");
    const auto child = Get("child");
    // The offset (1, 0) is scaled to (-2, 0), turned by 90 degrees to (0, -2) and moved by (1, 2).
    // The mirroring turns the child's angle round, so 90 - 30 gives 60.
    EXPECT_NEAR_POINT(child->Position(), Vec2(1, 0), 1e-4f);
    EXPECT_NEAR(child->Angle(), 60, 0.01f);

    child->SetPosition({5, -3, 7});
    child->SetAngle(200);
    EXPECT_NEAR_POINT(child->Position(), Vec2(5, -3), 1e-4f);
    // The parent's z scale is 0, so no local z could reach 7.
    EXPECT_EQ(child->LocalPosition().z, 0);
    // It is drawn pointing the way that it says it points.
    EXPECT_NEAR_POINT(glm::normalize(child->Placement().y), child->Up(), 1e-4f);
    EXPECT_NEAR(child->Angle(), 200, 0.01f);
}

TEST_F(Transform, ANewParentLeavesAnObjectWhereItIs) {
    LoadScene(R"(
thing: {position: [3, 4], angle: 25, scale: 1.5}
turned: {position: [-1, 1], angle: 70, scale: [-0.5, 0.5, 0]}
nothing: {scale: [0, 0, 0]}
)");
    const auto thing = Get("thing");
    const Affine before = thing->Placement();
    for (const Ref<SceneObject>& parent : {Get("turned"), Ref<SceneObject>()}) {
        thing->SetParent(parent);
        for (const Vec2& point : {Vec2(0), Vec2(1, 2)})
            EXPECT_NEAR_POINT(thing->Placement() * point, before * point, 1e-4f);
    }
    // A parent of zero scale cannot be undone; the values need only stay finite.
    thing->SetParent(Get("nothing"));
    EXPECT_TRUE(std::isfinite(glm::length(thing->LocalPosition() + thing->LocalScale())));
    EXPECT_THROW(Get("nothing")->SetParent(thing), std::invalid_argument);
}

TEST_F(Transform, MovingAnAncestorMovesAllBelowIt) {
    LoadScene("a: {children: {b: {children: {c: {position: [1, 0]}}}}}");
    EXPECT_EQ(Get("c")->Position(), Vec3(1, 0, 0));
    Get("a")->SetLocalAngle(90);
    Get("b")->SetLocalPosition({1, 0, 0});
    // (1, 0) in b is (2, 0) in a, which 90 degrees turn to (0, 2).
    EXPECT_NEAR_POINT(Get("c")->Position(), Vec2(0, 2), 1e-4f);
}

} // namespace
