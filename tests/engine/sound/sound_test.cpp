/*
 * Plays generated tones through sources and measures what comes out, by loudness, pitch or
 * distance from the ideal wave. Listening runs frames and returns their samples, so results can be
 * expected almost to the sample. Sounds advance with the frames even where no output is open, so a
 * source can end, or be joined late, without having been heard. The last test records through a
 * driver that runs by the wall clock instead.
 */
#include <thread>

#include <gmock/gmock.h>

#include "engine/core/clock.h"
#include "engine/core/files.h"
#include "engine/runtime/runtime.h"
#include "engine/sound/sound_listener.h"
#include "engine/sound/sound_output.h"
#include "engine/sound/sound_source.h"
#include "support/engine_test.h"
#include "support/test_sound.h"

namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kRate = SoundOutput::kLoopbackRate;

/// How far the samples stray from an unbroken test tone.
float Stray(std::span<const float> samples, double hertz, std::int64_t firstSample = 0) {
    // The first sample's place in the tone sets the phase, so a sound that is whole but shifted
    // counts as stray too.
    float worst = 0;
    for (const float sample : samples) {
        const double expected = kTonePeak * std::sin(2 * M_PI * hertz * double(firstSample++) / kRate);
        worst = std::max(worst, float(std::abs(sample - expected)));
    }
    return worst;
}

class SoundTest : public EngineTest {
protected:
    SoundTest() { LoadScene("Speaker: {}"); }

    static Ref<SoundSource> Play(const Ref<SoundClip>& clip, bool loop = false) {
        const Ref<SoundSource> source = Get("Speaker")->AddComponent<SoundSource>();
        source->SetClip(clip);
        source->loop = loop;
        source->Play();
        return source;
    }
    static Ref<SoundSource> PlayTone(double seconds, bool loop = false) {
        return Play(SoundClip::FromBytes("tone", MakeTone(seconds)), loop);
    }
    /// A change of volume glides for a moment.
    static float SettledLoudness() {
        // This frame is thrown away, so that the glide does not enter the measured 0.1 s.
        Listen(kFrame);
        return Loudness(Listen(0.1));
    }
};

TEST_F(SoundTest, ContentPlaysAtCreationAndEndsOnTimeHeardOrNot) {
    AddTone("Sounds/Bell", 0.5);
    for (const bool heard : {false, true}) {
        if (heard) SoundOutput::OpenLoopback();
        LoadScene(R"(
            Bell: {SoundSource: {clip: sounds/bell}}
            Quiet: {SoundSource: {clip: Sounds/Bell, playAtCreation: false}})");
        const Ref<SoundSource> source = Get<SoundSource>("Bell");
        EXPECT_EQ(source->Clip()->Length(), 0.5f);
        // 0.5 s are 30 frames: after 29 it still plays, and the next one ends it and sets its time
        // back to 0.
        Frames(29);
        EXPECT_THAT(SoundOutput::PlayingClips(), ElementsAre("Bell"));
        EXPECT_EQ(source->SamplePosition(), 29 * kRate / 60);
        Frames();
        EXPECT_FALSE(source->IsPlaying());
        EXPECT_EQ(source->Time(), 0);
        EXPECT_THAT(SoundOutput::PlayingClips(), IsEmpty());
    }
}

TEST_F(SoundTest, IsHeardWholeAndOnceInRealTime) {
    Clock::SetScale(0);
    PlayTone(2);
    // Game time stands still here, so the tone can only have followed real time.
    EXPECT_LT(Stray(Listen(2), 441), 0.08f);
    EXPECT_LT(Loudness(Listen(1)), 0.001f);
}

