/*
 * Checks how the audio groups shape what is heard: volumes, mutes, fades, stopping by name, reuse
 * of streams, time scale and scene switches. Sounds are started through the static controller, and
 * the outcome is read from the loudness and pitch of the output, the list of playing clips, the
 * settings store, or the notes in `calls`. The numbers rest on base volumes of 0.3 for music and
 * 0.8 for effects, and on clips of 1 s ("low") and 2 s ("high").
 */
#include "framework/core/ads_interop.h"
#include "framework/core/debug.h"
#include "framework/scenes/scene_loader_base.h"
#include "framework/ui/canvas_constructor.h"
#include "support/audio_test.h"

using namespace MOX;
using namespace MOX::Audio;
using SceneManagement::SceneLoaderBase;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using Sounds = AudioControllerBase;

class AudioGroupTest : public AudioTest {
protected:
    static AudioStreamContainer& Effects() { return Sounds::GetGroup(AudioGroupSettings::FX); }
    static AudioStreamContainer& Music() { return Sounds::GetGroup(AudioGroupSettings::MUSIC); }
    static PlayingSound Loop(const char* name) { return Sounds::Play(Names{name}).Loop(true).Start(); }

    /// Begins a real switch, and runs until it has covered the screen.
    void CoverScreen() {
        AddDocument("scene", "Next", "Thing: {}");
        SceneLoaderBase::OnScreenObscured() += Note("covered");
        SceneLoaderBase::SwitchToScene("Next");
        // Gives up after 100 frames. `calls` has to be empty on entry, or the loop ends before its
        // first frame.
        for (int frame = 0; frame < 100 && calls.empty(); ++frame) Frames();
        // Emptied here so that a test can compare `calls` with its own notes alone.
        ASSERT_EQ(std::exchange(calls, ""), "covered");
    }
};

TEST_F(AudioGroupTest, WhatIsHeardIsTheProductOfMasterGroupMultiplierAndOwnVolume) {
    const PlayingSound music = Sounds::PlayMusic("low");
    EXPECT_LOUDNESS(0.3);
    Sounds::SetMusicVolume(2);
    Sounds::SetSoundsVolume(0);
    EXPECT_LOUDNESS(0.6);
    music.Volume(0.5f);
    EXPECT_LOUDNESS(0.3);
    Sounds::SetVolume(0.5f);
    EXPECT_LOUDNESS(0.15);
    Sounds::Mute(true);
    EXPECT_LOUDNESS(0);
    EXPECT_FALSE(Sounds::IsEnabledSounds());
    Sounds::Mute(false);
    // Unmuting puts the master at 1, not back at 0.5: 1 * 0.3 * 2 * 0.5 = 0.3.
    EXPECT_LOUDNESS(0.3);
    EXPECT_FALSE(SettingsStore::Has("MOXMainVolume") || SettingsStore::Has("moxgroupvolumeMUSIC"));
}

TEST_F(AudioGroupTest, StartsFromTheStoredSettingsAndStoresOnlyWhenAsked) {
    SettingsStore::SetFloat("MOXMainVolume", 0.005f);
    SettingsStore::SetFloat("moxgroupvolumeFX", 0.5f);
    SettingsStore::SetInt("moxgroupmutedMUSIC", 1);
    // A stored 2 does not count as muted, while the 1 above does.
    SettingsStore::SetInt("moxgroupmutedFX", 2);
    EXPECT_FLOAT_EQ(Sounds::GetVolume(), 0.005f);
    Sounds::SetVolume(0.5f);
    // Still true, because the 0.5 was set without storing and the stored 0.005 is next to silence.
    EXPECT_TRUE(AdsInterop::muteSounds());
    Sounds::PlayMusic("high");
    Loop("low");
    EXPECT_LOUDNESS(0.5 * 0.5 * 0.8);

    Sounds::SetVolume(0.25f, true);
    EXPECT_FALSE(AdsInterop::muteSounds());
    Music().Mute(false, true);
    Music().SetVolume(0.75f, true);
    Frames(2);
    // Opened anew, so the values have to come from the disk.
    SettingsStore::Open(Scratch() + "/settings.json");
    EXPECT_EQ(SettingsStore::GetFloat("MOXMainVolume"), 0.25f);
    EXPECT_EQ(SettingsStore::GetFloat("moxgroupvolumeMUSIC"), 0.75f);
    EXPECT_EQ(SettingsStore::GetInt("moxgroupmutedMUSIC", -1), 0);
}

