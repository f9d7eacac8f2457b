/*
 * Checks where pupils point and when lids close, for a drawn face, a simple pair of eyes and the
 * rigged clients, and also how a dragged object follows the pointer. Targets are found by tag, set
 * directly or taken from the pointer, and the expected positions come from the small layouts
 * written in each test. Lids are watched frame by frame and reduced to a short string, so a whole
 * blink can be compared at once.
 */
#include "game/characters/eyes.h"

#include "game/characters/character_test.h"
#include "game/characters/movable_object.h"

namespace {

constexpr const char* kCamera = "Camera: {tag: MainCamera, position: [0, 0, -10], Camera: {}}\n";

class Eyes : public CharacterTest {
protected:
    static Ref<EyesAdjuster> MakeFace() {
        // The left pupil starts 0.01 off the middle of its eye, so a return to its start can be
        // told from a return to zero. Only the right eye is given a radius here.
        AddDocument("template", "Face", R"(
EyesAdjuster: {leftEye: L, leftPupil: l, rightEye: R, rightPupil: r, adjustmentPoint: ., rightBorderRadius: 0.5,
               eyesHalfClosed: Half, eyesClosed: Shut, blinkingInterval: 1}
children:
  L: {position: [-1, 0], children: {l: {position: [0.01, 0]}}}
  R: {position: [1, 0], children: {r: {}}}
  Half: {SpriteRenderer: {enabled: false}}
  Shut: {SpriteRenderer: {enabled: false}})");
        return Instantiate(Resources::Load<SceneObject>("Face"))->GetComponent<EyesAdjuster>();
    }

    /// A letter for each change of the lids.
    static std::string WatchLids(double seconds) {
        std::string seen;
        for (double time = 0; time < seconds; time += kFrame) {
            Frames();
            const bool half = Get<SpriteRenderer>("Half")->IsEnabled(), shut = Get<SpriteRenderer>("Shut")->IsEnabled();
            // The index is 0 for open, 1 for half, 2 for shut and 3 if both sprites show. A letter
            // is added only when it differs from the last, so a full blink reads ohso however many
            // frames it takes.
            if (const char lids = "ohs!"[half + 2 * shut]; !seen.ends_with(lids)) seen += lids;
        }
        return seen;
    }

    static Vec2 OnScreen(Vec2 point) { return Camera::Main()->WorldToScreen(Vec3(point, 0)); }
};

TEST_F(Eyes, OutsideTheSalonTheyWakeWhenAClientSetsOut) {
    const auto client = Point({0, 0.3f});
    client->tag = "Client";
    const auto face = MakeFace();
    // Longer than the blinking interval of 1, so open lids show that the face is still asleep.
    EXPECT_EQ(WatchLids(1.5), "o");
    EXPECT_NEAR_POINT(Get("r")->Position(), Vec2(1, 0), 0.001);

    AHaracterController::startGo()();
    // The target is 0.3 above the face. That is within the right eye's 0.5 and is kept whole,
    // while the left pupil stops at 0.08.
    EXPECT_NEAR_POINT(Get("r")->Position(), Vec2(1, 0.3), 0.001);
    EXPECT_NEAR_POINT(Get("l")->Position(), Vec2(-1, 0.08), 0.001);
    Destroy(client);
    EXPECT_EQ(WatchLids(1.5), "ohso");
    face->SetTarget(Point({-9, 0}));
    RunFor(0.05);
    EXPECT_NEAR_POINT(Get("r")->Position(), Vec2(0.5, 0), 0.001) << "they outlast a target";
}

TEST_F(Eyes, InTheSalonTheyFollowTheFingerUntilStoppedEvenInTheMiddleOfABlink) {
    EnterSalon();
    Point({0, -5})->tag = "Finger";
    const auto face = MakeFace();
    // Ends just after the first blink starts at 1 second, with the lids half closed, so that
    // LookAtStop has to open them again.
    EXPECT_EQ(WatchLids(1.04), "oh");
    EXPECT_NEAR_POINT(Get("l")->Position(), Vec2(-1, -0.08), 0.001);
    face->LookAtStop();
    EXPECT_EQ(WatchLids(1.5), "o");
    EXPECT_EQ(Get("l")->LocalPosition(), Vec3(0.01f, 0, 0));
    face->canToBlink = false;
    face->LookAtStart();
    EXPECT_EQ(WatchLids(1.5), "o");
}

TEST_F(Eyes, PupilsLookAtTheToolUnderThePointer) {
    LoadScene(std::string(kCamera) + R"(
Face:
  EyesMovement: {_pupils: Pupils, _eyes: Whites, _centerPoint: ., _movementRadius: 0.26}
  children: {Whites: {position: [0, 1]}, Pupils: {}})");
    // The pointer is 5 units off the axis and 10 from the face in depth, so the distance is the
    // root of 125, about 11.18. The pupils move by about (-0.093, 0.070) from the whites.
    Press(OnScreen({-4, 3}));
    Get<EyesMovement>("Face")->LookAtTool();
    // The pointer lies in the camera's plane, so the pupils move further the further it is.
    EXPECT_NEAR_POINT(Get("Pupils")->Position(), Vec2(0, 1) + Vec2(-4, 3) * 0.26f / std::sqrt(125.0f), 0.001);
}

TEST_F(Eyes, AClientsFollowOnlyATouchAndComeToRestInAnotherScene) {
    LoadScene("Finger: {position: [90, 2.5]}");
    const auto cat = Make(Personage::CatGirl);
    cat->Self()->SetLocalScale({-0.5f, 0.5f, 1});
    const auto look = [] { return Vec2(Get("eyeL")->LocalPosition()); };
    RunFor(0.3);
    EXPECT_EQ(look(), Vec2(0));
    Press({10, 10});
    RunFor(0.3);
    Release();
    // Moved only after the release. In her mirrored frame a finger on the right gives a negative
    // x, so the sign below shows that the eyes kept their last look.
    Get("Finger")->SetPosition({-90, 0, 0});
    RunFor(0.3);
    EXPECT_NEAR_POINT(look(), Vec2(-0.045, 0), 0.01) << "within the eye, though she is small and mirrored";

    Stage::KeepAcrossLoads(cat->Self());
    LoadScene("Street: {}");
    Frames();
    EXPECT_EQ(look(), Vec2(0));
}

TEST_F(Eyes, AMovableObjectKeepsItsDepthAndTheGrip) {
    LoadScene(std::string(kCamera) + "Toy: {position: [1, 1, 3], CircleCollider: {radius: 2}, MovableObject: {}}");
    Press(OnScreen({1, 1}));
    // The drag takes hold at this first move. The second goes by (-5, 1), which carries the toy
    // from (1, 1) to (-4, 2) and leaves its depth at 3.
    MoveTo(OnScreen({2, 1}));
    MoveTo(OnScreen({-3, 2}));
    EXPECT_TRUE(Get<MovableObject>("Toy")->isDragging);
    EXPECT_LT(glm::distance(Get("Toy")->Position(), Vec3(-4, 2, 3)), 0.001);
    Release();
    EXPECT_FALSE(Get<MovableObject>("Toy")->isDragging);
}

} // namespace
