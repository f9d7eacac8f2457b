#include <filesystem>

#include "play/play_test.h"

namespace {

using namespace engine;
using testing::ElementsAre;

class StreetsPlay : public PlayTest {
protected:
    static std::vector<std::string> SoundsIn(const Data& dump) {
        std::vector<std::string> sounds;
        for (const Data& sound : dump["sounds"].Items()) sounds.push_back(sound.AsText());
        return sounds;
    }

    /// How many clients are shown, walking or seated.
    static int PersonsIn(const Data& dump) {
        int persons = 0;
        for (const Data& object : dump["objects"].Items())
            persons += object["components"].Find("PersonComponentController") != nullptr;
        return persons;
    }
};

// A styled client paid at the cash desk, walked past the waiting clients, and is seen out in one street or the other;
// then the waiting room fills again. These two seeds draw one street each.
TEST_F(StreetsPlay, AFinishedClientIsSeenOutInEitherStreetAndTheWaitingRoomFillsAgain) {
    std::set<std::string> streets;
    for (const char* seed : {"5", "6"}) {
        SCOPED_TRACE(seed);
        std::filesystem::remove_all(scratch.path + "/data");
        const auto dumps = Play(std::string("--scene InSalon --seed ") + seed,
                                "until InSalon\nwait 1.1\ndrag HangingCape to 640 500\nwait 1.1\ntap Next\n"
                                "until DesignerScene\nwait 1\ntap CashDesk\nuntil ChooseAClient\nwait 12\ndump\n"
                                "until ChooseAClient\nwait 2\ndump\n");
        ASSERT_EQ(dumps.size(), 2u);
        const Data& street = dumps[0];
        streets.insert(street["scene"].AsText());
        EXPECT_EQ(street["store"]["ClientStatus"].AsText(), "InSalon");
        EXPECT_EQ(PersonsIn(street), street["scene"].AsText() == "OutInStreet" ? 1 : 5)
            << "the client, and in the square the admirers";
        const Data& waiting = dumps[1];
        EXPECT_EQ(waiting["scene"].AsText(), "ChooseAClient");
        EXPECT_EQ(PersonsIn(waiting), 5) << "seated anew, and nobody carried along";
        for (const char* street_sound : {"audience", "tolpa vozle dvery", "Loop 7 song"})
            EXPECT_THAT(SoundsIn(waiting), testing::Not(testing::Contains(street_sound)));
    }
    EXPECT_THAT(streets, ElementsAre("OutInStreet", "OutInStreet2"));
}

// Back leads to the menu, and the skip button to the waiting room, at any moment of either street.
TEST_F(StreetsPlay, BackAndSkipAtAnyMomentLeaveNothingBehind) {
    for (const char* scene : {"OutInStreet", "OutInStreet2"})
        for (const char* moment : {"0.3", "4.5", "6.5"})
            for (const auto& [wayOut, target] :
                 {std::pair{"back", "MainMenu"}, {"tap Canvas/Controls/Skip", "ChooseAClient"}}) {
                SCOPED_TRACE(std::string(scene) + " " + moment + " " + wayOut);
                std::filesystem::remove_all(scratch.path + "/data");
                const auto dumps =
                    Play(std::string("--scene ") + scene, std::string("until ") + scene + "\nwait " + moment + "\n" +
                                                              wayOut + "\nuntil " + target + "\nwait 8\ndump\n");
                ASSERT_EQ(dumps.size(), 1u);
                EXPECT_EQ(dumps[0]["scene"].AsText(), target) << "and nothing switched afterwards";
                for (const char* street_sound : {"audience", "tolpa vozle dvery", "Loop 7 song"})
                    EXPECT_THAT(SoundsIn(dumps[0]), testing::Not(testing::Contains(street_sound)));
            }
}

} // namespace
