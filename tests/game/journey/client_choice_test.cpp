/*
 * Plays the waiting room both for new clients, one of whom is tapped and walks to the desk, and
 * for a styled client who passes through, pays and leaves. Which of the two happens depends on the
 * stored ClientStatus and on the game controller's finishedClient, so tests set these before Room
 * loads the scene. From then on time moves by Frames and RunFor. The outcome is read from the
 * scene objects, the playing sounds, the settings and the name of the scene asked for next.
 */
#include <set>

#include <gmock/gmock.h>

#include "engine/core/clock.h"
#include "engine/scene/stage.h"
#include "engine/sound/sound_output.h"
#include "engine/storage/settings_store.h"
#include "framework/hints/finger.h"
#include "game/common/audio_player.h"
#include "game/common/coins_controller.h"
#include "game/common/main_game_controller.h"
#include "game/journey/client_choice.h"
#include "support/game_test.h"

namespace {

using namespace game;
using testing::Contains;

/// The real game, from the main menu; the waiting room is loaded on demand.
class ClientChoice : public EngineTest {
protected:
    ClientChoice() {
        app::SetUpGame({.dataFolder = Scratch(), .scene = "MainMenu", .seed = 3}, device::Occasion::Rehearsal);
        app::StartGame();
        FinishSwitch();
    }

    static void FinishSwitch() {
        do Frames();
        while (app::IsSwitchingScenes());
    }
    // Each call loads the room anew and runs one frame so that it can set itself up. The reference
    // belongs to that load and must not be used after the next one.
    static ChooseClientsController& Room() {
        Stage::Load("ChooseAClient");
        Frames();
        return *ChooseClientsController::GetController();
    }
    static std::vector<Ref<ChooseClientButton>> Buttons() { return FindAll<ChooseClientButton>(); }
    static std::string ClipOf(const Ref<PersonComponentController>& client) {
        return client->GetSkeleton()->Current()->ClipName();
    }
    static std::size_t Fingers() { return FindAll<MOX_Tutorials::Finger>().size(); }
    static std::string Target() { return SceneLoader::GetTargetSceneName(); }

