/*
 * Tests the game's sound player and the older static calls beside it by listening to the output.
 * Tune writes one character per quarter of a second, a letter for the clip heard and a dot for
 * silence, so "low" of 1 s reads "llll" and "high" of 2 s reads "hhhhhhhh". Sounds get a source
 * component each, which the tests count to see that it is released. Music runs apart from them and
 * survives a Stop of the sounds.
 */
#include "game/common/audio_player.h"

#include "framework/localization/languages.h"
#include "game/common/game_settings.h"
#include "support/audio_test.h"

#pragma clang diagnostic ignored "-Wdeprecated-declarations"

using namespace game;
using namespace MOX;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class AudioPlayerTest : public AudioTest {
protected:
    static AudioPlayer& Player() { return *AudioPlayer::Instance(); }
    // Counts the components on the object that holds the sounds; one belongs to each sound in
    // hand.
    static std::size_t Sources() { return Get("AudioPlayer_Sounds")->Components().size(); }
};

/// Starts a loop before its scene has been announced.
struct EarlyHum : Component {
    void WhenCreated() override { AudioPlayer::Instance()->Play("high", 0, true); }
};

TEST_F(AudioPlayerTest, PlaysToTheEndAndLeavesNoSourceBehind) {
    EXPECT_FLOAT_EQ(Player().Play("low"), 1);
    // Play respects case, so "LOW" is unknown and returns 0, although Lenght below does find
    // "HIGH".
    for (const char* name : {"LOW", "nothing", "broken"}) EXPECT_EQ(Player().Play(name), 0);
    EXPECT_TRUE(TakeError("\"broken\" is damaged"));
    EXPECT_EQ(Tune(0.5), "ll");
    EXPECT_EQ(Sources(), 1u);
    EXPECT_EQ(Tune(0.75), "ll.");
    EXPECT_EQ(Sources(), 0u);
    EXPECT_FLOAT_EQ(Player().Lenght("HIGH"), 2);
}

TEST_F(AudioPlayerTest, OfTwoSoundsThatEndTogetherTheSecondIsLetGoAFrameLater) {
    for (const char* name : {"low", "low", "high"}) Player().Play(name);
    while (Sources() == 3) Frames();
    // Both "low" clips are over by now, but only one source is let go in a frame; the other
    // follows in the next.
    EXPECT_EQ(Sources(), 2u);
    Frames();
    EXPECT_EQ(Sources(), 1u);
    EXPECT_TRUE(Player().IsSoundPlaying("high"));
}

TEST_F(AudioPlayerTest, FollowsTheEffectsVolumeWithoutItsMultiplierAndTheirMute) {
    GameSettings::SetSoundsVol(0.5f);
    Player().Play("low", 0, true);
    // The multiplier of 0.8 that the effects group applies elsewhere would make this 0.4.
    EXPECT_LOUDNESS(0.5);
    AudioController::MuteStreams(StreamGroup::FX, true);
    Player().Play("high");
    EXPECT_LOUDNESS(0);
    EXPECT_TRUE(Player().Stop("high"));
    AudioController::MuteStreams(StreamGroup::FX, false);
    AudioController::SetVolume(0.5f);
    // The setting of 0.5 times the general volume of 0.5. Giving this one sound a volume of 1 then
    // leaves just the general 0.5.
    EXPECT_LOUDNESS(0.25);
    EXPECT_TRUE(Player().SetVolume("low", 1).IsActive());
    EXPECT_LOUDNESS(0.5);
}

TEST_F(AudioPlayerTest, StopsTheFirstOfANameOrAll) {
    for (const char* name : {"low", "high", "low", "high"}) Player().Play(name, 0, true);
    EXPECT_TRUE(Player().Stop(AudioController::GetSound("low")));
    EXPECT_FALSE(Player().Stop("nothing"));
    // Only the first "low" of the four is gone, and the order of the rest is unchanged.
    EXPECT_THAT(SoundOutput::PlayingClips(), ElementsAre("high", "low", "high"));
    Player().Stop();
    EXPECT_LOUDNESS(0);
    // Stopping by hand frees the sources at once, unlike sounds that run out.
    EXPECT_EQ(Sources(), 0u);
}

TEST_F(AudioPlayerTest, APausedSoundWaitsEvenAtItsVeryStart) {
    Player().Play("low");
    // Pausing in the frame of the start must not lose anything: six silent quarters follow, then
    // the whole clip of four.
    Player().Pause();
    EXPECT_EQ(Tune(1.5), "......");
    EXPECT_TRUE(Player().IsSoundPaused("low") && !Player().IsSoundPlaying("low"));
    Player().PlayOrUnPause("low");
    EXPECT_FALSE(Player().IsSoundPaused("low"));
    EXPECT_EQ(Tune(1.25), "llll.");
}

TEST_F(AudioPlayerTest, TheLanguagesVersionGoesFirst) {
    AddTone("Sounds/MultiLanguage/English/low", 0.5);
    EXPECT_FLOAT_EQ(Player().Play("low"), 0.5);
    Languages::SetLanguage(Language::Russian);
    // Only an English version was added, so Russian falls back to the common clip of 1 s.
    EXPECT_FLOAT_EQ(Player().Play("low"), 1);
}

