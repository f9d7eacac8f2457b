#include <gmock/gmock.h>

#include "engine/assets/resources.h"
#include "engine/assets/scene_plan.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/stage.h"
#include "game/characters/character.h"
#include "game/hair/components_controller.h"
#include "support/game_test.h"

namespace {

using namespace engine;
using namespace game;
using testing::AllOf;
using testing::Ge;
using testing::Le;

/// Half the width and the height of the scalp, in the rig's units.
constexpr Vec2 kScalp = Vec2(94, 84) / 115.f;
/// What the salon's camera sees between the cabinets.
const Rect kStage{{-4.6f, -5}, {4.6f, 5}};
constexpr float kShortest = 0.1f, kLongest = 1.4f;
constexpr int kHeadOrder = 20;

/// The outer edge of the golden frame of the mirror painted on the salon's wall, in the world: straight sides below an
/// arch.
constexpr float kFrameHalfWidth = 4.1f, kArchFrom = 0.667f, kArchHeight = 3.82f;

bool InFrame(Vec2 point) {
    if (std::abs(point.x) > kFrameHalfWidth) return false;
    return point.y <= kArchFrom ||
           glm::length(Vec2(point.x / kFrameHalfWidth, (point.y - kArchFrom) / kArchHeight)) <= 1;
}

/// What the child must see of a face, in the rig's units around its bones: the eyes with their lids, and the mouth
/// below its upper lip.
struct Feature {
    const char* bone;
    Vec2 offset, radii;
};
constexpr float kPixel = 1 / 115.f;
const Feature kFace[] = {
    {"eyeL", {0, 0}, Vec2(30, 32) * kPixel},
    {"eyeR", {0, 0}, Vec2(30, 32) * kPixel},
    {"mouth", Vec2(0, -12) * kPixel, Vec2(30, 18) * kPixel},
};

/// A wet fringe may lie on the lids, but not over the irises.
constexpr float kWetReach = 0.6f;

/// Whether the segment passes through the ellipse.
bool Crosses(Vec2 from, Vec2 to, Vec2 centre, Vec2 radii) {
    const Vec2 a = (from - centre) / radii, b = (to - centre) / radii, ab = b - a;
    const float along = glm::clamp(-glm::dot(a, ab) / std::max(glm::dot(ab, ab), 1e-6f), 0.f, 1.f);
    return glm::length(a + along * ab) < 1;
}

class Hairstyles : public GameTest {
protected:
    static Ref<AHaracterController> Seat(std::string_view name) {
        const Ref<SceneObject> client = Instantiate(Resources::Load<SceneObject>("Clients/" + std::string(name)));
        client->SetLocalPosition({0, -6, 0});
        client->SetLocalScale({2.3f, 2.3f, 1});
        return client->GetComponent<AHaracterController>();
    }

    static void CheckCurl(const SpriteRenderer& look, const SceneObject& skull) {
        const SceneObject& curl = *look.Self();
        SCOPED_TRACE(curl.Path());
        EXPECT_EQ(curl.tag, "Hair");
        EXPECT_EQ(curl.ChildCount(), 0);
        EXPECT_TRUE(curl.GetComponent<Collider>());
        EXPECT_EQ(curl.layer == 0, look.order > kHeadOrder);
        EXPECT_THAT(curl.LocalScale().y, AllOf(Ge(kShortest), Le(kLongest)));
        EXPECT_LE(glm::length(Vec2(skull.ToLocal(curl.Position())) / kScalp), 1) << "the root is off the scalp";
        EXPECT_TRUE(kStage.Contains(curl.ToWorld({0, look.sprite->bounds.max.y, 0}))) << "the tip is out of reach";
    }

    /// Grown by the balm as far as the salon lets it, along the way that it first lay; and, in front, hanging wet.
    static void CheckFall(const SpriteRenderer& look, const Skeleton& rig, float longest) {
        const SceneObject& curl = *look.Self();
        SCOPED_TRACE(curl.Path());
        const float tipY = look.sprite->bounds.max.y * longest / curl.LocalScale().y;
        const Vec2 tip = curl.ToWorld({0, tipY, 0});
        EXPECT_TRUE(InFrame(tip)) << "grown long, it leaves the mirror at " << tip.x << ", " << tip.y;
        if (curl.layer != 0) return;
        const SceneObject& body = *rig.Self();
        // Wet, it hangs straight down at the length that it has.
        const Vec3 root = curl.Position();
        const Vec3 hanging = root - Vec3(0, glm::distance(root, curl.ToWorld({0, look.sprite->bounds.max.y, 0})), 0);
        // Half the width of the lock, in the rig's units.
        const float half = glm::distance(body.ToLocal(curl.ToWorld({0, 0, 0})),
                                         body.ToLocal(curl.ToWorld({look.sprite->bounds.max.x, 0, 0})));
        for (const Feature& feature : kFace) {
            const Vec2 centre = rig.PoseOf(rig.GetRig()->BoneIndex(feature.bone)).position + feature.offset;
            EXPECT_FALSE(Crosses(body.ToLocal(root), body.ToLocal(Vec3(tip, 0)), centre, feature.radii))
                << "grown long, it hides the " << feature.bone;
            EXPECT_FALSE(Crosses(body.ToLocal(root), body.ToLocal(hanging), centre, feature.radii * kWetReach + half))
                << "wet, it hides the " << feature.bone;
        }
    }
};

TEST_F(Hairstyles, EachClientHasThreeThatGrowOnItsScalp) {
    for (int personage = 0; personage < kPersonageCount; ++personage) {
        const std::string_view name = EnumName(Personage(personage));
        const Ref<AHaracterController> client = Seat(name);
        client->LoadHairs();
        ASSERT_EQ(client->loadedHairStyles.size(), 3) << name;
        for (int style = 0; style < 3; ++style) {
            client->SetHairStyle(style);
            Frames();
            const auto curls = client->startHairSryle->GetComponentsInChildren<SpriteRenderer>();
            EXPECT_THAT(curls.size(), AllOf(Ge(100), Le(180))) << client->startHairSryle->Path();
            for (const Ref<SpriteRenderer>& curl : curls) CheckCurl(*curl, *client->head->Parent());
        }
    }
}

TEST_F(Hairstyles, GrownLongOrWetTheyFrameTheFaceWithinTheMirror) {
    Scene salon({"InSalon"});
    Resources::Load<ScenePlan>("Scenes/InSalon")->Build(salon);
    const auto tools = std::find_if(salon.Roots().begin(), salon.Roots().end(),
                                    [](const Ref<SceneObject>& root) { return root->Name() == "Tools"; });
    ASSERT_NE(tools, salon.Roots().end());
    const float longest = (*tools)->FindChild("Kit")->GetComponent<ComponentsController>()->_maxLength;
    salon.DestroyObjects();
    for (int personage = 0; personage < kPersonageCount; ++personage) {
        const Ref<AHaracterController> client = Seat(EnumName(Personage(personage)));
        client->LoadHairs();
        for (int style = 0; style < int(client->loadedHairStyles.size()); ++style) {
            client->SetHairStyle(style);
            Frames();
            for (const Ref<SpriteRenderer>& curl : client->startHairSryle->GetComponentsInChildren<SpriteRenderer>())
                CheckFall(*curl, *client->animator, longest);
        }
    }
}

} // namespace
