#pragma once

#include <gmock/gmock.h>

#include "engine/core/clock.h"
#include "engine/core/files.h"
#include "engine/sound/sound_output.h"
#include "engine/storage/settings_store.h"
#include "framework/audio/audio_controller_base.h"
#include "framework/localization/localization_resources.h"
#include "support/game_test.h"
#include "support/test_sound.h"

/// The game's sounds, and three more to be found by name: the tones "low" (1 s) and "high" (2 s), and "broken".
class AudioTest : public GameTest {
protected:
    static constexpr float kLow = 300, kHigh = 900;

    AudioTest() {
        AddTone("Sounds/NonLanguage/low", 1, kLow);
        AddTone("Sounds/NonLanguage/high", 2, kHigh);
        WriteFile(Scratch() + "/broken.ogg", "not a sound");
        Resources::Add({"Sounds/NonLanguage/broken", "sound", Scratch() + "/broken.ogg", {}});
        MOX::Localization::InitLocalization::Init();
    }

    /// A fifth of a second of the mix, once the last change has settled.
    static std::vector<float> Heard() {
        Listen(0.05);
        return Listen(0.2);
    }

    /// What is heard for that long, a letter for each quarter of a second: l(ow), h(igh), or a dot for silence.
    static std::string Tune(double seconds) {
        std::string tune;
        for (long quarters = std::lround(seconds * 4); quarters > 0; --quarters) {
            Listen(7 * kFrame); // each step of a queue may take a frame
            const std::vector<float> samples = Listen(8 * kFrame);
            tune += Loudness(samples) < 0.01f ? '.' : Hertz(samples) < 2 * kLow ? 'l' : 'h';
        }
        return tune;
    }

    /// A callback that notes its name in `calls`.
    Action Note(std::string name) {
        return {this, [this, name] { calls += calls.empty() ? name : " " + name; }};
    }

    std::string calls;
};

#define EXPECT_LOUDNESS(expected) EXPECT_NEAR(Loudness(Heard()), expected, 0.005 + 0.03 * (expected))
#define EXPECT_HERTZ(expected) EXPECT_NEAR(Hertz(Heard()), expected, 8)
