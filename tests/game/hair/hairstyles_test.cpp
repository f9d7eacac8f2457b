#include <gmock/gmock.h>

#include "engine/assets/resources.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "game/characters/character.h"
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

} // namespace
