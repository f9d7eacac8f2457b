/*
 * Covers what changes a character's look or voice: hairstyles, reactions, accessories and drawing
 * order. The hair tests share a client with three small styles and change them through the same
 * elixir event that the salon raises. The change comes a second after the event, so these tests
 * wait past that delay before judging. The other tests build only the component they need from a
 * few lines of scene text.
 */
#include "engine/scene/bound_calls.h"
#include "game/characters/character_test.h"
#include "game/characters/persons.h"
#include "game/characters/reactions.h"
#include "game/hair/hair.h"
#include "game/salon/in_salon_scene_controller.h"

namespace {

class Looks : public CharacterTest {
protected:
    static Ref<AHaracterController> StyledClient() {
        // Added out of order on purpose of the check below, which expects style 0 to be a.
        for (const char* name : {"Wigs/b", "Wigs/a", "Wigs/c"}) AddDocument("template", name, "children: {curl: {}}");
        const auto client = Make(Personage::DogBoy);
        client->pathHairs = "Wigs";
        client->LoadHairs();
        client->SetHairStyle(0);
        return client;
    }
};

TEST_F(Looks, EachElixirBringsTheNextHairstyleASecondLaterAndStraightOnTheHead) {
    const auto client = StyledClient();
    // A tilted head shows whether a new style takes the head's angle: its local angle must still
    // be 0.
    client->head->SetLocalAngle(20);
    std::string worn;
    for (int step = 0; step < 5; ++step) {
        if (step < 3) InSalonSceneController::tapOnElixir()();
        RunFor(0.4);
        worn += client->startHairSryle->Name();
    }
    // Taps fall at 0, 0.4 and 0.8 seconds and take effect at 1, 1.4 and 1.8. The samples at 0.4,
    // 0.8, 1.2, 1.6 and 2 therefore read a, a, b, c and a again, as the styles wrap round.
    EXPECT_EQ(worn, "aabca");
    EXPECT_THAT(client->head->Children(), testing::ElementsAre(client->startHairSryle));
    EXPECT_EQ(client->startHairSryle->LocalAngle(), 0);
    EXPECT_EQ(client->startHairSryle->LocalScale(), Vec3(0.4f, 0.4f, 1));
}

TEST_F(Looks, AnElixirLeavesAnUnstyledCharacterAlone) {
    const auto client = Make(Personage::CatGirl);
    InSalonSceneController::tapOnElixir()();
    client->DestroyHairComponents();
    // Outlasts the elixir's delay of one second, so a late change would have shown by now.
    RunFor(1.1);
    EXPECT_FALSE(client->startHairSryle);
}

TEST_F(Looks, AFinishedClientKeepsItsCurlsAndNoTuftInTheNextScene) {
    const auto client = StyledClient();
    // Kept disabled from its creation. The reference turns false once the component is destroyed,
    // which is how its removal is seen below.
    const auto model = client->startHairSryle->AddComponent<Hair>([](Hair& hair) { hair.SetEnabled(false); });
    client->DestroyHairComponents();
    Stage::KeepAcrossLoads(client->Self());
    LoadScene("Street: {}");
    // Switching off and on runs whatever the client does on being enabled, and that must not bring
    // the tuft back.
    client->Self()->SetActive(false);
    client->Self()->SetActive(true);
    Frames();
    EXPECT_FALSE(model);
    EXPECT_TRUE(client->startHairSryle->FindChild("curl")->IsActive());
    EXPECT_EQ(client->animator->ShownAttachment("tuft"), "");
}

TEST_F(Looks, AClipThatIsAskedForOnEveryFrameRunsOn) {
    const auto client = Make(Personage::CatGirl);
    for (int frame = 0; frame < 30; ++frame) {
        client->SetAnimation("amaze");
        Frames();
    }
    // Thirty frames make half a second. Had each call restarted the clip, its time would have
    // stayed close to 0.
    EXPECT_NEAR(client->animator->Current()->Time(), 0.5, 0.02);
}

TEST_F(Looks, AReactionIsNotVoicedOverItselfNorWithoutClips) {
    LoadScene("Cat: {ReactionsHandler: {_pleasureSounds: [Sounds/NonLanguage/CatGirl_pleasure]}}");
    using enum AnimStates;
    // The first two states have no clips here and must stay silent. The second Pleasure comes
    // while the first still sounds, so one clip is expected in all.
    for (const AnimStates state : {Idel, Amaze, Pleasure, Pleasure}) Get<ReactionsHandler>("Cat")->PlayReaction(state);
    EXPECT_THAT(Sounds(), testing::ElementsAre("CatGirl_pleasure"));
}

TEST_F(Looks, AHolderSwapsWhatIsWornAndPopsBackToItsSizeHoweverFastItIsTapped) {
    LoadScene(R"(
Button: {Image: {sprite: samples/Playroom/heart}}
Holder: {scale: [2, 2, 2], BanrHandler: {}, children: {heart: {active: false}, sweet: {}}})");
    const auto holder = Get<BanrHandler>("Holder");
    // The second tap comes 0.35 seconds after the first, while the holder is still enlarged. If it
    // took that size for its own, the holder would not settle at 2 again.
    for (int tap = 0; tap < 2; ++tap) {
        holder->DeactiveAccesory(Get<Image>("Button"), holder->bantsList);
        EXPECT_EQ(Get("heart")->IsActive(), tap == 1) << "what is chosen again stays on";
        holder->ActiveAccsesory(Get("heart"));
        RunFor(0.35);
        EXPECT_NEAR(Get("Holder")->LocalScale().x, 2.15, 0.002);
    }
    RunFor(0.4);
    EXPECT_EQ(Get("Holder")->LocalScale(), Vec3(2));
    EXPECT_FALSE(Get("sweet")->IsActive());
}

TEST_F(Looks, ABackgroundCharacterLowersItsSpritesAndLinesAreSortingLayers) {
    LoadScene(R"(
Extra:
  BackgroundCharacter: {}
  SpritesReorder: {ToReorder: [Body], LayerIndex: 3}
  children: {Body: {SpriteRenderer: {order: 4}}, Anchor: {}, Hat: {SpriteRenderer: {order: 5}}})");
    const auto body = Get<SpriteRenderer>("Body"), hat = Get<SpriteRenderer>("Hat");
    // Body is listed for reordering and drops by ten, from 4 to -6. Hat is not listed and keeps
    // its 5.
    EXPECT_EQ(std::tuple(body->order, body->sortingLayer, hat->order), std::tuple(-6, 0, 5));
    const auto reorder = Get<SpritesReorder>("Extra");
    // Brings Hat into the list as well. Reorder without an argument then uses LayerIndex, and with
    // one uses that number, and neither touches the order within the layer.
    reorder->TakeSprites();
    CallMethod(*reorder, "Reorder");
    EXPECT_EQ(hat->sortingLayer, 3);
    CallMethod(*reorder, "Reorder", 7);
    EXPECT_EQ(std::tuple(hat->sortingLayer, hat->order), std::tuple(7, 5));
}

} // namespace
