/*
 * Checks particle systems and line renderers by what they paint. The particle tests build a scene
 * from text through Load, let time pass with RunFor or Frames, then hand the drawable to Painted,
 * which draws it into a Tracing painter and returns the recorded marks in paint order. Particles
 * without sprites arrive there as polygons with corner colors, those with sprites as sprite marks.
 * The expected numbers follow from speed, lifetime and length, so they hold only for the time that
 * was run before painting.
 */
#include <set>

#include "engine/core/clock.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"
#include "support/engine_test.h"

namespace {

/// Keeps the box and the corners of all that is painted.
struct Tracing : Painter {
    struct Mark {
        Rect box;
        // Stays empty for sprites, so a test that looks at colors or texture coordinates needs
        // something painted as a polygon.
        std::vector<Vertex> corners;
        const Sprite* sprite = nullptr;
        const Texture* texture = nullptr;
    };

    void DrawSprite(const Sprite& sprite, const Affine& placement, Color) override {
        marks.push_back({placement * sprite.bounds, {}, &sprite});
    }
    void DrawPolygon(const Texture* texture, std::span<const Vertex> corners) override {
        // The box grows from the first corner, so it covers nothing but painted places. There must
        // be at least one corner.
        Rect box{corners[0].position, corners[0].position};
        for (const Vertex& corner : corners) box = box.Union({corner.position, corner.position});
        marks.push_back({box, {corners.begin(), corners.end()}, nullptr, texture});
    }
    void PushClip(const Rect&) override {}
    void PopClip() override {}
    Rect View() const override { return Rect::Around(Vec2(0), Vec2(100)); }
    float PixelsPerUnit() const override { return 1; }

