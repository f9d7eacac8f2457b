/*
 * Checks the cape on its stand: when it can be dragged onto the client, which look it takes, how
 * it keeps the client's arms in and when a finger points at it. A test enters a visit, lets the
 * stand slide in and then holds the cape or puts it on, since a cape taken too early doesn't
 * respond. The look is stored in the settings under one key and read as a scene is made, so tests
 * write it before entering.
 */
#include "engine/assets/yaml.h"
#include "framework/core/pause_manager.h"
#include "game/salon/visit_test.h"

namespace {

class Cape : public VisitTest {
protected:
    // Seconds to wait before the cape can be taken. The first test finds it not ready after 0.7,
    // but ready after a further 0.5.
    static constexpr double kSlideIn = 1.1;
    static constexpr Vec2 kBesideClient{-5, 3};

    static Ref<SpriteRenderer> Worn() { return Get<SpriteRenderer>("WornCape"); }

    /// Of elbows and paws, in the pixels of the cape's picture.
    static float FurthestFromCollar(const Skeleton& skeleton) {
        constexpr float kPixelsPerUnit = 207;
        float furthest = 0;
        for (const char* bone : {"elbowL", "elbowR", "gripL", "gripR"}) {
            const Vec2 pose = skeleton.PoseOf(skeleton.GetRig()->BoneIndex(bone)).position;
            // The bone goes from the skeleton's space through the world into the cape's, so the
            // client's place and scale drop out. Only the sideways distance counts, to either
            // side; an arm raised straight up adds nothing.
            furthest = std::max(furthest, std::abs(Worn()->Self()->ToLocal(skeleton.Self()->ToWorld({pose, 0})).x));
        }
        return furthest * kPixelsPerUnit;
    }
};

TEST_F(Cape, CanBeDraggedOnlyOnceItHasArrivedAndGoesBackWhenDroppedBesideTheClient) {
    Enter();
    const Vec2 hanger = Get("Hanger")->Position();
    RunFor(0.7);
    // Still sliding in: the drag must not take hold, so the worn cape stays hidden.
    HoldCapeAt(kBesideClient);
    EXPECT_FALSE(Worn()->Self()->IsActive());
    Release();
    RunFor(0.5);

    // The cape has arrived by now, so only the pause can be what keeps it on its hanger.
    MOX::PauseManager::SetPause(true);
    HoldCapeAt(kBesideClient);
    EXPECT_NEAR_POINT(Get("HangingCape")->Position(), hanger, 0.01);
    Release();
    MOX::PauseManager::SetPause(false);

    HoldCapeAt(kBesideClient);
    EXPECT_NEAR_POINT(Get("HangingCape")->Position(), kBesideClient, 0.02);
    EXPECT_TRUE(Worn()->Self()->IsActive());
    // While held over the scene the cape is drawn at order 11; once put on, it drops to 4, as the
    // next test checks.
    EXPECT_EQ(Worn()->order, 11);
    Release();
    EXPECT_NEAR_POINT(Get("HangingCape")->Position(), hanger, 0.01);
    EXPECT_FALSE(Worn()->Self()->IsActive());
    EXPECT_FALSE(Visit().CapeActive);
}

TEST_F(Cape, TheStoredLookIsWornOrElseTheFirst) {
    int dressed = 0;
    CapeSkinController::onCapeDressed() += {this, [&] { ++dressed; }};
    // No look is called Lost, so the last round shows the scene's dotted cape although a name is
    // stored.
    for (const auto& [stored, look] : {std::pair{"", "dotted"}, {"CapeStars", "stars"}, {"Lost", "dotted"}}) {
        if (*stored) SettingsStore::SetText("Cape", stored);
        Enter();
        EXPECT_EQ(Get<SpriteRenderer>("HangingCape")->sprite->Name(), look);
        RunFor(kSlideIn);
        PutCapeOn();
        EXPECT_TRUE(Visit().CapeActive);
        EXPECT_FALSE(FindObject("HangingCape"));
        EXPECT_TRUE(Worn()->Self()->IsActive());
        EXPECT_EQ(Worn()->sprite->Name(), look);
        EXPECT_EQ(Worn()->order, 4);
    }
    // One event for each of the three rounds.
    EXPECT_EQ(dressed, 3);
}

// The look is chosen as the scene is made; choosing again over a stand with another picture shows what it leaves alone.
TEST_F(Cape, AStoredLookThatIsGoneLeavesTheStandWithTheScenesPicture) {
    Enter();
    const Ref<CapeSkinController> cape = FindAll<CapeSkinController>().at(0);
    const Ref<SpriteRenderer> stand = Get<SpriteRenderer>("HangingCape");
    const Ref<Sprite> scenePicture = Resources::Load<CapeSkin>("Capes/CapeWaves")->Sprite;
    for (const auto& [stored, look] : {std::pair{"Lost", "waves"}, {"", "dotted"}, {"CapeHearts", "hearts"}}) {
        // Put back in each round, so that a look chosen in the round before can't pass for a new
        // choice.
        stand->sprite = scenePicture;
        if (*stored)
            SettingsStore::SetText("Cape", stored);
        else
            SettingsStore::Remove("Cape");
        // Repeats the choice on the existing scene. Lost leaves waves in place, which shows that
        // an unknown name changes nothing rather than selecting dotted.
        cape->WhenCreated();
        EXPECT_EQ(stand->sprite->Name(), look) << "stored " << stored;
    }
}

TEST_F(Cape, NoReactionOfAnyClientSwingsAnArmOutUntilTheVisitEnds) {
    // In pixels of the cape's picture; at 207 pixels to a unit this is about 0.63 units from the
    // collar.
    constexpr float kClothBesideElbow = 130;
    for (int client = 0; client < kPersonageCount; ++client) {
        Enter(Personage(client));
        RunFor(kSlideIn);
        PutCapeOn();
        RunFor(0.3);
        for (const char* clip :
             {"Idle3", "amaze", "fen", "reaction_instrument", "reaction_instrument2", "Idle_pupil"}) {
            Visit().client->SetAnimation(clip);
            // Four looks, 0.25 seconds apart, cover the first second of each clip.
            for (int look = 0; look < 4; ++look) {
                RunFor(0.25);
                ASSERT_LT(FurthestFromCollar(*Visit().client->animator), kClothBesideElbow) << client << clip;
            }
        }
    }
    const Ref<Skeleton> skeleton = Visit().client->animator;
    Visit().FinishLevel();
    // The same clip stayed within the limit during the visit. Going beyond it now shows that the
    // arms are free again, and that the limit is one this clip really would break.
    Visit().client->SetAnimation("fen");
    // The distance is measured in the worn cape's space, so it must be taken while that object
    // exists: it does 0.2 seconds after the end, and after 0.4 looking it up throws.
    RunFor(0.2);
    EXPECT_GT(FurthestFromCollar(*skeleton), kClothBesideElbow);
    RunFor(0.2);
    EXPECT_THROW(Get("WornCape"), std::exception);
}

TEST_F(Cape, OneFingerShowsTheCapeAndOnTheVeryFirstVisitTheScissors) {
    // The second round enters again within the same test, so it is no longer the very first visit.
    for (const bool first : {true, false}) {
        Enter();
        RunFor(1.9);
        EXPECT_THAT(Fingers(), testing::IsEmpty());
        RunFor(4.2); // the third pass has just begun
        ASSERT_THAT(Fingers(), testing::SizeIs(1));
        EXPECT_TRUE(Get<Collider>("HangingCape")->Contains(Fingers()[0]));

        PutCapeOn();
        RunFor(1.3);
        EXPECT_THAT(Fingers(), testing::IsEmpty());
        // 1.3 + 0.22 = 1.52 seconds after dressing, the scissors' finger has just appeared, on the
        // first visit only.
        RunFor(0.22);
        ASSERT_THAT(Fingers(), testing::SizeIs(first ? 1 : 0));
        // Fingers are given in world coordinates, which suit the cape's collider, but a touch area
        // is on the screen, so the point is converted first.
        if (first) EXPECT_TRUE(PointerEvents::TouchArea(Get("scissors"))->Contains(OnScreen(Fingers()[0])));
        RunFor(3.1);
        EXPECT_THAT(Fingers(), testing::IsEmpty());
    }
}

TEST_F(Cape, AQuickChildGetsNoHint) {
    Enter();
    RunFor(kSlideIn);
    PutCapeOn();
    // Past the 1.52 seconds at which the test above sees the scissors' finger, so dressing this
    // early keeps that hint away too.
    RunFor(2);
    EXPECT_THAT(Fingers(), testing::IsEmpty());
}

TEST_F(Cape, OnlyAListedTextureIsReplacedAndItStaysSoUntilItIsReset) {
    AddDocument("asset", "Fur", "Material: {}");
    const auto material = Resources::Load<Material>("Fur");
    Resources::Load<SceneObject>("Clients/CatGirl")->GetComponent<Skeleton>()->material = material;
    // The three lists are read side by side: entry 1 turns cast/CatGirl into cast/PandaGirl on
    // Fur.
    const Data lists = ParseYaml("{_textureOldList: [cast/DogBoy, cast/CatGirl], _materialList: [Fur, Fur],"
                                 " _textureNewList: [cast/HippoBoy, cast/PandaGirl]}",
                                 "lists");
    // Hands the lists to the cape of each scene as it loads. The reset scene at the end has no
    // cape, hence the test for one.
    Stage::SceneLoaded() += {this, [&](const SceneInfo&, LoadMode) {
                                 if (const auto cape = FindFirst<CapeSkinController>())
                                     Fields::Of(*cape).Read(lists, {}, "cape");
                             }};
    // PandaBoy isn't among the old textures and stays; CatGirl is, and becomes PandaGirl.
    for (const auto& [before, after] : {std::pair{"cast/PandaBoy", "PandaBoy"}, {"cast/CatGirl", "PandaGirl"}}) {
        material->texture = Resources::Load<Texture>(before);
        Enter();
        RunFor(kSlideIn);
        PutCapeOn();
        EXPECT_EQ(material->texture->Name(), after);
    }
    // The material is a shared asset, so its new texture outlives the visit until this scene's
    // component puts CatGirl back.
    LoadScene("Reset: {ResetMaterials: {_textureNewList: [cast/CatGirl], _materialList: [Fur]}}");
    EXPECT_EQ(material->texture->Name(), "CatGirl");
}

} // namespace