TEST_F(SoundTest, MonoFillsBothSidesAndStereoKeepsItsOwn) {
    const Ref<SoundSource> source = PlayTone(1);
    EXPECT_NEAR(Loudness(Listen(0.2, 1)), 1, 0.03);
    source->SetClip(SoundClip::FromBytes("left", MakeTone(1, 300, 2, 22'050)));
    EXPECT_FALSE(source->IsPlaying());
    source->Play();
    Frames();
    EXPECT_LT(Loudness(Listen(0.2, 1)), 0.01f);
    EXPECT_NEAR(Hertz(Listen(0.5, 0)), 300, 3);
}

TEST_F(SoundTest, VolumesMultiplyAndMuteKeepsTime) {
    const Ref<SoundSource> source = PlayTone(3);
    source->volume = 0.5f;
    source->mixerGroup = Asset::Create<SoundMixerGroup>();
    source->mixerGroup->volume = 0.8f;
    SoundListener::SetVolume(0.5f);
    // 0.5 of the source, 0.8 of the group and 0.5 of the listener make 0.2. The source's own
    // output below lacks the listener's part and gives 0.4.
    EXPECT_NEAR(SettledLoudness(), 0.2, 0.01);
    std::array<float, 1000> own;
    source->ReadOutput(own);
    EXPECT_NEAR(Loudness(own), 0.4, 0.02);

    source->mute = true;
    EXPECT_EQ(SettledLoudness(), 0);
    // Each settled measurement takes 7 frames, one to glide and six for 0.1 s, and the muted one
    // counts like the other.
    EXPECT_NEAR(source->Time(), 14 * kFrame, 1e-4);
    source->mute = false;
    source->volume = NAN;
    EXPECT_EQ(SettledLoudness(), 0);
    source->volume = 50;
    // The limit of 1 applies to source and group together: 50 * 0.8 is cut to 1, and the listener
    // halves it. Cutting the source alone would give 0.4.
    EXPECT_NEAR(SettledLoudness(), 0.5, 0.02);
}

TEST_F(SoundTest, EveryKindOfPauseIsSilentAndGoesOnFromTheSameSample) {
    // 437 Hz does not fill a frame with whole waves, so going on from a wrong frame would show.
    const Ref<SoundSource> source = Play(SoundClip::FromBytes("tone", MakeTone(3, 437)));
    const std::function<void(bool)> pauses[] = {
        [&](bool on) { on ? source->Pause() : source->Resume(); },
        [&](bool on) { source->pitch = on ? 0 : 1; },
        SoundListener::SetPaused,
        Runtime::SetPaused,
    };
    Listen(0.1);
    for (const auto& pause : pauses) {
        const std::int64_t position = source->SamplePosition();
        pause(true);
        EXPECT_EQ(Loudness(Listen(0.2)), 0);
        EXPECT_EQ(source->SamplePosition(), position);
        // Only the first entry, the source's own pause, makes it count as not playing.
        EXPECT_EQ(source->IsPlaying(), &pause != pauses);
        EXPECT_THAT(SoundOutput::PlayingClips(), IsEmpty());
        pause(false);
        Listen(kFrame);
        // The frame just skipped has moved the sound on by a sixtieth of a second, which the
        // expected position includes.
        EXPECT_LT(Stray(Listen(0.1), 437, position + kRate / 60), 0.05f);
    }
}

TEST_F(SoundTest, ASourceMayIgnoreTheListenersPauseButNotTheApplications) {
    PlayTone(1)->ignoreListenerPause = true;
    SoundListener::SetPaused(true);
    EXPECT_NEAR(SettledLoudness(), 1, 0.03);
    Runtime::SetPaused(true);
    EXPECT_EQ(SettledLoudness(), 0);
}

TEST_F(SoundTest, TimeInTheBackgroundDoesNotMoveASound) {
    const Ref<SoundSource> source = PlayTone(2);
    RunFor(0.5);
    Runtime::SetPaused(true);
    Runtime::SetPaused(false);
    // The first step after a pause may bring all the time spent away; the sound must not jump by
    // it.
    Runtime::Step(60);
    EXPECT_NEAR(source->Time(), 0.5, 0.05);
}

TEST_F(SoundTest, PitchChangesHeightAndDuration) {
    for (const float pitch : {2.0f, 0.5f, -2.0f, 8.0f}) {
        const Ref<SoundSource> source = PlayTone(4);
        source->pitch = pitch;
        // 4 s at pitch 2 last 2 s, and at -2 just as long. One frame before that the source must
        // still play.
        EXPECT_NEAR(Hertz(Listen(4 / std::abs(pitch) - kFrame)), 441 * std::abs(pitch), 5) << pitch;
        EXPECT_TRUE(source->IsPlaying());
        Frames();
        EXPECT_FALSE(source->IsPlaying());
    }
}

TEST_F(SoundTest, ALoopJoinsWithoutAGapAndEndsWhenToldTo) {
    const Ref<SoundSource> source = PlayTone(3000.0 / kRate, true);
    const std::vector<float> heard = Listen(2);
    EXPECT_NEAR(Loudness(heard), 1, 0.03);
    // Each sample is compared with the one a whole pass later. The first pass is left out because
    // it holds the beginning of the sound.
    for (std::size_t i = 3000; i + 3000 < heard.size(); ++i) ASSERT_NEAR(heard[i], heard[i + 3000], 1e-6) << i;
    EXPECT_EQ(source->SamplePosition(), 2 * kRate % 3000);

    source->loop = false;
    Listen(3 * kFrame);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_LT(Loudness(Listen(0.5)), 0.001f);
}

TEST_F(SoundTest, OneClipStartedSeveralTimesInAFrameIsHeardOnceAsLoudAsTheLoudest) {
    const Ref<SoundClip> clip = SoundClip::FromBytes("tone", MakeTone(5, 420)); // whole waves in a frame
    const Ref<SoundSource> loud = Play(clip), soft = Play(clip), held = Play(clip);
    soft->volume = 0.5f;
    EXPECT_NEAR(SettledLoudness(), 1, 0.03) << "not 2.5";
    EXPECT_THAT(SoundOutput::PlayingClips(), ElementsAre("tone", "tone", "tone"));

    held->Pause();
    loud->Stop();
    EXPECT_NEAR(SettledLoudness(), 0.5, 0.02) << "the voice outlasts the source that began it";
    held->Resume();
    // Held for 7 frames, it is now a sound apart. At 420 Hz a frame is 7 whole waves, so the two
    // stay in step and add up to 0.5 + 1.
    EXPECT_NEAR(SettledLoudness(), 1.5, 0.05) << "from where it was held, a whole number of frames behind";

    soft->Stop();
    held->Stop();
    Play(clip);
    Frames();
    Play(clip);
    EXPECT_NEAR(SettledLoudness(), 2, 0.06) << "a start in the next frame is a sound of its own";
}

TEST_F(SoundTest, IsHeardFromItsPosition) {
    const Ref<SoundSource> source = Play(SoundClip::FromBytes("tone", MakeTone(30, 437)));
    RunFor(1.5);
    // The source has played 1.5 s before anybody listens, so the first sample heard must be the
    // one at 1.5 s.
    EXPECT_LT(Stray(Listen(0.1), 437, kRate * 3 / 2), 0.05f) << "an output that opens late";
    for (const float time : {20.25f, 0.75f, 29.5f}) {
        source->Stop();
        source->SetTime(time);
        Frames(2);
        source->Play();
        EXPECT_LT(Stray(Listen(0.1), 437, std::llround(double(time) * kRate)), 0.05f) << time;
    }
    source->Play();
    EXPECT_EQ(source->Time(), 0);
    source->SetTime(99);
    Frames();
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(SoundTest, FallsSilentWithoutAClickHoweverItIsEnded) {
    const std::function<void(SoundSource&)> endings[] = {
        [](SoundSource& source) { source.Stop(); },
        [](SoundSource& source) { source.SetEnabled(false); },
        [](SoundSource& source) { DestroyImmediate(source.Clip()); },
        [](SoundSource& source) { DestroyImmediate(&source); },
    };
    for (const auto& end : endings) {
        const Ref<SoundSource> source = PlayTone(1, true);
        // 5 frames of 441 Hz are 36.75 waves, so the sound is ended near a peak, where a sudden
        // stop would be a jump.
        const float last = Listen(5 * kFrame).back();
        ASSERT_GT(std::abs(last), 0.4f);
        end(*source);
        // Goes on from the last level and has faded out by the end of this frame.
        EXPECT_NEAR(Listen(kFrame).front(), last, 0.05);
        EXPECT_EQ(Loudness(Listen(0.1)), 0);
        // The last ending destroys the source itself, so the reference is tested before it is
        // used.
        EXPECT_FALSE(source && source->IsPlaying());
    }
}

TEST_F(SoundTest, AClipThatCannotBeReadIsAnErrorAndEndsAtOnce) {
    const std::string whole = MakeTone(1);
    std::string wrongLength = whole;
    // Byte 11 of an Ogg page lies in its little-endian sample position, which starts at byte 6.
    // The last page now claims an end 2^40 samples further on.
    wrongLength[whole.rfind("OggS") + 11] = 1;
    const Ref<SoundClip> clips[] = {
        SoundClip::FromFile("missing", Scratch() + "/none.ogg"),
        SoundClip::FromFile("folder", Scratch()),
        SoundClip::FromBytes("empty", ""),
        SoundClip::FromBytes("garbage", std::string(500, 'x')),
        SoundClip::FromBytes("cut", whole.substr(0, whole.size() - 9)),
        SoundClip::FromBytes("wrong length", wrongLength),
        SoundClip::FromBytes("three channels", MakeTone(0.1, 441, 3)),
    };
    EXPECT_FALSE(TakeError("")) << "a clip that nobody uses is not read";
    for (const Ref<SoundClip>& clip : clips) {
        const Ref<SoundSource> source = Play(clip, true);
        // Looped and at pitch 0, a readable clip would never end, so only the failure can stop it.
        source->pitch = 0;
        EXPECT_TRUE(TakeError(clip->Name())) << clip->Name();
        EXPECT_EQ(clip->Length(), 0);
        EXPECT_EQ(Loudness(Listen(kFrame)), 0);
        EXPECT_FALSE(source->IsPlaying());
    }
}

TEST_F(SoundTest, DamageInsideIsAnErrorAndTheClipKeepsItsLength) {
    const std::string whole = MakeTone(10);
    for (const std::size_t place : {std::size_t(1000), whole.size() * 2 / 3}) {
        const Ref<SoundSource> source =
            Play(SoundClip::FromBytes("holed", std::string(whole).replace(place, 4, "hole")));
        // The damage must not shorten the clip: it plays until a frame before 10 s and ends with
        // the next.
        Listen(10 - kFrame);
        EXPECT_TRUE(source->IsPlaying());
        Frames();
        EXPECT_FALSE(source->IsPlaying());
        EXPECT_TRUE(TakeError("holed")) << place;
    }
}

TEST_F(SoundTest, WithoutACardItIsQuietAndSoundsStillEnd) {
    // Points both sound systems at nothing, so that no device can be opened.
    setenv("ALSA_CONFIG_PATH", "/dev/null", 1);
    setenv("PULSE_SERVER", "unix:/dev/null", 1);
    testing::internal::CaptureStderr();
    SoundOutput::OpenDevice();
    const Ref<SoundSource> source = PlayTone(0.5);
    RunFor(0.5);
    SoundOutput::Close();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_FALSE(source->IsPlaying());
}

/// The library's own file writer stands in for a card: it takes the mix at the pace of the wall clock.
TEST_F(SoundTest, ACardPlaysOnThroughAStallAndToTheLastSample) {
    const std::string recording = Scratch() + "/card.wav", settings = Scratch() + "/card.conf";
    WriteFile(settings, "frequency=44100\nchannels=stereo\nsample-type=float32\n[wave]\nfile=" + recording + "\n");
    // The library takes its settings from the environment, so they must be there before the device
    // is opened.
    setenv("ALSOFT_CONF", settings.c_str(), 1);
    setenv("ALSOFT_DRIVERS", "wave", 1);
    SoundOutput::OpenDevice();
    while (!SoundOutput::IsOpen()) std::this_thread::sleep_for(1ms);

    const Ref<SoundSource> source = PlayTone(1.2);
    Runtime::Step(5);
    EXPECT_TRUE(source->IsPlaying()) << "it began at the end of that long frame";
    std::this_thread::sleep_for(1s);
    // Takes hardly any real time, so the card still has about 0.2 s to play when the source has
    // ended. The second sleep lets it finish.
    Runtime::Step(1.2); // the frames run ahead of the card
    EXPECT_FALSE(source->IsPlaying());
    std::this_thread::sleep_for(1s);
    SoundOutput::Close();

    const std::string bytes = ReadFile(recording);
    // The samples follow the word "data" and a 4-byte size. Each pair of floats is 8 bytes, with
    // the left side first.
    std::vector<float> left;
    for (std::size_t at = bytes.find("data") + 8; at + 8 <= bytes.size(); at += 8)
        std::memcpy(&left.emplace_back(), &bytes[at], sizeof(float));
    const auto isLoud = [](float sample) { return std::abs(sample) > kTonePeak / 2; };
    const std::span heard(std::find_if(left.begin(), left.end(), isLoud),
                          std::find_if(left.rbegin(), left.rend(), isLoud).base());
    EXPECT_NEAR(double(heard.size()) / kRate, 1.2, 0.002);
    EXPECT_NEAR(Loudness(heard), 1, 0.03);
}

} // namespace