    std::vector<Mark> marks;
};

std::vector<Tracing::Mark> Painted(const Ref<Drawable>& drawable) {
    Tracing tracing;
    // Drawing by hand lets no time pass, so the marks show the state that the last RunFor or
    // Frames left behind.
    drawable->Draw(tracing);
    return tracing.marks;
}

class Particles : public EngineTest {
protected:
    static Ref<ParticleSystem> Load(const std::string& fields, const std::string& placement = "") {
        // The placement lands in front of the component inside the same braces, so it must bring
        // its own trailing comma.
        LoadScene("Effect: {" + placement + " ParticleSystem: {autoPlay: true, " + fields + "}}");
        return Get<ParticleSystem>("Effect");
    }
};

TEST_F(Particles, AreBornByRateBurstDelayAndLimit) {
    const struct {
        const char* fields;
        // A round lasts one second here. Looping bursts of 5 come at 0, 1 and 2 seconds and make
        // 15, while a delay of 2 leaves time for one burst. A rate of 10.5 over a single round
        // gives 10, as a fraction of a particle is not born.
        int afterTwoAndAHalfSeconds;
    } cases[] = {
        {"burst: 5", 5},
        {"burst: 5, loops: true", 15},
        {"burst: 5, loops: true, delay: 2", 5},
        {"rate: 10.5", 10},
        {"rate: 101, loops: true, delay: 1", 153},
        {"rate: 1e9, limit: 30", 30},
    };
    for (const auto& each : cases) {
        // A life of 9 seconds outlasts the run, so the living particles are all that were born.
        const auto system = Load(std::string("startLifetime: 9, ") + each.fields);
        RunFor(2.5);
        EXPECT_EQ(system->ParticleCount(), each.afterTwoAndAHalfSeconds) << each.fields;
    }
}

TEST_F(Particles, StopLetsThemRunOutAndChangesTouchOnlyNewOnes) {
    // With an empty alphaOverLife the alpha stays as it is, which lets the colors below be
    // compared exactly.
    const auto system = Load("loops: true, burst: 1, startLifetime: 2, alphaOverLife: []");
    system->startColor = kBlack;
    system->startLifetime = 4;
    RunFor(1.5);
    // The system is still playing, so this must neither restart it nor add a burst: two marks
    // remain.
    system->Play();
    Frames();
    const auto marks = Painted(system);
    ASSERT_EQ(marks.size(), 2u);
    // The first particle was born before the color changed and keeps white; the second came with
    // the round at 1 second.
    EXPECT_EQ(marks[0].corners[0].color, kWhite);
    EXPECT_EQ(marks[1].corners[0].color, kBlack);

    system->Stop();
    EXPECT_FALSE(system->IsPlaying());
    // This leads to about 4.5 seconds. The first particle lived for 2, the second was born at 1
    // with a life of 4 and lasts until 5.
    RunFor(3);
    EXPECT_EQ(system->ParticleCount(), 1);
    // The last particle has half a second left, so it survives another 3 seconds only because
    // scaled time stands still.
    Clock::SetScale(0);
    RunFor(3);
    EXPECT_EQ(system->ParticleCount(), 1);
    system->Self()->SetActive(false);
    system->Play();
    EXPECT_EQ(system->ParticleCount(), 0);
    EXPECT_FALSE(system->IsPlaying());
}

TEST_F(Particles, ChildrenPlayAlongAndTheObjectGoesWithTheLastOfThem) {
    const auto parent = Load("burst: 1, destroysObject: true",
                             "children: {Late: {ParticleSystem: {delay: 2, burst: 3, duration: 0.1}}},");
    RunFor(2.5);
    ASSERT_TRUE(parent);
    EXPECT_FALSE(parent->IsPlaying());
    EXPECT_EQ(Get<ParticleSystem>("Late")->ParticleCount(), 3);
    // The child's particles, born at 2 seconds, are gone by 3.1. Nothing is left alive then, the
    // object is destroyed and the Ref to its component turns false.
    RunFor(0.6);
    EXPECT_FALSE(parent);
}

TEST_F(Particles, FlyInTheirObjectsUnitsAndFallDownTheScreen) {
    const struct {
        const char *placement, *fields;
        // Gravity 4 pulls down by 4 / 2 = 2 in a second. Scale 3 triples both speed and gravity:
        // turned by 90 degrees the particle climbs 6 and falls 1.5, which leaves 4.5. Mirroring
        // flips the flight but not the fall.
        Vec2 afterASecond;
    } cases[] = {
        {"", "", {2, 0}},
        {"", "space: Local", {12, 0}},
        {"", "gravity: 4", {2, -2}},
        {"", "gravity: 4, drag: 2", {0.865f, -1.135f}},
        {"angle: 90, scale: 3,", "gravity: 1", {0, 4.5f}},
        {"scale: [-1, 1],", "gravity: 4", {-2, -2}},
        {"scale: 0,", "gravity: 4", {0, 0}},
    };
    for (const auto& each : cases) {
        const auto system =
            Load(std::string("burst: 1, startLifetime: 2, speed: 2, direction: 0, spread: 0, ") + each.fields,
                 each.placement);
        // The particle is already born at the origin, so this move carries it along in local space
        // and leaves it behind otherwise.
        system->Self()->SetPosition({10, 0, 0});
        RunFor(1);
        EXPECT_NEAR_POINT(Painted(system).at(0).box.Center(), each.afterASecond, 0.01f)
            << each.placement << each.fields;
    }
}

TEST_F(Particles, ChangeOverTheirLife) {
    const auto system = Load("burst: 1, startLifetime: 4, size: 2, spin: 45, sizeOverLife: [0, 1, 0],"
                             "colorOverLife: ['#FFFFFF', '#00FFFF'], alphaOverLife: [0, 1]");
    RunFor(1);
    // A quarter of the life has passed. The size is halfway up to its peak, 2 * 0.5 = 1, and a
    // unit square turned by 45 degrees has a box as wide as the root of 2.
    const auto mark = Painted(system).at(0);
    EXPECT_NEAR(mark.box.Width(), std::sqrt(2.0f), 0.01f);
    EXPECT_NEAR(mark.corners[0].color.r, 0.75f, 0.01f);
    EXPECT_NEAR(mark.corners[0].color.a, 0.25f, 0.01f);
}

TEST_F(Particles, PickSpritesAndPlacesWithoutTouchingTheGamesChance) {
    Random::Seed(7);
    const auto system = Load("shape: Ring, area: 6, size: 0.5");
    for (const float side : {1.0f, 30.0f}) {
        system->sprites.push_back(Asset::Create<Sprite>());
        // The sprites differ thirtyfold in size, yet both must be painted 0.5 high with their
        // proportions kept.
        system->sprites.back()->bounds = Rect::Around(Vec2(0), {side / 2, side});
    }
    system->burst = 40;
    system->Play();
    Frames();
    std::set<const Sprite*> seen;
    for (const Tracing::Mark& mark : Painted(system)) {
        seen.insert(mark.sprite);
        EXPECT_NEAR(glm::length(mark.box.Center()), 3, 0.01f);
        EXPECT_NEAR_POINT(mark.box.Size(), Vec2(0.25f, 0.5f), 0.01f);
    }
    EXPECT_EQ(seen.size(), 2u);
    // The shared generator must still give its first value after seeding, so the effect may not
    // draw from it.
    EXPECT_EQ(Random::Bits(), Dice(7).Bits());
}

TEST_F(Particles, AQuickDragLeavesAnEvenTrail) {
    const auto system = Load("rate: 240, speed: 0");
    const auto before = std::size_t(system->ParticleCount());
    system->Self()->SetPosition({8, 0, 0});
    Frames();
    const auto marks = Painted(system);
    // One frame at this rate bears 4 particles. Spread over the 8 units of the move they lie 2
    // apart, counted from the last one born before it, so at least one must exist by then.
    ASSERT_EQ(marks.size(), before + 4);
    for (std::size_t i = before; i < marks.size(); ++i)
        EXPECT_NEAR(marks[i].box.Center().x - marks[i - 1].box.Center().x, 2, 0.01f);
}

using Line = EngineTest;

TEST_F(Line, RunsThroughThePointsThatWereSetAndNoOthers) {
    const auto line = SceneObject::Create("Line")->AddComponent<LineRenderer>();
    line->startWidth = line->endWidth = 1;
    line->endColor = kBlack;
    line->material = Asset::Create<Material>();
    line->material->texture = Asset::Create<Texture>();
    line->SetPointCount(20);
    line->SetPoint(0, {2, 3, 0});
    line->SetPoint(1, {2, 3, 0});
    // Two equal points make no segment, and the 18 points never set must not pull the line to the
    // origin.
    EXPECT_TRUE(Painted(line).empty());

    line->SetPoint(1, {5, 3, 0});
    line->SetPoint(2, {5, 4, 0});
    const auto marks = Painted(line);
    ASSERT_EQ(marks.size(), 2u);
    // The segment from x 2 to 5 reaches half its width, 0.5, beyond both ends and to both sides.
    EXPECT_NEAR_POINT(marks[0].box.min, Vec2(1.5f, 2.5f), 0.001f);
    EXPECT_NEAR_POINT(marks[0].box.max, Vec2(5.5f, 3.5f), 0.001f);
    EXPECT_EQ(marks[0].corners.front().color, kWhite);
    // The segments are 3 and 1 long, so the first ends at 3/4 of the line: white fading to black
    // leaves 0.25 there, and the texture coordinate is 0.75.
    EXPECT_EQ(marks[0].corners.back().color.r, 0.25f);
    EXPECT_EQ(marks[1].corners.back().color, kBlack);
    EXPECT_EQ(marks[1].texture, line->material->texture.Get());
    EXPECT_NEAR_POINT(marks[0].corners.back().uv, Vec2(0.75f, 0), 0.001f);
    // With 20 points the last valid index is 19.
    EXPECT_THROW(line->SetPoint(20, Vec3(0)), std::out_of_range);
}

} // namespace
