/*
 * Follows the game's shared controllers through scene loads: which instance lasts, which goes with
 * its scene, and what a duplicate takes with it. Small scenes are built from inline text and read
 * through each type's static Instance(), so what one load leaves behind is the starting state for
 * the next. The last test starts the whole app instead and steps game time around a delayed level
 * change.
 */
#include "engine/core/clock.h"
#include "engine/storage/settings_store.h"
#include "game/characters/client_placement.h"
#include "game/common/audio_player.h"
#include "game/common/main_game_controller.h"
#include "support/game_test.h"

namespace {

using namespace game;

class GameState : public GameTest {};

TEST_F(GameState, TheFirstLastsWithItsValuesAndALaterOneRemovesItself) {
    LoadScene("State: {MainGameController: {mode: MODE_COMB}}");
    const auto state = MainGameController::Instance();
    // The scene text asks for MODE_COMB, yet the controller must come up in MODE_NONE.
    EXPECT_EQ(state->mode, Mode::MODE_NONE);
    state->mode = Mode::MODE_FOAM;
    LoadScene("Second: {MainGameController: {}}");
    EXPECT_EQ(MainGameController::Instance(), state);
    EXPECT_EQ(state->mode, Mode::MODE_FOAM);
    // Just the duplicate component goes here; its object stays, unlike the reception's Twin, which
    // goes whole.
    EXPECT_TRUE(Get("Second")->Components().empty());
}

TEST_F(GameState, EachSalonHasItsOwnPlacerAndTheCarriedClientStaysKnownBetweenThem) {
    using Placer = RandomCharacterSelectionInSalon;
    LoadScene("{State: {MainGameController: {}}, Placer: {RandomCharacterSelectionInSalon: {}}}");
    Placer::Instance()->SetClient();
    EXPECT_EQ(Placer::Instance()->pathClients, "Clients/DogBoy");
    const auto carried = Placer::client;
    // The client's object is kept across the load but the placer is not, so in Dressing the client
    // is still known while Instance() is empty.
    Stage::KeepAcrossLoads(carried->Self());

    LoadScene("Dressing: {}");
    EXPECT_FALSE(Placer::Instance());
    EXPECT_EQ(Placer::client->Name(), "DogBoy");

    LoadScene("{Placer: {RandomCharacterSelectionInSalon: {}}, Twin: {RandomCharacterSelectionInSalon: {}}}");
    EXPECT_EQ(Placer::Instance()->Name(), "Placer");
    EXPECT_TRUE(Get("Twin")->Components().empty());
    // kPersonageCount is one past the last personage, so no template can match and SetClient must
    // leave the carried client in place.
    MainGameController::Instance()->currentClient = Personage(kPersonageCount);
    Placer::Instance()->SetClient();
    EXPECT_EQ(Placer::client, carried) << "no template, no new client";
}

TEST_F(GameState, TheReceptionsPlacerBringsTheChosenClientInAtTheDoorOrElseTheFirst) {
    LoadScene("{State: {MainGameController: {}}, Placer: {RandomCharacterSelection: {listPersons: "
              "[{template: Clients/DogBoy}, {template: Clients/CatGirl}]}}, Twin: {RandomCharacterSelection: {}}}");
    EXPECT_FALSE(FindObject("Twin")) << "a second placer goes with its object";
    const auto placer = RandomCharacterSelection::Instance();
    // An unknown name and a missing setting both fall back to DogBoy, the first entry of
    // listPersons.
    const std::pair<const char*, Personage> choices[] = {
        {"CatGirl", Personage::CatGirl}, {"Nobody", Personage::DogBoy}, {nullptr, Personage::DogBoy}};
    for (const auto& [chosen, comes] : choices) {
        if (chosen)
            SettingsStore::SetText("CurrentClient", chosen);
        else
            SettingsStore::Remove("CurrentClient");
        placer->RandChoise();
        EXPECT_EQ(placer->person->personType, comes) << (chosen ? chosen : "none");
        EXPECT_EQ(MainGameController::Instance()->currentClient, comes);
        EXPECT_EQ(placer->createdPerson->Position(), Vec3(13.5f, -3.41f, 0));
        EXPECT_TRUE(TakeError("has no point to walk to")) << "it set off, though this scene gave it nowhere to go";
        Destroy(placer->createdPerson);
    }
}

TEST_F(GameState, ADelayedChangeOfLevelWaitsInGameTimeAndThenSilencesThePlayer) {
    app::StartGame();
    while (Stage::Active()->Name() != "MainMenu" || app::IsSwitchingScenes()) Frames();
    AudioPlayer::Instance()->Play("bormot", 0, /*loop=*/true);
    QuendelHelpers::ChangeLevel(Scenes::MainMenu, 0.3f);
    Clock::SetScale(0);
    RunFor(2);
    Clock::SetScale(1);
    RunFor(0.95);
    // The two paused seconds count for nothing, and the load starts between 0.95 and 1.05 seconds
    // of game time, so the 0.3 passed above is not the whole wait.
    EXPECT_FALSE(SceneLoader::IsLoadingLevel());
    EXPECT_TRUE(AudioPlayer::Instance()->IsSoundPlaying("bormot"));
    RunFor(0.1);
    EXPECT_TRUE(SceneLoader::IsLoadingLevel());
    EXPECT_FALSE(AudioPlayer::Instance()->IsSoundPlaying("bormot"));
    EXPECT_TRUE(MainGameController::Instance()) << "the first scene has made it";
}

} // namespace
