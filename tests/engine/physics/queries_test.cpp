/*
 * Asks the physics which colliders lie at a point, in a circle or along a path, directly after a
 * scene is loaded or changed and without running a step in between. Names turns each answer into a
 * string, so a single comparison covers what was found and in which order. Two tests change
 * objects between queries to show that colliders answer for their present state. The last one
 * sends a finger through the same scene structure and checks which listeners hear it.
 */
#include "engine/input/pointer_events.h"
#include "engine/physics/physics.h"
#include "engine/render/sprite_renderer.h"
#include "support/engine_test.h"

namespace {

using Queries = EngineTest;

// Keeps the order of the result, which the expectations on casts depend on.
std::string Names(const Physics::Colliders& colliders) {
    std::string names;
    for (const Ref<Collider>& collider : colliders) names += (names.empty() ? "" : " ") + collider->Name();
    return names;
}

TEST_F(Queries, ShapesCoverWhatTheySay) {
    LoadScene(R"(
ball: {position: [10, 0], scale: [1, 2], layer: 10, CircleCollider: {radius: 1}}
zone: {position: [10, 0], BoxCollider: {size: [8, 1], isTrigger: true}}
cup: {PolygonCollider: {points: [[-2, 2], [-2, -2], [2, -2], [2, 2], [0, -1]]}}
wall: {position: [20, 0], WallCollider: {points: [[-2, 2], [0, -2], [2, 2]], thickness: 0.4}}
)");
    // The ball is scaled by 1 and 2, and its circle takes the larger factor in both directions:
    // radius 2, so a point 2.55 away is outside. The cup is hollow down to its notch at -1. The
    // wall reaches 0.2 to each side of its line, which covers (20, -2.1) but not the space between
    // its arms.
    const std::pair<Vec2, const char*> points[] = {
        {{10, 0}, "ball zone"}, {{10, 1.9}, "ball"},  {{11.8, 1.8}, ""}, {{0, -1.5}, "cup"},
        {{0, 1}, ""},           {{20, -2.1}, "wall"}, {{20, 1}, ""},     {{20, 2}, ""},
    };
    for (const auto& [point, names] : points) EXPECT_EQ(Names(Physics::AtPoint(point)), names);
    EXPECT_EQ(Names(Physics::AtPoint({10, 0}, MaskOf(10))), "ball");
    // The nearest point of the cup is its corner (2, 2), at a distance of sqrt(2), about 1.414.
    EXPECT_EQ(Names(Physics::InCircle({3, 3}, 1.4f)), "");
    EXPECT_EQ(Names(Physics::InCircle({3, 3}, 1.45f)), "cup");
    EXPECT_EQ(Names(Physics::InCircle({5, 0}, 50)), "ball zone cup wall");
    EXPECT_EQ(Get<Collider>("ball")->Bounds(), (Rect{{8, -2}, {12, 2}}));
}

TEST_F(Queries, ACurlsColliderFollowsItsSpriteItsParentAndItsSwitchAtOnce) {
    LoadScene("head: {children: {curl: {position: [1, 0], BoxCollider: {}, SpriteRenderer: {enabled: false}}}}");
    const Ref<Sprite> sprite = Asset::Create<Sprite>();
    // A box without a size takes its area from the sprite, even while the renderer is disabled.
    // With the object at x = 1 the area runs from 0.9 to 1.3, so 1.25 is inside; flipped, it runs
    // from 0.7 to 1.1.
    sprite->bounds = {{-0.1, 0}, {0.3, 1}};
    Get<SpriteRenderer>("curl")->sprite = sprite;
    const auto curl = Get<Collider>("curl");
    EXPECT_TRUE(curl->Contains({1.25, 0.9}));
    Get<SpriteRenderer>("curl")->flipX = true;
    EXPECT_FALSE(curl->Contains({1.25, 0.9}));

    // Three times as high and turned by -90 degrees, the box points along x from 1 to 4. Mirroring
    // the parent then moves it to -4 to -1.
    curl->Self()->SetLocalScale({1, 3, 0});
    curl->Self()->SetLocalAngle(-90);
    EXPECT_EQ(Names(Physics::InCircle({3.9, 0}, 0.05f)), "curl");
    Get("head")->SetLocalScale({-1, 1, 1});
    EXPECT_EQ(Names(Physics::InCircle({3.9, 0}, 0.05f)), "");
    EXPECT_EQ(Names(Physics::AtPoint({-3.9, 0})), "curl");

    curl->SetEnabled(false);
    EXPECT_FALSE(curl->Contains({-3.9, 0}));
    EXPECT_EQ(Names(Physics::InCircle({0, 0}, 15)), "");
    curl->SetEnabled(true);
    EXPECT_EQ(Names(Physics::InCircle({0, 0}, 15)), "curl");
    // A parent without extent leaves the collider no area, so not even a wide circle finds it.
    Get("head")->SetLocalScale(Vec3(0));
    EXPECT_EQ(Names(Physics::InCircle({0, 0}, 15)), "");
}

// A collider that has just been asked about answers for its new state when something changes its area.
TEST_F(Queries, AColliderAskedAgainAnswersForWhatChangedSince) {
    struct Case {
        const char* change;
        std::function<void(BoxCollider&, SpriteRenderer&)> make;
        /// Now inside, where it was not; the old point, where it was, is outside.
        Vec2 inside;
    };
    // These bounds put the area at 0 to 1 for an object at x = 1, away from the old point at 1.25.
    const auto other = Asset::Create<Sprite>();
    other->bounds = {{-1, 0}, {0, 2}};
    const Case cases[] = {
        {"moved",
         [](auto& box, auto&) {
             box.Self()->SetLocalPosition({3, 0, 0});
         },
         {3.25, 1.5}},
        {"parent moved",
         [](auto& box, auto&) {
             box.Self()->Parent()->SetLocalPosition({0, 5, 0});
         },
         {1.25, 6.5}},
        {"scaled",
         [](auto& box, auto&) {
             box.Self()->SetLocalScale({2, 0.5, 1});
         },
         {1.75, 0.9}},
        {"turned", [](auto& box, auto&) { box.Self()->SetLocalAngle(180); }, {0.75, -1.5}},
        {"re-sprited", [&](auto&, auto& look) { look.sprite = other; }, {0.5, 1.5}},
        {"sprite reshaped",
         [](auto&, auto& look) {
             // Changes the shared asset itself. Nothing is called on the collider or the renderer,
             // yet the next query has to notice.
             look.sprite->bounds = {{0.5, 0}, {1, 2}};
         },
         {1.75, 1.5}},
        {"flipped", [](auto&, auto& look) { look.flipX = true; }, {0.75, 1.5}},
        {"shifted",
         [](auto& box, auto&) {
             box.offset = {2, 0};
         },
         {3.25, 1.5}},
        {"sized", [](auto& box, auto&) { box.size = Vec2(0.2f); }, {0.95, -0.05}},
        {"disabled", [](auto& box, auto&) { box.SetEnabled(false); }, {-9, -9}},
        {"hidden", [](auto& box, auto&) { box.Self()->SetActive(false); }, {-9, -9}},
    };
    for (const Case& each : cases) {
        // Loaded anew for each case, so that no change carries over into the next.
        LoadScene("head: {children: {curl: {position: [1, 0], BoxCollider: {}, SpriteRenderer: {}}}}");
        const auto box = Get<BoxCollider>("head/curl");
        const auto look = Get<SpriteRenderer>("head/curl");
        look->sprite = Asset::Create<Sprite>();
        look->sprite->bounds = {{0, 0}, {0.5, 2}};
        const Vec2 old{1.25, 1.5};
        // These first questions matter: they make the collider work out its area, so an answer
        // kept from before the change would show up below.
        EXPECT_TRUE(box->Contains(old)) << each.change;
        EXPECT_EQ(Names(Physics::AtPoint(each.inside)), "") << each.change;
        EXPECT_EQ(box->Bounds(), (Rect{{1, 0}, {1.5, 2}})) << each.change;

        each.make(*box, *look);
        EXPECT_FALSE(box->Contains(old)) << each.change;
        EXPECT_EQ(Names(Physics::AtPoint(old)), "") << each.change;
        // Asked in several ways, because the collider itself and the search over all colliders
        // must both know the new state. A collider that is no longer live must not be found at
        // all.
        EXPECT_EQ(Names(Physics::InCircle(each.inside, 0.01f)), box->IsLive() ? "curl" : "") << each.change;
        if (box->IsLive()) EXPECT_TRUE(box->Bounds().Contains(each.inside)) << each.change;
    }
}

TEST_F(Queries, CastsListTheNearestFirst) {
    LoadScene(R"(
far: {position: [0, -500], WallCollider: {points: [[-3, 0], [3, 0]]}}
pin: {position: [0.6, -9], BoxCollider: {size: 0.02}}
ball: {position: [0, -3], layer: 3, CircleCollider: {radius: 0.5}}
start: {BoxCollider: {size: 1}}
above: {position: [0, 3], CircleCollider: {radius: 0.5}}
zone: {BoxCollider: {size: 20, isTrigger: true}}
)");
    const Vec2 origin(0), down(0, -2);
    // The ray begins inside "start", which therefore comes first. The pin lies beside the ray,
    // "above" lies behind it, and the zone is a trigger, which casts skip.
    EXPECT_EQ(Names(Physics::AlongRay(origin, down)), "start ball far");
    // The direction has length 2 but the reach counts in units: the ball's top is 2.5 away,
    // between 2.45 and 2.55.
    EXPECT_EQ(Names(Physics::AlongRay(origin, down, 2.45f)), "start");
    EXPECT_EQ(Names(Physics::AlongRay(origin, down, 2.55f)), "start ball");
    // The ray ends at -499.85, short of the wall's line; it still hits because the wall has
    // thickness.
    EXPECT_EQ(Names(Physics::AlongRay({0, -490}, down, 9.85f)), "far");
    EXPECT_EQ(Names(Physics::AlongBoxPath(origin, {1, 1}, 0, down)), "start ball far");
    // Upright, the box reaches 0.5 to the side and misses the pin, whose edge is at 0.59. Turned
    // by 22 degrees it reaches 0.5 * (cos 22 + sin 22), about 0.65.
    EXPECT_EQ(Names(Physics::AlongBoxPath(origin, {1, 1}, 22, down)), "start ball pin far");
    EXPECT_EQ(Names(Physics::AlongRay(origin, down, Physics::kUnlimited, MaskOf(3))), "ball");
    EXPECT_EQ(Names(Physics::AlongBoxPath(origin, {1, 1}, 22, down, Physics::kUnlimited, ~MaskOf(3))), "start pin far");

    // A line without length still finds what covers its point.
    EXPECT_EQ(Physics::FirstOnLine(origin, origin)->Name(), "start");
    Get<Collider>("start")->SetEnabled(false);
    EXPECT_EQ(Physics::FirstOnLine(origin, {0, -600})->Name(), "ball");
    // The line ends half a unit above the ball, and the answer is null.
    EXPECT_FALSE(Physics::FirstOnLine(origin, {0, -2}));
}

class Touchy : public Component, public PointerDownListener, public PointerEnterListener {
public:
    void WhenPointerDown(const PointerEvent&) override { heard += "down:" + Name() + " "; }
    void WhenPointerEnters(const PointerEvent&) override { heard += "enter:" + Name() + " "; }
    // Shared by all instances, so that the order of calls across objects is kept in one string.
    static inline std::string heard;
};

TEST_F(Queries, AFingerHitsTheNearestColliderAndEntersThoseItSlidesOver) {
    Types::Register<Touchy>();
    LoadScene(R"(
camera: {tag: MainCamera, position: [0, 0, -10], Camera: {}}
front: {Touchy: {}, CircleCollider: {radius: 1}, SpriteRenderer: {order: 2}}
under: {Touchy: {}, CircleCollider: {radius: 2}, SpriteRenderer: {order: 1}}
far: {position: [0, 0, 1], Touchy: {}, BoxCollider: {size: 12}}
deaf: {BoxCollider: {size: 1}}
zone: {position: [0, 0, -5], BoxCollider: {size: 20, isTrigger: true}}
banner: {position: [5, 0, -1], BoxCollider: {size: 1}}
)");
    const auto at = [](float x) { return Vec2(Camera::Main()->WorldToScreen({x, 0, 0})); };
    // At 0 the front circle wins by its drawing order; the deaf box without a listener and the
    // nearer trigger do not get in its way. Sliding to 1.5 and 3 leaves the front and then the
    // middle circle, so the next ones behind are entered but hear no press.
    Press(at(0));
    for (const float x : {1.5f, 3.0f}) MoveTo(at(x));
    Release();
    // The banner is nearer to the camera than "far" and takes the tap. It has no listener, so
    // nothing is added to the text.
    TapAt(at(5));
    EXPECT_EQ(Touchy::heard, "enter:front down:front enter:under enter:far ");
    // The circle's radius of one unit is 72 pixels here, so the area's upper right corner lies 72
    // above the circle's right edge.
    EXPECT_NEAR_POINT(PointerEvents::TouchArea(Get("front"))->max, at(1) + Vec2(0, 72), 0.01f);
}

} // namespace
