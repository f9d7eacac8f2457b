/*
 * Plays whole sessions from scripts and checks where ads show up. Play runs a script and returns
 * one dump for each "dump" command, in order, so the indices in a test follow its script. The
 * fixture sets the ad options in its constructor, before a test calls Play.
 */
#include "play/play_test.h"

namespace {

using namespace engine;

/// The game with the stand-in's ads on, as a child on a phone meets them.
class AdsPlay : public PlayTest {
protected:
    AdsPlay() { ads = "on,interval=0,loading=0.5,close=3"; }

    static bool Shows(const Data& dump, std::string_view path) { return FindIn(dump, path) != nullptr; }
};

TEST_F(AdsPlay, AnInterstitialComesBetweenTwoScenesBehindTheFadeAndTheJourneyGoesOn) {
    // The second dump is timed to fall while the ad is up and its close button is not. The further
    // 3 s match close=3, so the button is there for the tap however late the ad came.
    const auto dumps = Play("--seed 4", "until MainMenu\nwait 0.5\ntap Play\nuntil ChooseAClient\nwait 0.5\ndump\n"
                                        "tap 798 290\nwait 6.5\ndump\nwait 3\ntap AdsStandIn/Interstitial/Close\n"
                                        "until InSalonInstrumentSkins\nwait 1\ndump\n");
    ASSERT_EQ(dumps.size(), 3u);
    const Data &waiting = dumps[0], &between = dumps[1], &after = dumps[2];
    EXPECT_TRUE(Shows(waiting, "AdsStandIn/Banner")) << "the waiting room has the banner";
    EXPECT_FALSE(Shows(waiting, "AdsStandIn/Interstitial")) << "none leaving the menu or the story";

    EXPECT_EQ(between["scene"].AsText(), "ChooseAClient");
    // The old scene is still the current one while the next is loading, so the ad sits inside the
    // switch.
    EXPECT_TRUE(between["loading"].AsBool());
    EXPECT_TRUE(Shows(between, "AdsStandIn/Interstitial/Card/Panda"));
    EXPECT_FALSE(Shows(between, "AdsStandIn/Interstitial/Close")) << "its close button comes after a moment";
    EXPECT_FALSE(Shows(between, "AdsStandIn/Banner"));
    EXPECT_TRUE(Shows(between, "FadeScreen/Fill")) << "the radial fill covers the game behind it";

    EXPECT_EQ(after["scene"].AsText(), "InSalonInstrumentSkins");
    EXPECT_FALSE(Shows(after, "AdsStandIn/Interstitial"));
    EXPECT_FALSE(Shows(after, "AdsStandIn/Banner")) << "the tools' looks have no banner";
    EXPECT_TRUE(after["errors"].Items().empty());
}

TEST_F(AdsPlay, OnADesktopThereIsNoBannerAndNoInterstitial) {
    // The script has no tap on a close button, so an ad holding up the switch would also keep the
    // last scene from being reached.
    const auto dumps = Play("--platform linux --seed 4", "until MainMenu\nwait 0.5\ntap Play\nuntil ChooseAClient\n"
                                                         "wait 0.5\ndump\ntap 798 290\n"
                                                         "until InSalonInstrumentSkins\ndump\n");
    ASSERT_EQ(dumps.size(), 2u);
    for (const Data& dump : dumps) EXPECT_FALSE(Shows(dump, "AdsStandIn")) << dump["scene"].AsText();
}

} // namespace
