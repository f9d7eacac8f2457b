#include "play/play_test.h"

namespace {

TEST_F(PlayTest, TheFirstRunsLanguageOutlastsAChangeOfTheDevices) {
    for (const std::string language : {"Ukrainian", "English"}) {
        const auto dumps = Play("--scene SampleLinks --language " + language, "until SampleLinks\ndump\n");
        EXPECT_EQ(ObjectIn(dumps.at(0), "Site/Label")["components"]["Text"]["text"].AsText(), "Наш сайт") << language;
    }
}

using LanguageChoicePlay = PlayTest;

/// The aunt's opening line, taken from the story button of the menu: a sample every 50 ms from the tap on.
constexpr double kSample = 0.05;
std::string ToTheAuntsLine() {
    std::string script = "tap Settings/Panel/Close\nwait 0.5\ntap Story\n";
    for (int i = 0; i < 170; ++i) script += "wait 0.05\ndump\n";
    return script;
}

/// How long the line sounded. The English recording lasts 5.17 s, the Russian one 5.40 s.
double SecondsOfTheAuntsLine(const std::vector<engine::Data>& dumps) {
    double seconds = 0;
    for (const engine::Data& dump : dumps)
        for (const engine::Data& sound : dump["sounds"].Items())
            if (sound.AsText() == "hp-3") seconds += kSample;
    return seconds;
}

TEST_F(LanguageChoicePlay, TheChosenFlagChangesTextsAndVoicesAtOnceAndLasts) {
    constexpr double kRussianLine = 5.40, kTolerance = 0.08;
    const std::string openSettings = "until MainMenu\nwait 0.5\ntap SettingsButton\nwait 0.5\n";

    auto chosen = Play("--language English --network none",
                       openSettings + "tap Language\nwait 0.6\ntap Russian\nwait 0.2\ndump\n" + ToTheAuntsLine());
    EXPECT_EQ(ObjectIn(chosen.at(0), "Languages/Caption")["components"]["Text"]["text"].AsText(), "Язык: Русский");
    EXPECT_EQ(ObjectIn(chosen.at(0), "Terms/Label")["components"]["Text"]["text"].AsText(), "Условия использования");
    EXPECT_EQ(ObjectIn(chosen.at(0), "Languages/Language")["components"]["Image"]["sprite"].AsText(), "russian");
    chosen.erase(chosen.begin());
    EXPECT_NEAR(SecondsOfTheAuntsLine(chosen), kRussianLine, kTolerance) << "the English line sounded";

    // The device still speaks English, and there is no network: the choice wins, and the voices are inside the app.
    auto restarted = Play("--language English --network none", openSettings + "dump\n" + ToTheAuntsLine());
    EXPECT_EQ(ObjectIn(restarted.at(0), "Languages/Caption")["components"]["Text"]["text"].AsText(), "Язык: Русский");
    EXPECT_TRUE(ObjectIn(restarted.at(0), "Content/Russian")["components"]["Toggle"]["isOn"].AsBool());
    restarted.erase(restarted.begin());
    EXPECT_NEAR(SecondsOfTheAuntsLine(restarted), kRussianLine, kTolerance);
}

} // namespace