TEST_F(AudioGroupTest, TheGroupsMuteAndASoundsOwnAreIndependent) {
    Effects().OnGroupMuted() += [this](bool muted) { calls += muted ? "-" : "+"; };
    Effects().Mute(true);
    // Unmuting the sound itself does not lift the group's mute, and raises no group event.
    const PlayingSound sound = Loop("low").Mute(false);
    EXPECT_LOUDNESS(0);
    sound.Mute(true);
    Effects().Mute(false);
    EXPECT_LOUDNESS(0);
    sound.Mute(false);
    EXPECT_LOUDNESS(0.8);
    EXPECT_EQ(calls, "-+");
}

TEST_F(AudioGroupTest, AFadeTakesItsStepsInRealTime) {
    Music().Volume(0.5f);
    Sounds::PlayMusic("low");
    std::vector<float> reported;
    Music().OnGroupVolumeChanged() += [&](float volume) { reported.push_back(volume); };
    Clock::SetScale(0);
    // A float as second argument is the length of a fade, while a bool asks for storing.
    Music().SetVolume(0, 1000.0f);
    Music().Volume(0.5f);
    reported.clear();

    Music().SetVolume(2, 1.0f); // in place of the slow one
    // The fade climbs from 0.5 in steps of 0.1, the first at once and the others 0.2 s apart, so
    // 0.9 is reached at 0.6 s. The target 2 ends at 1.
    EXPECT_NEAR(Music().Volume(), 0.6f, 1e-3);
    RunFor(0.7);
    EXPECT_NEAR(Music().Volume(), 0.9f, 1e-3);
    RunFor(1);
    // Listeners get the multiplier times the base of 0.3, from 0.6 * 0.3 = 0.18 up to 1 * 0.3.
    EXPECT_THAT(reported, testing::Pointwise(testing::FloatNear(1e-3f), {0.18f, 0.21f, 0.24f, 0.27f, 0.3f}));
    EXPECT_LOUDNESS(0.3);
}

TEST_F(AudioGroupTest, StopsByNameInAnyCaseAndCountsAnOutsidePlayer) {
    MOXDebugExtensions::SetEnabled(MOXDebug::Audio, true);
    Loop("low");
    Sounds::Play(Names{"high", "low"}).LikeVoice().Start();
    const PlayingSound other = Loop("high");
    EXPECT_EQ(Sounds::StopSound(""), 0);
    EXPECT_FALSE(Logged("StopSound"));
    // Counts the looping effect and also the voice queue, which matches by a clip that is still to
    // come.
    EXPECT_EQ(Sounds::StopSound("LOW"), 2);
    EXPECT_TRUE(Logged("StopSound LOW with fade 0"));
    EXPECT_TRUE(other.IsPlaying());

    Music().OnSoundPlayingRequest() += [](std::string_view name, int& count) { count += name == "radio"; };
    Music().OnStopSound() += [](std::string_view, int& count) {
        count += 5;
        throw std::runtime_error("jammed");
    };
    EXPECT_TRUE(Sounds::IsSoundPlaying("radio"));
    EXPECT_FALSE(Music().IsSoundPlayingAny());
    // One stream of the controller's own and 5 from the handler, whose count was raised by
    // reference before it threw.
    EXPECT_EQ(Sounds::StopSound("high"), 6);
    EXPECT_TRUE(TakeError("Audio group MUSIC"));
}

TEST_F(AudioGroupTest, FadingOutAGroupSparesTheNextSoundOnAnIdleStream) {
    // Leaves an idle stream behind. The group's fade must not touch it, or the next sound would
    // fade too.
    Loop("low").Stop();
    Effects().StopSounds(1);
    Loop("low");
    RunFor(1.5);
    EXPECT_LOUDNESS(0.8);
}

TEST_F(AudioGroupTest, NewMusicReplacesTheOldUnlessItsEndIsAwaited) {
    Sounds::PlayMusic("low").OnStop(Note("replaced"));
    // Not looping and with its end awaited, this one does not give way to the next music.
    Sounds::PlayMusic("high", 1, false).OnComplete(Note("ended"));
    EXPECT_HERTZ(kHigh);
    Sounds::PlayMusic("low");
    EXPECT_TRUE(TakeError("[MUSIC] Sound high cannot be stopped due to SOLO playback"));
    EXPECT_THAT(SoundOutput::PlayingClips(), ElementsAre("high", "low"));
    RunFor(2);
    EXPECT_EQ(calls, "replaced ended");
}

