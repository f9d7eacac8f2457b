/*
 * Offers a coin and three notes for a price drawn by the game, and works out from the last dump
 * which notes were accepted.
 */
#include "play/play_test.h"

using SamplePlayMoneyTest = PlayTest;

TEST_F(SamplePlayMoneyTest, MoneyPaysUpToThePriceAndTheRestGoesBackToTheTray) {
    // The second dump directly follows the drop, so that the short sound of the coin is still
    // playing.
    std::string script = "until SamplePlayMoney\nwait 0.5\ndump\ndrag Tray/Coin22 to Plate\ndump\nwait 0.2\n";
    for (const char* note : {"Tray/Note102", "Tray/Note101", "Tray/Note100"})
        script += "drag " + std::string(note) + " to Plate\n";
    script += "wait 2\ndump\n";
    const auto dumps = Play("--scene SamplePlayMoney --size 1280x720 --seed 4", script);
    ASSERT_EQ(dumps.size(), 3u);
    EXPECT_THAT(SoundsIn(dumps[1]), testing::Contains("coin_sound")) << "the till rings";
    const engine::Data& pay = ObjectIn(dumps[2], "Pay")["components"]["PaySceneController"];
    const int price = pay["priseRand"].AsInt<int>(), paid = pay["currentValue"].AsInt<int>();

    int notesPaid = 0;
    for (const char* note : {"Note100", "Note101", "Note102"}) {
        // A note ends in one of two places: on the plate, where it counts as paid, or back where
        // the first dump saw it.
        if (FindIn(dumps[2], std::string("Plate/") + note)) {
            ++notesPaid;
            continue;
        }
        const engine::Data& before = ObjectIn(dumps[0], std::string("Tray/") + note)["at"];
        const engine::Data& after = ObjectIn(dumps[2], std::string("Tray/") + note)["at"];
        EXPECT_NEAR(after.Items()[0].AsFloat(), before.Items()[0].AsFloat(), 1) << note << " slides back";
        EXPECT_NEAR(after.Items()[1].AsFloat(), before.Items()[1].AsFloat(), 1) << note << " slides back";
    }
    ASSERT_TRUE(FindIn(dumps[2], "Plate/Coin22"));
    // The coin is worth 2 and each note 10, so two accepted notes make 22.
    EXPECT_EQ(paid, 2 + 10 * notesPaid);
    EXPECT_LE(paid, price);
    // With 22 paid, a price of 25 passes, as another note would make 32; a price of 32 fails, as
    // that note still fitted.
    EXPECT_GT(paid + 10, price) << "a note was refused only when it would pay too much";
    EXPECT_EQ(ObjectIn(dumps[2], "Canvas/Payed")["components"]["Text"]["text"].AsText(), std::to_string(paid));
}