TEST_F(AudioPlayerTest, SoundsEndWithTheirSceneAndThoseOfTheNextAreKeptInHand) {
    Types::Register<EarlyHum>();
    const Ref<AudioPlayer> player = AudioPlayer::Instance();
    player->Play("low", 0, true);
    // EarlyHum plays while the scene is still being built. Its loop has to survive the clean-up
    // that ends "low", and the whole Rival object goes because a player already exists.
    LoadScene("Dryer: {EarlyHum: {}}\nRival: {AudioPlayer: {}}");
    EXPECT_EQ(AudioPlayer::Instance(), player);
    EXPECT_FALSE(FindObject("Rival"));
    EXPECT_FALSE(player->IsSoundPlaying("low"));
    EXPECT_THAT(SoundOutput::PlayingClips(), ElementsAre("high"));
    EXPECT_TRUE(player->Stop("high"));
}

TEST_F(AudioPlayerTest, MusicCrossFadesPausesAndTellsItsLevel) {
    Player().SetMusicVolume(0.5f);
    Player().PlayMusic("low");
    EXPECT_LOUDNESS(0.5);
    // The level is the root mean square of a sine: its peak, scaled by the volume, over the square
    // root of 2.
    EXPECT_NEAR(Player().GetCurrentMusicLinear(), 0.5 * kTonePeak / std::sqrt(2), 0.01);

    Player().PlayMusic("high", 1);
    // Stops sounds only; both tunes of the cross-fade are still heard halfway through it.
    Player().Stop();
    RunFor(0.5);
    EXPECT_THAT(SoundOutput::PlayingClips(), ElementsAre("low", "high"));
    RunFor(0.6);
    EXPECT_HERTZ(kHigh);
    EXPECT_EQ(Player().GetComponent<SoundSource>()->Clip()->Name(), "high");

    Player().PauseMusic(0.2f);
    RunFor(0.3);
    EXPECT_FALSE(Player().IsMusicPlaying());
    Player().PlayOrUnPauseMusic("high");
    // The fade of 1 s towards the pause is called off straight away. After 1.5 s the music must be
    // back at its full 0.5 and not paused by the old fade.
    Player().PauseMusic(1);
    Player().UnPauseMusic();
    RunFor(1.5);
    EXPECT_LOUDNESS(0.5);
    Player().StopMusic();
    Frames();
    EXPECT_THAT(SoundOutput::PlayingClips(), IsEmpty());
}

using SoundFacadeTest = AudioTest;

TEST_F(SoundFacadeTest, AnIntervalComesBeforeEveryClip) {
    AudioController::PlaySound(Audio::Names{"low", "high"}, StreamGroup::VOICE, 0.5f);
    // The interval of 0.5 s comes first, as two dots, then the first half of "low".
    EXPECT_EQ(Tune(1), "..ll");
    EXPECT_FALSE(AudioController::IsSoundPlaying("high", StreamGroup::VOICE));
    // With true as the second argument a clip that is still waiting its turn counts as well.
    EXPECT_TRUE(AudioController::IsSoundPlaying("high", true));
    // Thirteen quarters: the rest of "low", two of interval, eight of "high" and one of silence.
    EXPECT_EQ(Tune(3.25), "ll..hhhhhhhh.");
    AudioController::PlaySound(Audio::Names{"low"}, StreamGroup::FX, 0.75f);
    EXPECT_EQ(Tune(2), "...llll.");
}

TEST_F(SoundFacadeTest, PlaysInTheGroupOrOnTheCallersSource) {
    AudioController::PlaySound("low", StreamGroup::FX, -1);
    EXPECT_LOUDNESS(0.8);
    // Silences the group, so that the next loudness is that of the caller's source alone.
    AudioController::Release(StreamGroup::FX);

    const Ref<SoundSource> own = SceneObject::Create("Radio")->AddComponent<SoundSource>();
    // The clip lasts 1 s, and the 2 passed here halves the returned time.
    EXPECT_FLOAT_EQ(AudioController::PlaySound("low", own, StreamGroup::MUSIC, 1, false, 2, Note("done")), 0.5f);
    EXPECT_LOUDNESS(0.3);
    EXPECT_TRUE(own->IsPlaying());
    RunFor(0.3);
    EXPECT_EQ(calls, "done");
}

TEST_F(SoundFacadeTest, TheOlderSettingsKnowOneSwitchAndReportTheEffectiveVolume) {
    AudioController::EnableMusic(false);
    // Switching music off through AudioController mutes its group without touching this older
    // switch, whereas the older call below mutes all three groups.
    EXPECT_TRUE(GameSettings::IsMusicEnabled());
    EXPECT_TRUE(Audio::Common::IsGroupSettingsMuted(StreamGroup::MUSIC));
    GameSettings::EnableMusic(false);
    EXPECT_FALSE(GameSettings::IsSoundsEnabled() || AudioController::IsEnabledSounds());
    for (const char* key : {"moxgroupmutedFX", "moxgroupmutedVOICE", "moxgroupmutedMUSIC"})
        EXPECT_EQ(SettingsStore::GetInt(key), 1) << key;

    float reported = 0;
    GameSettings::OnSoundsVolumeChanged() += [&](float volume) { reported = volume; };
    GameSettings::SetSoundsVol(0.4f);
    // Listeners get the volume after the group's multiplier, 0.4 * 0.8 = 0.32, while the store
    // keeps the plain 0.4.
    EXPECT_FLOAT_EQ(reported, 0.32f);
    EXPECT_EQ(SettingsStore::GetFloat("moxgroupvolumeFX"), 0.4f);
}

} // namespace
