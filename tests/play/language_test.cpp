#include "play/play_test.h"

namespace {

TEST_F(PlayTest, TheFirstRunsLanguageOutlastsAChangeOfTheDevices) {
    for (const std::string language : {"Ukrainian", "English"}) {
        const auto dumps = Play("--scene SampleLinks --language " + language, "until SampleLinks\ndump\n");
        EXPECT_EQ(ObjectIn(dumps.at(0), "Site/Label")["components"]["Text"]["text"].AsText(), "Наш сайт") << language;
    }
}

} // namespace