TEST_F(AudioGroupTest, ThePoolGrowsAndIsUsedAgain) {
    PlayOn(device::Platform::Editor);
    for (int count = 0; count < 17; ++count) Loop("low");
    EXPECT_TRUE(TakeError("Too many [16] sound streams are created for FX group."));
    EXPECT_TRUE(Logged("\n15. low\n"));
    int stopped = 0;
    for (const PlayingSound sound : Effects().GetAllPlaying()) stopped += !sound.Stop().IsPlaying();
    EXPECT_EQ(stopped, 17);
    Loop("high");
    // Still 17 sources, so the new sound took a freed one.
    EXPECT_EQ(Effects().src_parent->Components().size(), 17u);
}

TEST_F(AudioGroupTest, TheSettingsMayAddGroups) {
    MOXSettings::settings().audio_groups.push_back({.isMusicLike = true});
    std::string names;
    for (const bool musicLike : {true, false})
        for (const AudioStreamContainer& group : Sounds::GetGroups(musicLike)) names += group.stream_type_name + ",";
    // The added group has no name and shows its id, 3, which follows FX 0, VOICE 1 and MUSIC 2.
    EXPECT_EQ(names, "MUSIC,Id 3,FX,VOICE,");
    EXPECT_THROW(Sounds::GetGroup(4), std::out_of_range);
}

TEST_F(AudioGroupTest, PitchFollowsTheTimeScaleOnRequestAndAStandstillIsNoEnd) {
    Effects().HandleTimeScale(true);
    const PlayingSound sound = Sounds::Play(Names{"high"}).Start();
    Clock::SetScale(0.5f);
    EXPECT_HERTZ(kHigh / 2);
    Clock::SetScale(0);
    // Longer than the clip's 2 s: a source standing still must not be taken for finished.
    RunFor(3);
    Effects().HandleTimeScale(false);
    EXPECT_HERTZ(kHigh);
}

TEST_F(AudioGroupTest, ASceneSwitchLetsOnlyTheMusicThroughUntilHalfIsLoaded) {
    Sounds::PlayMusic("high");
    Loop("low");
    CoverScreen();
    EXPECT_THAT(SoundOutput::PlayingClips(), ElementsAre("high"));
    const PlayingSound refused = Sounds::PlayVoice("low");
    EXPECT_EQ(refused, PlayingSound::Empty);
    // A refused sound reads as unfinished for now, so a routine awaiting it does not run on during
    // the switch.
    EXPECT_TRUE(refused.MoveNext());

    SceneLoaderBase::ChangeLoadProgress(0.51f);
    EXPECT_TRUE(Sounds::IsValidPlay());
    // The limit is exclusive: exactly half still refuses.
    SceneLoaderBase::ChangeLoadProgress(0.5f);
    EXPECT_FALSE(Sounds::IsValidPlay());

    RunFor(3);
    ASSERT_EQ(SceneLoaderBase::GetCurrentSceneName(), "Next");
    EXPECT_FALSE(refused.MoveNext());
    EXPECT_HERTZ(kHigh);
    SceneLoaderBase::ChangeLoadProgress(0); // nothing is loading
    EXPECT_TRUE(Sounds::PlayVoice("low").IsPlaying());
}

TEST_F(AudioGroupTest, SoundsMayBeLeftToPlayThroughASwitchAndARefusedOneStopsASecondLater) {
    Sounds::ReleaseOnChangeScene(false);
    const PlayingSound sound = Loop("low");
    CoverScreen();
    // Holds the switch here, so that the refusal lasts through the second under test.
    SceneLoaderBase::GetTransitionHandler()->AllowSceneActivation(false);
    SceneLoaderBase::ChangeLoadProgress(0.1f);
    Sounds::Play(Names{"high"}).OnComplete(Note("complete")).OnStop(Note("stop")).Start();
    RunFor(0.9);
    EXPECT_THAT(calls, IsEmpty());
    RunFor(0.2);
    EXPECT_EQ(calls, "stop");
    EXPECT_TRUE(sound.IsPlaying());
}

TEST_F(AudioGroupTest, TheTestersSwitchMutesTheMusicWithoutStoringIt) {
    const Ref<UiRect> row = CanvasConstructor::CreateSimpleCanvas();
    Sounds::AddMuteMusicToHiddenMenu(row);
    Sounds::PlayMusic("low");
    row->Self()->GetComponentInChildren<Toggle>()->SetOn(false);
    EXPECT_LOUDNESS(0);
    EXPECT_FALSE(SettingsStore::Has("moxgroupmutedMUSIC"));
}

} // namespace
