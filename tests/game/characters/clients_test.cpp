/*
 * Runs the same checks on each personage, first as a bare template and then as placed in the
 * salon. The parameter is a number that the fixture turns into a personage and its name, and that
 * name leads to the template and the expected voice. In the salon, SetClient builds the client
 * from the state object's currentClient and leaves its parts in a static field, from which the
 * second test reads everything it checks.
 */
#include "engine/physics/physics.h"
#include "game/characters/character_test.h"
#include "game/characters/client_placement.h"
#include "game/characters/reactions.h"
#include "game/common/audio_player.h"
#include "game/common/main_game_controller.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using testing::StartsWith;

/// What the scenes ask of a client's template. Its rig's clips and its wardrobe have tests of their own.
class EveryClient : public CharacterTest, public testing::WithParamInterface<int> {
protected:
    const Personage personage = Personage(GetParam());
    const std::string name{EnumName(personage)};
};

TEST_P(EveryClient, KnowsWhoItIsAndHasItsOwnVoice) {
    const auto client = Make(personage);
    EXPECT_EQ(client->personType, personage);
    // The name decides what is expected: CatGirl has to be female, and a name without that ending
    // male.
    EXPECT_EQ(client->sex, name.ends_with("Girl") ? Gender::female : Gender::male);
    EXPECT_EQ(client->animator->GetRig(), Resources::Load<Rig>("Rigs/Character"));
    EXPECT_TRUE(client->coll && client->reorder);
    // Outside the salon there is no hairstyle yet and the plain tuft stands in for it. The salon
    // test below expects the reverse.
    EXPECT_FALSE(client->startHairSryle);
    EXPECT_EQ(client->animator->ShownAttachment("tuft"), "plain");
    EXPECT_THAT(client->HatsBants, IsEmpty());

    using enum AnimStates;
    for (const auto& [state, sound] : {std::pair(Fen, "_laughter"),
                                       {Amaze, "_amazement"},
                                       {Pleasure, "_pleasure"},
                                       {Discontent, "_angry"},
                                       {Dress, "_dress"}}) {
        client->GetComponent<ReactionsHandler>()->PlayReaction(state);
        // Only the beginning is compared, so DogBoy may answer Fen with any clip that starts with
        // DogBoy_laughter. Stopping the player afterwards leaves the list free for the next
        // reaction.
        EXPECT_THAT(Sounds(), ElementsAre(StartsWith(name + sound)));
        AudioPlayer::Instance()->Stop();
    }
}

TEST_P(EveryClient, SitsInTheSalonWithItsHairOnItsHeadAndAnAnchorForAllItCanWear) {
    // The salon has to be the active stage, and currentClient set, before SetClient runs.
    EnterSalon();
    SceneObject::Create("State")->AddComponent<MainGameController>()->currentClient = personage;
    SceneObject::Create("Placer")->AddComponent<RandomCharacterSelectionInSalon>()->SetClient();
    const auto parts = RandomCharacterSelectionInSalon::client;
    const auto client = parts->GetAController();
    EXPECT_EQ(client->Self()->Position(), Vec3(0, -6, 0));

    EXPECT_THAT(client->loadedHairStyles, SizeIs(3));
    EXPECT_EQ(client->animator->ShownAttachment("tuft"), "");
    const Vec2 middleOfHead = FindWithTag("CenterHead")->Position();
    EXPECT_NEAR_POINT(client->startHairSryle->Position(), middleOfHead, 0.001);
    // The point where hair is centred must also lie inside the head's own collider.
    EXPECT_TRUE(FindWithTag("Golova")->GetComponent<Collider>()->Contains(middleOfHead));
    EXPECT_TRUE(FindWithTag("Cape")->GetComponent<Collider>());

    // Queries see layer 10 alone, so colliders on other layers at the same spot do not count.
    constexpr LayerMask kAnchors = MaskOf(10);
    for (const auto& [anchor, tag] :
         {std::pair(parts->GetShoes(), "Shoose"), {parts->GetDress(), "Dress"}, {parts->GetTrousers(), "Trouses"}}) {
        EXPECT_EQ(anchor->tag, tag);
        // Clothes anchors may overlap, so being among the hits is enough. The accessory holders
        // below must be the first hit.
        EXPECT_THAT(Physics::AtPoint(anchor->Position(), kAnchors),
                    testing::Contains(anchor->GetComponent<BoxCollider>()));
    }
    for (const auto& [holder, tag, items] : {std::tuple(parts->GetBant()->Self(), "Bant", client->HatsBants),
                                             {parts->GetBusi()->Self(), "Busi", client->KravatsBusi},
                                             {parts->GetGlasses()->Self(), "Glasses", client->Glasses}}) {
        EXPECT_EQ(holder->tag, tag);
        EXPECT_EQ(Physics::AtPoint(holder->Position(), kAnchors).at(0), holder->GetComponent<BoxCollider>()) << tag;
        // The lists must match the holder's children in order as well, so an extra child under a
        // holder fails here.
        EXPECT_EQ(items, holder->Children());
    }
}

// The range leaves out its end, so the personages must be numbered from 0 without gaps.
INSTANTIATE_TEST_SUITE_P(, EveryClient, testing::Range(0, kPersonageCount),
                         [](const auto& info) { return std::string(EnumName(Personage(info.param))); });

} // namespace
