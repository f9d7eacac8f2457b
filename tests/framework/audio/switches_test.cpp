#include "device/android_bridge.h"
#include "device/vibration_stand_in.h"
#include "engine/ui/toggle.h"
#include "framework/audio/button_click_sound.h"
#include "framework/audio/vibration.h"
#include "framework/core/pause_manager.h"
#include "support/audio_test.h"

using namespace MOX;
using device::AndroidBridge;
using device::VibrationStandIn;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using VibrationTest = GameTest;
const std::string kPlugIn(Vibration::native_android_class_name);

TEST_F(VibrationTest, RequestsReachThePlugInOnAndroidWhileSwitchedOn) {
    SettingsStore::SetInt("vibroEnabled", -5);
    // Dropped, as the stored -5 counts as switched off.
    Vibration::Vibrate(1);
    Vibration::SetEnabled(true);
    Vibration::Vibrate(20);
    Vibration::VibratePattern({5, 10});
    Vibration::Cancel();
    PlayOn(device::Platform::IOS);
    Vibration::Vibrate(2);
    // The cancellation is recorded as an empty request. Neither the 1 sent while switched off nor
    // the 2 sent on iOS arrives.
    EXPECT_THAT(VibrationStandIn::Requests(), ElementsAre(ElementsAre(20), ElementsAre(5, 10), IsEmpty()));
    EXPECT_EQ(SettingsStore::GetInt("vibroEnabled"), -5);
}

TEST_F(VibrationTest, TheStandInKeepsOnlyTheLatestRequests) {
    Vibration::SetEnabled(true);
    const auto kept = std::int64_t(VibrationStandIn::kKeptRequests);
    for (std::int64_t milliseconds = 1; milliseconds <= 3 * kept; ++milliseconds) Vibration::Vibrate(milliseconds);
    ASSERT_EQ(VibrationStandIn::Requests().size(), VibrationStandIn::kKeptRequests);
    // If 4 were kept, 12 would be sent and 9 to 12 remain, the first being 2 * 4 + 1.
    EXPECT_THAT(VibrationStandIn::Requests().front(), ElementsAre(2 * kept + 1));
    EXPECT_THAT(VibrationStandIn::Requests().back(), ElementsAre(3 * kept));
}

TEST_F(VibrationTest, AMissingPlugInEndsVibrationWithoutAWord) {
    AndroidBridge::RemoveClass(kPlugIn);
    Vibration::Vibrate(20);
    bool announced = false;
    Vibration::OnVibroEnabled() += [&](bool enabled) { announced = enabled; };
    Vibration::SetEnabled(true, true);
    EXPECT_TRUE(announced);
    EXPECT_EQ(SettingsStore::GetInt("vibroEnabled"), 1);
    // The wish was announced and stored, yet IsEnabled also takes the absent plug-in into account.
    EXPECT_FALSE(Vibration::IsEnabled());
}

TEST_F(VibrationTest, AFailingPlugInIsReportedOnce) {
    AndroidBridge::InstallClass(kPlugIn);
    Vibration::Vibrate(20);
    EXPECT_TRUE(TakeError("Vibration: com.dividurero.nativevibration.Vibration class not found!\n"));
    // A call after the failure stays silent, so a broken plug-in does not fill the log.
    Vibration::Cancel();
    EXPECT_FALSE(TakeError(""));
}

class SoundControlsTest : public AudioTest {
protected:
    static void LoadToggles() {
        std::string yaml = "Canvas:\n  Canvas: {}\n  children:\n";
        // Objects are named after their kind, which lets the tests find them by it. Doubled braces
        // are literal ones to fmt.
        for (const char* kind : {"MusicDeprecated", "Sounds", "Vibro", "FX", "Music", "Voice"})
            yaml += fmt::format("    {0}: {{Toggle: {{}}, AudioToggle: {{ToggleType: {0}}}}}\n", kind);
        LoadScene(yaml);
    }
};

TEST_F(SoundControlsTest, EachToggleSilencesItsOwnAndTheMasterAndVibrationAreStored) {
    LoadToggles();
    // "Sounds" is the master switch and is tried out on a voice.
    const std::pair<const char*, int> groups[] = {{"FX", 0}, {"Voice", 1}, {"Music", 2}, {"Sounds", 1}};
    for (const auto& [kind, group] : groups) {
        SCOPED_TRACE(kind);
        AudioControllerBase::Play(Audio::Names{"high"}).Group(group).Start();
        // On means silent for these toggles.
        Get<Toggle>(kind)->SetOn(true);
        EXPECT_LOUDNESS(0);
        Get<Toggle>(kind)->SetOn(false);
        EXPECT_HERTZ(kHigh);
        // Ends the loop's sound, so the next round hears its own group alone.
        AudioControllerBase::Release();
    }
    Get<Toggle>("Vibro")->SetOn(true);
    EXPECT_EQ(SettingsStore::GetInt("vibroEnabled", -1), 0);
    EXPECT_EQ(SettingsStore::GetFloat("MOXMainVolume"), 1);
    EXPECT_FALSE(SettingsStore::Has("moxgroupmutedMUSIC"));
}

TEST_F(SoundControlsTest, AToggleShowsTheStateWithoutChangingIt) {
    // Stored before loading, so that the toggles find these values when they appear.
    SettingsStore::SetFloat("MOXMainVolume", 0);
    SettingsStore::SetInt("vibroEnabled", 0);
    LoadToggles();
    EXPECT_TRUE(Get<Toggle>("Sounds")->IsOn() && Get<Toggle>("Vibro")->IsOn());

    Get("Sounds")->SetActive(false);
    AudioControllerBase::SetVolume(0.3f);
    Get("Sounds")->SetActive(true);
    EXPECT_FALSE(Get<Toggle>("Sounds")->IsOn());
    // Refreshing the toggle to off must not act like a tap, which would have replaced the 0.3.
    EXPECT_EQ(AudioControllerBase::GetVolume(), 0.3f);
}

TEST_F(SoundControlsTest, TogglesThatCouldDoNothingHide) {
    PlayOn(device::Platform::IOS);
    LoadToggles();
    EXPECT_FALSE(Get("Vibro")->IsActive() || Get("MusicDeprecated")->IsActive());
}

TEST_F(SoundControlsTest, AButtonClicksAndVibratesInAPauseAndAsItClosesItself) {
    LoadScene(R"(
Canvas:
  Canvas: {}
  children:
    Close:
      UiRect: {anchors: stretch}
      Image: {}
      Button: {calls: [{call: SceneObject.SetActive, on: Close, with: false}]}
      ButtonClickSound: {}
)");
    AudioControllerBase::PlayMusic("low");
    PauseManager::SetPause(true);
    TapAt({100, 100});
    EXPECT_FALSE(Get("Close")->IsActive());
    // The paused music is not listed. The click ignores the pause and outlives its button, which
    // has just hidden itself.
    EXPECT_THAT(SoundOutput::PlayingClips(), ElementsAre("Button - Click"));
    EXPECT_GT(Loudness(Listen(0.1)), 0.01);
    EXPECT_THAT(VibrationStandIn::Requests(), ElementsAre(ElementsAre(20)));
}

} // namespace