    /// A client who has just been styled, carried out of the salon.
    static Ref<PersonComponentController> Styled() {
        // A copy is styled, so the loaded resource stays as it was. The copy has to be kept across
        // loads before Room is called, because that call replaces the scene it was made in.
        const auto original = Resources::Load<SceneObject>("Clients/HrinoGirl");
        const auto styled = Instantiate(original)->GetComponent<PersonComponentController>();
        Stage::KeepAcrossLoads(styled->Self());
        MainGameController::Instance()->finishedClient = styled;
        return styled;
    }
};

TEST_F(ClientChoice, EverySeatGetsAClientWithAToolOfItsOwnAndTheFirstIsPointedAtAfterTwoSeconds) {
    ChooseClientsController& room = Room();
    const auto buttons = Buttons();
    ASSERT_EQ(buttons.size(), 5u);
    // A set drops duplicates, so five entries for five buttons mean five different pictures. One
    // missing picture would count as an entry too, which is why null is ruled out separately.
    std::set<const Sprite*> pictures;
    for (const auto& button : buttons) pictures.insert(button->_instrumentSprite->sprite.Get());
    EXPECT_EQ(pictures.size(), 5u) << "no tool is wished for twice";
    EXPECT_FALSE(pictures.count(nullptr));
    EXPECT_EQ(room.clients.size(), 5u) << "the other five stay away";

    for (int seat = 1; seat <= 5; ++seat) {
        const auto place = Get("Seats/" + std::to_string(seat))->Position();
        // The test does not assume who sits where, so it finds the sitter by place. The sitting
        // clip and the drawing order must then follow the seat: 1 for seats 2 to 4, 0 for the two
        // at the ends.
        const auto sitter = std::ranges::find_if(
            buttons, [&](const auto& button) { return button->_client->Self()->Position() == place; });
        ASSERT_NE(sitter, buttons.end()) << "seat " << seat;
        EXPECT_EQ(ClipOf((*sitter)->_client), "Sit_" + std::to_string(seat));
        EXPECT_EQ((*sitter)->_client->GetSortingGroup()->order, seat >= 2 && seat <= 4 ? 1 : 0);
    }
    // The finger is due at 2 s, so the looks fall at 1.9 s and 2.2 s.
    RunFor(1.9);
    EXPECT_EQ(Fingers(), 0u);
    RunFor(0.3);
    ASSERT_EQ(Fingers(), 1u);
    EXPECT_NEAR_POINT(FindAll<MOX_Tutorials::Finger>()[0]->Self()->Position(),
                      Vec2(room._firstPerson->Position()) + Vec2(0, 2), 1.0);
}

TEST_F(ClientChoice, AFinishedGameShowsNoFingerAndAnEarlyTapMeansNoneEver) {
    SettingsStore::SetInt("GameFinished", 1);
    Room();
    RunFor(3);
    EXPECT_EQ(Fingers(), 0u);

    // The setting is put back so that in this half only the tap can keep the finger away. The tap
    // comes at 1 s and the look at 3 s, well after the finger would have shown.
    SettingsStore::SetInt("GameFinished", 0);
    Room();
    RunFor(1);
    Buttons()[0]->ChooseClient();
    RunFor(2);
    EXPECT_EQ(Fingers(), 0u);
}

TEST_F(ClientChoice, ATappedClientWalksToTheDeskAndTheGameGoesOnToTheToolLooks) {
    ChooseClientsController& room = Room();
    const auto chosen = Buttons()[2], other = Buttons()[3];
    // A tap while time stands still must leave no trace. It must not use up the choice either, as
    // the same button is tapped again below.
    Clock::SetScale(0);
    chosen->ChooseClient();
    EXPECT_FALSE(SettingsStore::Has("CurrentClient")) << "paused";
    Clock::SetScale(1);

    chosen->ChooseClient();
    // The second tap follows in the same frame and must be ignored: the stored name and the
    // current client are still those of the first.
    other->ChooseClient();
    const auto client = chosen->_client;
    EXPECT_EQ(SettingsStore::GetText("CurrentClient"), client->Name());
    EXPECT_EQ(MainGameController::Instance()->currentClient, client->GetAController()->personType);
    EXPECT_TRUE(std::ranges::none_of(Buttons(), [](const auto& button) { return button->Self()->IsActive(); }));
    EXPECT_FALSE(room._pauseGObj->IsActive() || room._coinsGObj->IsActive());
    EXPECT_EQ(client->GetSortingGroup()->order, 5);
    EXPECT_EQ(ClipOf(client), "JumpToGround");
    // The pattern accepts hp-7 to hp-11, so the test does not depend on which of the five lines is
    // played.
    EXPECT_THAT(SoundOutput::PlayingClips(), Contains(testing::MatchesRegex("hp-([7-9]|1[01])")));

    // The looks fall 2.55, 3.6 and 5.1 s after the tap: at the desk with the camera drawn in, then
    // with "bormot" playing, then with the switch under way and that sound stopped.
    RunFor(2.55);
    EXPECT_NEAR_POINT(client->Self()->Position(), Get("AtTheDesk")->Position(), 0.01);
    EXPECT_EQ(room._camera->size, 4);
    EXPECT_THAT(ClipOf(client), testing::MatchesRegex("Idle[123]"));
    RunFor(1.05);
    EXPECT_THAT(SoundOutput::PlayingClips(), Contains("bormot"));
    RunFor(1.5);
    EXPECT_TRUE(SceneLoader::IsLoadingLevel());
    EXPECT_EQ(Target(), "InSalonInstrumentSkins");
    EXPECT_FALSE(AudioPlayer::Instance()->IsSoundPlaying("bormot"));
}

TEST_F(ClientChoice, TheStyledClientWalksPastEarnsThreeCoinsAndLeavesForAStreet) {
    // The status alone is not enough for the walk past; a finished client must be there as well.
    // Both are in place before the room loads.
    SettingsStore::SetText("ClientStatus", "OutSalon");
    const auto styled = Styled();
    ChooseClientsController& room = Room();
    EXPECT_TRUE(Buttons().empty() || std::ranges::none_of(Buttons(), [](auto& b) { return b->Self()->IsActive(); }));
    EXPECT_FALSE(room._pauseGObj->IsActive());
    EXPECT_FALSE(room._coinsCollider->IsEnabled());
    EXPECT_EQ(styled->Self()->LocalScale(), Vec3(0.9f, 0.9f, 1));
    // The walk takes half a second for each unit, so a distance of 6 would take 3 s. The reward is
    // looked for 0.1 s before and 0.1 s after the arrival.
    const double walk = 0.5 * glm::distance(Vec2(room.startPos->Position()), Vec2(room.endPos->Position()));
    RunFor(walk - 0.1);
    EXPECT_FALSE(room._reward->IsActive());
    RunFor(0.2);
    EXPECT_TRUE(room._reward->IsActive());
    EXPECT_EQ(ClipOf(styled), "Idle3");
    RunFor(1.5);
    EXPECT_EQ(CoinsController::GetCoinsCount(), 3);
    RunFor(1.1);
    EXPECT_THAT(Target(), testing::AnyOf("OutInStreet", "OutInStreet2"));
    EXPECT_EQ(MainGameController::Instance()->lastIndexOutScene, 0);
}

// The salon can be left for the waiting room before any client has been styled.
TEST_F(ClientChoice, WithoutAStyledClientTheRoomFillsAsOnArrival) {
    // The status promises a styled client but finishedClient is empty. The room then has to
    // correct the stored status and seat new clients, one of whom can be chosen in the usual way.
    SettingsStore::SetText("ClientStatus", "OutSalon");
    Room();
    EXPECT_EQ(SettingsStore::GetText("ClientStatus"), "InSalon");
    EXPECT_EQ(Buttons().size(), 5u);
    Buttons()[0]->ChooseClient();
    RunFor(5.1);
    EXPECT_EQ(Target(), "InSalonInstrumentSkins");
}

TEST_F(ClientChoice, SeatsBeyondTheClientsStayEmptyAndOnlyTheMiddleSeatsComeForward) {
    // Three clients meet four seats and two pictures, so one seat stays empty and one button gets
    // no picture. The seat names are out of order on purpose, because the name and not the place
    // in the list decides who comes forward: "3" gives 1, while "1", third in the list, gives 0.
    // "12" also gives 0, although it contains a 2.
    std::string yaml = R"(
Camera: {tag: MainCamera, position: [0, 0, -10], Camera: {}}
Room: {ChooseClientsController: {clients: [A, B, C], spawnPositions: ["12", "3", "1", "5"],
       _instrumentsSriteList: [waiting/furniture/comb, waiting/furniture/towel]}}
"12": {position: [-3, 0]}
"3": {position: [-1, 0]}
"1": {position: [1, 0]}
"5": {position: [3, 0]}
)";
    for (const char* name : {"A", "B", "C"})
        yaml +=
            std::string(name) + R"(: {active: false, SortingGroup: {}, Skeleton: {rig: Rigs/Character, skin: DogBoy},
    DogBoy: {}, PersonComponentController: {}, children: {TapArea: {active: false, BoxCollider: {},
    ChooseClientButton: {_instrumentSprite: Tool}, children: {Tool: {SpriteRenderer: {}}}}}}
)";
    AddDocument("scene", "SmallRoom", yaml);
    SettingsStore::SetInt("GameFinished", 1);
    Stage::Load("SmallRoom");
    Frames();
    // Keyed by x, two clients on the same seat would merge into one entry and the comparison would
    // fail. The seat at x = 3 must not appear.
    std::map<float, int> orders;
    for (const auto& button : Buttons())
        orders[button->_client->Self()->Position().x] = button->_client->GetSortingGroup()->order;
    EXPECT_EQ(orders, (std::map<float, int>{{-3, 0}, {-1, 1}, {1, 0}}));
    const auto pictureless =
        std::ranges::count_if(Buttons(), [](const auto& b) { return !b->_instrumentSprite->sprite; });
    EXPECT_EQ(pictureless, 1) << "the pictures ran out, and the third keeps what it had";
}

TEST_F(ClientChoice, TheLastControllerMadeIsTheOneThatCounts) {
    // No frame is run after the second controller is added, so it must take over as soon as it is
    // made, while the first still exists.
    ChooseClientsController& room = Room();
    const Ref<SceneObject> second = SceneObject::Create("Second");
    const auto later = second->AddComponent<ChooseClientsController>();
    EXPECT_EQ(ChooseClientsController::GetController(), later);
    EXPECT_NE(&*later, &room);
}

} // namespace
