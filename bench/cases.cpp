#include "cases.h"

#include "bundles.h"
#include "candy.h"
#include "engine/assets/resources.h"
#include "engine/core/screen.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/stage.h"
#include "framework/core/application_events.h"
#include "framework/core/delayed_call_handler.h"
#include "framework/core/key_listener.h"
#include "framework/core/next_frame_call.h"
#include "game/characters/character.h"
#include "game/characters/person_components.h"
#include "game/common/main_game_controller.h"
#include "paint.h"
#include "play.h"
#include "salon.h"
#include "sound.h"
#include "visits.h"

namespace bench {

using namespace engine;

namespace {

/// Every agent that has work in a frame, with nothing to do.
EachFrame WakeAgents() {
    constexpr float kLongerThanTheBench = 3600;
    MOX::NextFrameCall::SavePrefs();
    MOX::DelayedCallHandler::DelayedCall([] {}, kLongerThanTheBench);
    MOX::KeyListener::OnKeyPressed() += [](Key) {};
    Screen::autoRotation.portrait = true;
    MOX::OrientationMonitor::OnOrientationChanged() += [] {};
    return [](int) {};
}

/// Twenty clients, two of each, in four rows, walking on the spot.
EachFrame GatherCrowd() {
    constexpr int kRows = 4, kColumns = 5;
    constexpr Vec2 kFirstPlace{-6, 1.5f}, kSpacing{3, -2.1f};
    for (int i = 0; i < kRows * kColumns; ++i) {
        const std::string name(EnumName(game::Personage(i % game::kPersonageCount)));
        const Vec3 place(kFirstPlace + kSpacing * Vec2(i % kColumns, i / kColumns), 0);
        const auto client = Instantiate(Resources::Load<SceneObject>("Clients/" + name), place, RotationZ(0));
        client->GetComponent<game::AHaracterController>()->SetAnimation("Walk");
    }
    return [](int) {};
}

/// Waits until the scene's opening moves are over.
EachFrame Settle() {
    constexpr int kFrames = 600;
    for (int frame = 0; frame < kFrames; ++frame) Runtime::Step(1.0 / 60);
    return [](int) {};
}

/// The widest view of the opening story: the whole street, the sad queue and the traffic.
EachFrame ReachSadQueue() {
    constexpr int kFrames = 16 * 60;
    for (int frame = 0; frame < kFrames; ++frame) Runtime::Step(1.0 / 60);
    return [](int) {};
}

/// Hands over a styled client, as the salon does, and runs the street on for that long.
void SeeOutAClient(double seconds) {
    const auto client = Instantiate(Resources::Load<SceneObject>("Clients/GirafeGirl"), Vec3(0), RotationZ(0));
    Stage::KeepAcrossLoads(client);
    game::MainGameController& state = *game::MainGameController::Instance();
    state.finishedClient = client->GetComponent<game::PersonComponentController>();
    state.firstPlay = false;
    for (int frame = 0; frame < int(seconds * 60); ++frame) Runtime::Step(1.0 / 60);
}

/// The widest view of the evening: the cheering crowd under the flashes, and the car driving up.
EachFrame ReachFlashes() {
    SeeOutAClient(4.5);
    return [](int) {};
}

/// The square from the admirer's first steps to the crowd's cheering, with the traffic.
EachFrame ReachGreeting() {
    SeeOutAClient(3.5);
    return [](int) {};
}

/// The panel of free coins, once all its offers are in.
EachFrame OpenFreeCoins() {
    Play("wait 1\ntap Coins\nwait 6");
    return [](int) {};
}

/// A client is chosen, and the ad that comes before the salon is on screen with its close button.
EachFrame ShowInterstitial() {
    Play("wait 0.5\ntap 798 290\nwait 4.5");
    return [](int) {};
}

/// Ads come at every switch, load in half a second and can be closed after three.
constexpr const char* kEagerAds = "on,interval=0,loading=0.5,close=3";
constexpr std::string_view kSixTaps = "wait 0.5\ntap TestersCorner\ntap TestersCorner\ntap TestersCorner\n"
                                      "tap TestersCorner\ntap TestersCorner\ntap TestersCorner";

constexpr Case kCases[] = {
    {"aunt_cat", "AuntCat"},
    {"candy_fullest", "MatchThree", RockFullestMachine},
    {"cast", "BenchQuad", GatherCrowd},
    {"client_choice", "ChooseAClient", Settle},
    {"cut_scene", "ShowQueueInSalon", ReachSadQueue},
    {"idle_framework", "BenchQuad", WakeAgents},
    {"main_menu", "MainMenu", Settle},
    {.name = "paint", .scene = "BenchQuad", .measure = MeasurePainting},
    {"reception", "OutSalon"},
    {"salon_dryer", "InSalon", BlowDry},
    {"salon_foam", "InSalon", Lather},
    {.name = "sound", .scene = "BenchQuad", .measure = MeasureSound},
    {.name = "bundles", .scene = "BenchQuad", .measure = MeasureBundles},
    {"still", "InSalon", Settle},
    {"street_evening", "OutInStreet", ReachFlashes},
    {"street_square", "OutInStreet2", ReachGreeting},
    {.name = "designer",
     .scene = "DesignerScene",
     .from = "InSalon",
     .script = "wait 1.1\ndrag HangingCape to 640 500\nwait 1.1\ntap Next"},
    {.name = "free_coins", .scene = "ChooseAClient", .stage = OpenFreeCoins, .ads = "on,interval=600"},
    {.name = "interstitial", .scene = "ChooseAClient", .stage = ShowInterstitial, .ads = kEagerAds},
    {.name = "looks", .scene = "InSalonInstrumentSkins"},
    {.name = "rate_me", .scene = "RateMeScene"},
    {.name = "start", .scene = "InitScene"},
    {.name = "testers_menu", .scene = "HiddenMenu", .from = "MainMenu", .script = kSixTaps},
    {.name = "tutorial", .scene = "Tutorial"},
    {.name = "sample_aunt_cat", .scene = "SampleAuntCat"},
    {.name = "sample_candies", .scene = "SampleCandies"},
    {.name = "sample_carousel", .scene = "SampleCarousel"},
    {.name = "sample_cast", .scene = "SampleCast"},
    {.name = "sample_gestures", .scene = "SampleGestures"},
    {.name = "sample_journey_controls", .scene = "SampleJourneyControls"},
    {.name = "sample_links", .scene = "SampleLinks"},
    {.name = "sample_materials", .scene = "SampleMaterials"},
    {.name = "sample_notices", .scene = "SampleNotices"},
    {.name = "sample_painting", .scene = "SamplePainting"},
    {.name = "sample_play_money", .scene = "SamplePlayMoney"},
    {.name = "sample_sounds", .scene = "SampleSounds"},
    {.name = "sample_switches", .scene = "SampleSwitches"},
    {.name = "sample_widgets", .scene = "SampleWidgets"},
    {.name = "visits", .scene = "MainMenu", .measure = MeasureVisits, .ads = "off"},
};

} // namespace

std::span<const Case> Cases() { return kCases; }

} // namespace bench
