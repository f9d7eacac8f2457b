/*
 * Checks the tagged log: which lines are printed, how the tag is written, and how caught failures
 * are reported. Info lines depend on a switch for each tag, where SetEnabled outranks the default
 * rule, while the warning here is printed with its tag quiet. The tests read the output back with
 * Logged, and with TakeError for errors.
 */
#include "framework/core/debug.h"

#include "engine/scene/stage.h"
#include "framework/core/settings.h"
#include "support/game_test.h"

namespace MOX {
namespace {

using TaggedLog = GameTest;

TEST_F(TaggedLog, InfoLinesFollowTheOverrideThenTheDefaultRule) {
    MOXDebugExtensions::Log(MOXDebug::ADS, "quiet");
    MOXDebugExtensions::Warning(MOXDebug::ADS, "loud");
    EXPECT_FALSE(Logged("quiet"));
    EXPECT_TRUE(Logged("MOX ADS ► loud"));

    MOXSettings::settings().audio_controller_debug = true;
    // An object passed before the text is written as its type name.
    MOXDebugExtensions::Log(MOXDebug::Audio, AudioGroupSettings(), ": set");
    EXPECT_TRUE(Logged("MOX Audio ► AudioGroupSettings: set"));
    // The setting above still says true, but the override wins.
    MOXDebugExtensions::SetEnabled(MOXDebug::Audio, false);
    MOXDebugExtensions::SetEnabled(MOXDebug::Localization, true);
    EXPECT_FALSE(MOXDebugExtensions::IsEnabled(MOXDebug::Audio));
    EXPECT_TRUE(MOXDebugExtensions::IsEnabled(MOXDebug::Localization));
}

TEST_F(TaggedLog, TheEditorColoursTagsAndNamesTheScene) {
    PlayOn(device::Platform::Editor);
    LoadScene("{}");
    MOXDebugExtensions::Log(MOXDebug::Game, "here");
    MOXDebugExtensions::Log(MOXDebug::ADS, "there");
    // The Game tag is shown as the name of the active scene, so a scene has to be loaded first.
    EXPECT_TRUE(Logged("<color=#02BD8E><b>" + Stage::Active()->Name() + " ► </b></color>here"));
    EXPECT_TRUE(Logged("<color=#0CB307><b>MOX ADS ► </b></color>there"));
}

TEST_F(TaggedLog, ACaughtFailureNamesThePlaceAndItsOwnType) {
    MOXDebugExtensions::Exception(MOXDebug::Audio, "Play", MissingReference("gone"));
    EXPECT_TRUE(TakeError("MOX Audio ► Play MissingReference - gone"));
    // An int is no std::exception, yet Try must catch it too, report the place and answer false.
    EXPECT_FALSE(Utils::Try("Odd", [] { throw 3; }));
    EXPECT_TRUE(TakeError("Odd"));

    // The "(at ...)" part says nothing useful and is cut from the printed trace, which leaves
    // "Step".
    const DetailedException detailed("why", "Step (at <00000000000000000000000000000000>:0)");
    Utils::LogException(detailed);
    EXPECT_TRUE(TakeError(" DetailedException - why\nStep\n^^^"));
    // The source is set through the wrapper but has to arrive at the wrapped exception.
    CatchedException("", detailed).SetSource("Loader");
    EXPECT_EQ(detailed.Source(), "Loader");
}

TEST_F(TaggedLog, ARetiredObjectIsFlaggedAndSwitchedOff) {
    LoadScene("Old: {ObsoletedPrefabComponent: {comment: use New}}");
    EXPECT_TRUE(TakeError("Game object Old on scene " + Stage::Active()->Name() + " are obsoleted: use New"));
    // The object is switched off itself, not merely hidden by an inactive parent.
    EXPECT_FALSE(Get("Old")->IsActiveSelf());
}

} // namespace
} // namespace MOX
