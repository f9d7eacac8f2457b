/*
 * Loads small scenes, lets the physics run for a stated time and compares positions, velocities
 * and heard events with values worked out by hand. The fixed step is 1/50 s while a frame lasts
 * 1/60 s, and several expectations rest on that difference. Physics::gravity is shared state that
 * the fixture sets before each test and some tests change midway. Witness turns listener calls
 * into text, so that the order and the number of events can be compared as one string.
 */
#include "engine/physics/physics.h"
#include "support/engine_test.h"

namespace {

class Witness : public Component, public TriggerListener, public CollisionListener {
public:
    void WhenTriggerEntered(Collider& other) override { Note("enter", other); }
    // Only counted: this call comes once in each fixed step of an overlap and would flood the
    // text.
    void WhileInTrigger(Collider&) override { ++stays; }
    void WhenTriggerLeft(Collider& other) override { Note("leave", other); }
    void WhenHit(Collider& other) override { Note("hit", other); }

    std::string heard;
    int stays = 0;
    Action reaction;

private:
    // The note is written before the reaction runs, and nothing of the object is touched
    // afterwards, because a reaction may destroy the very component that is reporting.
    void Note(const std::string& what, const Collider& other) {
        heard += what + ":" + other.Name() + " ";
        reaction();
    }
};

class Bodies : public EngineTest {
protected:
    // The type must be registered before a scene names it. A gravity of 10 keeps the expected
    // distances round.
    Bodies() {
        Types::Register<Witness>();
        Physics::gravity = {0, -10};
    }
    static Vec2 At(std::string_view name) { return Get(name)->Position(); }
};

// Centred at -1 and 2 high, so its surface lies at y = 0.
const std::string kFloor = "floor: {position: [0, -1], BoxCollider: {size: [40, 2]}}\n";

TEST_F(Bodies, ForcesImpulsesAndKinds) {
    LoadScene(R"(
free: {position: [0, 0, 3], Body: {mass: 2, gravityScale: 0}}
falling: {Body: {gravityScale: 0.5}}
damped: {Body: {gravityScale: 0, velocity: [1, 0], damping: 1}}
driven: {Body: {kind: Kinematic, velocity: [1, 0]}}
)");
    // An impulse changes the velocity at once: 2 / mass 2 = 1. The force acts for a single fixed
    // step: 100 / 2 * 0.02 s = 1. The kinematic body ignores its impulse and keeps to its own
    // velocity.
    Get<Body>("free")->AddImpulse({0, 2});
    Get<Body>("free")->AddForce({100, 0});
    Get<Body>("driven")->AddImpulse({0, 2});
    RunFor(1);
    EXPECT_NEAR_POINT(Get<Body>("free")->velocity, Vec2(1, 1), 1e-4f);
    EXPECT_EQ(Get("free")->Position().z, 3);
    EXPECT_NEAR(Get<Body>("damped")->velocity.x, std::exp(-1.0f), 0.01f);
    // Half of gravity for one second: 5 * 1 / 2 = 2.5 down.
    EXPECT_NEAR_POINT(At("falling"), Vec2(0, -2.5), 0.05f);
    EXPECT_NEAR_POINT(At("driven"), Vec2(1, 0), 0.01f);

    Get<Body>("falling")->SetKind(BodyKind::Static);
    RunFor(1);
    EXPECT_NEAR_POINT(At("falling"), Vec2(0, -2.5), 0.05f);
    // Being static has taken its speed away, so it falls from rest for another 2.5. Had it kept
    // its old speed of 5, it would now be near -10.
    Get<Body>("falling")->SetKind(BodyKind::Dynamic);
    RunFor(1);
    EXPECT_NEAR_POINT(At("falling"), Vec2(0, -5), 0.1f);
}

TEST_F(Bodies, EveryFrameShowsTheSameWayEvenWhileTheGameTurnsTheObject) {
    LoadScene("clipping: {Body: {gravityScale: 0, velocity: [6, 0]}}");
    Frames(2);
    // A speed of 6 is 0.12 per fixed step but 0.1 per frame, so the shown position has to be
    // interpolated between steps. Setting the angle in each frame must not disturb that.
    for (int frame = 1; frame <= 30; ++frame) {
        const float before = At("clipping").x;
        Get("clipping")->SetAngle(float(frame));
        Frames();
        EXPECT_NEAR(At("clipping").x - before, 0.1f, 1e-3f);
        EXPECT_NEAR(Get("clipping")->Angle(), float(frame), 1e-2f);
    }
    for (int frame = 0; frame < 6; ++frame) { // one of these has no fixed step
        Get("clipping")->SetPosition({0, float(frame), 0});
        Frames();
        // A position set by the game takes effect at once; the tolerance leaves room for the 0.12
        // that one fixed step may add.
        EXPECT_NEAR_POINT(At("clipping"), Vec2(0, frame), 0.125f);
    }
}

TEST_F(Bodies, APileInAJarRestsAndStaysInsideUnderTilt) {
    // The last point repeats the first, which closes the jar at the top as well, so no tilt can
    // pour the candies out.
    LoadScene("jar: {WallCollider: {points: [[-3, 6], [-3, -2], [-2, -3], [2, -3], [3, -2], [3, 6], [-3, 6]]}}");
    AddDocument("template", "Candy", "{Body: {}, CircleCollider: {radius: 0.5, bounce: 0.2}}");
    std::vector<Ref<SceneObject>> candies;
    // The remainder gives five heights for 25 candies, so five centres coincide at each and offer
    // no direction in which to push them apart.
    for (int i = 0; i < 25; ++i) // on one vertical, and several on one spot
        candies.push_back(Instantiate(Resources::Load<SceneObject>("Candy"), {0, i % 5, 0}, RotationZ(0)));
    const auto places = [&] {
        std::vector<Vec2> all;
        for (const auto& candy : candies) all.emplace_back(candy->Position());
        return all;
    };
    // Each frame is compared with the same first snapshot, so a slow creep adds up and fails as a
    // jump would. The circles of 0.45 then find a neighbour whose centre is nearer than 0.95,
    // which limits how deep candies of radius 0.5 may sink into each other.
    const auto expectRest = [&] {
        RunFor(6);
        const std::vector<Vec2> rest = places();
        for (int frame = 0; frame < 60; ++frame) {
            Frames();
            for (std::size_t i = 0; i < rest.size(); ++i) ASSERT_LT(glm::distance(places()[i], rest[i]), 0.005f);
        }
        for (const Vec2& place : rest) EXPECT_EQ(Physics::InCircle(place, 0.45f).size(), 1u);
    };
    Physics::gravity = {0, -50};
    expectRest();
    for (const Vec2& place : places()) EXPECT_LT(place.y, 3);

    for (int tilt = 0; tilt < 40; ++tilt) {
        // Turns gravity by 137 degrees more each time and holds it for 0.1 to 0.7 seconds, so the
        // pile is thrown about before it can settle.
        Physics::gravity = Affine::From({}, float(tilt) * 137) * Vec2(0, -50);
        RunFor(0.1 * (1 + tilt % 7));
        for (const Vec2& place : places()) ASSERT_TRUE((Rect{{-3, -3}, {3, 6}}.Contains(place)));
    }
    Physics::gravity = {0, -50};
    expectRest();
}

TEST_F(Bodies, ASleeperNoticesChangesOfSceneryShapeAndGravity) {
    LoadScene(kFloor + R"(
cup: {position: [0, 3], PolygonCollider: {points: [[0, 0], [2, 2], [2, -1], [-2, -1], [-2, 2]]}}
ball: {position: [1, 6], Body: {}, children: {skin: {CircleCollider: {radius: 0.5}}}}
)");
    // The cup's notch has sides at 45 degrees, so a ball of radius 0.5 rests with its centre 0.5 *
    // sqrt(2), about 0.71, above the lowest point.
    const float lift = 0.5f * std::sqrt(2.0f);
    RunFor(4);
    EXPECT_NEAR_POINT(At("ball"), Vec2(0, 3 + lift), 0.03f);
    Get("cup")->SetPosition({0, 2, 0});
    RunFor(2);
    EXPECT_NEAR_POINT(At("ball"), Vec2(0, 2 + lift), 0.03f);
    // The mirrored x does not matter to a circle. The radius halves to 0.25, and with it the
    // height above the notch.
    Get("skin")->SetLocalScale({-0.5, 0.5, 0});
    RunFor(2);
    EXPECT_NEAR_POINT(At("ball"), Vec2(0, 2 + lift / 2), 0.03f);
    // Without the cup the ball drops to the floor at y = 0, and its centre stops one radius above
    // that.
    Get<Collider>("cup")->SetEnabled(false);
    RunFor(2);
    EXPECT_NEAR(At("ball").y, 0.25f, 0.03f);
    Physics::gravity = {0, 10};
    RunFor(1);
    EXPECT_GT(At("ball").y, 4);
}

TEST_F(Bodies, NoScaleIsTooSmall) {
    // The shapes are awkward before any scaling: points in one line, a repeated end point and a
    // wall that starts with a segment of no length.
    LoadScene(kFloor + R"(
group:
  children:
    box: {position: [0, 1], Body: {}, BoxCollider: {size: 1, offset: [30, 0]}}
    ball: {position: [0, 1], Body: {}, CircleCollider: {radius: 1}}
    dart: {position: [0, 1], Body: {}, PolygonCollider: {points: [[0, 0], [1, 0], [2, 0], [1, 0.5], [2, 2], [0, 0]]}}
    wall: {WallCollider: {points: [[0, 0], [0, 0], [1, 1]]}}
)");
    // Zero, nearly zero and negative factors in 35 pairs, two frames each. Each change rebuilds
    // the shapes of bodies that are already moving.
    for (const float x : {1.0f, 0.0f, 1e-20f, -1e-4f, 0.004f, 0.021f, -2.0f})
        for (const float y : {1.0f, 0.0f, 1e-6f, -0.011f, 0.03f}) {
            for (const auto& child : Get("group")->Children()) child->SetLocalScale({x, y, 0});
            Frames(2);
        }
    // Some 70 frames of falling cover only a few units, so a larger distance means that a body was
    // flung away. A position that is not a number fails the comparison as well.
    for (const auto& child : Get("group")->Children()) EXPECT_LT(glm::length(child->Position()), 100);
}

TEST_F(Bodies, BothSidesHearAHitOnceAndMayDestroyAnything) {
    LoadScene(R"(
slope: {Witness: {}, WallCollider: {points: [[-1, 0.2], [1, 0], [3, -0.1], [9, -0.1]]}}
stop: {position: [6, 0], Witness: {}, BoxCollider: {size: [1, 4]}}
ball: {position: [0, 1], Witness: {}, Body: {velocity: [3, 0], spinDamping: 0}, children: {skin: {CircleCollider: {}}}}
)");
    std::string ballHeard;
    // Runs inside the hit on the stop. The ball's text is copied first, since the ball is
    // destroyed next, followed by the object whose listener is still being called.
    Get<Witness>("stop")->reaction = [&] {
        ballHeard = Get<Witness>("ball")->heard;
        DestroyImmediate(Get("ball"));
        DestroyImmediate(Get("stop"));
    };
    RunFor(5);
    // The ball crosses several segments of one wall, which count as a single hit. The name heard
    // is that of the child with the collider, not that of its body.
    EXPECT_EQ(Get<Witness>("slope")->heard, "hit:skin ");
    EXPECT_TRUE(ballHeard.starts_with("hit:slope "));
}

TEST_F(Bodies, ATriggerHearsWhatFallsThroughItAndWhatItIsMovedOnto) {
    LoadScene(R"(
zone: {Witness: {}, BoxCollider: {size: 2, isTrigger: true}}
ball: {position: [0, 2], Body: {gravityScale: 0, velocity: [0, -3]}, CircleCollider: {radius: 0.5}}
client: {position: [9, 0], BoxCollider: {size: 1}}
)");
    const auto zone = Get<Witness>("zone");
    RunFor(2);
    // Reads the text and empties it for the second half of the test.
    EXPECT_EQ(std::exchange(zone->heard, ""), "enter:ball leave:ball ");
    // The ball touches the zone while its centre moves from 1.5 to -1.5: 3 units at speed 3 take
    // one second, which is 50 steps.
    EXPECT_NEAR(zone->stays, 50, 1);

    // The client has no body, yet a zone moved onto it hears it enter. Switching the zone off and
    // on makes it enter anew, and neither the switch nor the client's destruction is heard as
    // leaving.
    zone->Self()->SetPosition({9, 0, 0});
    Frames(2);
    zone->Self()->SetActive(false);
    Frames(2);
    zone->Self()->SetActive(true);
    Frames(2);
    Destroy(Get("client"));
    Frames(4);
    EXPECT_EQ(zone->heard, "enter:client enter:client ");
}

} // namespace
