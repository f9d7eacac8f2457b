/*
 * Plays whole visits to the salon: the greeting, the spoken help for tools, the pointing fingers,
 * the finished client's way out and the scenes that follow. Tests enter a scene, act through the
 * visit's controller or through the events that buttons raise, let time run and then look at
 * sounds, positions and shared state. The current visit is looked up afresh after a scene change,
 * because the new scene has a controller of its own, while a client may be carried over. Spoken
 * lines are recognised by their clip names, which begin with "hp-". Several cases act twice or in
 * the middle of something else, since only the first action may count and nothing may be left
 * behind.
 */
#include "game/salon/visit_test.h"

#include "engine/core/clock.h"
#include "engine/core/files.h"
#include "engine/storage/file_operations.h"
#include "game/common/audio_player.h"
#include "game/common/scene_switches.h"
#include "game/salon/carousel.h"
#include "game/salon/instrument.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::MatchesRegex;
/// The home button darkens the screen before it leaves.
constexpr double kHomeFade = 0.55;

class SalonVisit : public VisitTest {
protected:
    // Raises the event of a pressed tool directly, so a test needs neither a button nor a finger.
    static void PressTool(Instruments tool) { Instrument::buttonPressedType()(tool); }

    /// The lines that are heard in that time, each once for every stretch in which it sounds.
    static std::vector<std::string> LinesDuring(double seconds) {
        // `before` starts out empty, so a line already sounding when the call begins is listed
        // too. An empty result therefore means silence, and a line that should have been cut off
        // would show up in the next call.
        std::vector<std::string> lines, before;
        // Rounded to the nearest frame, as a plain cast could lose one when the division falls
        // just short of a whole number.
        for (long frames = std::lround(seconds / kFrame); frames > 0; --frames) {
            Frames();
            const std::vector<std::string> now = SoundOutput::PlayingClips();
            for (const std::string& clip : now)
                if (clip.starts_with("hp-") && !std::ranges::count(before, clip)) lines.push_back(clip);
            before = now;
        }
        return lines;
    }

    /// Loads a scene of these objects, which the present client enters hidden.
    static void CarryClientTo(const std::string& scene, const std::string& yaml) {
        // The client has to be marked before the load, which destroys whatever is not kept.
        // Afterwards `Visit()` means the controller in the new scene.
        Stage::KeepAcrossLoads(Visit().client->Self());
        Visit().client->Self()->SetActive(false);
        AddDocument("scene", scene, "Camera: {tag: MainCamera, position: [0, 0, -10], Camera: {}}\n" + yaml);
        Stage::Load(scene);
        Frames();
    }
};

TEST_F(SalonVisit, BeginsWithTheChosenClientATuneAndAGreeting) {
    // A looping sound left over from earlier. It is missing from the clips expected below, so
    // entering the salon must silence it.
    AudioPlayer::Instance()->Play("fen", 0, /*loop=*/true);
    Enter(Personage::PandaGirl);
    EXPECT_EQ(Visit().client->personType, Personage::PandaGirl);
    EXPECT_EQ(Visit().clientGender, Gender::female);
    EXPECT_EQ(Visit().client->Self()->LocalScale(), Vec3(2.3f, 2.3f, 1));
    RunFor(1);
    EXPECT_THAT(SoundOutput::PlayingClips(), testing::UnorderedElementsAre("Loop 6 song", MatchesRegex("hp-1[2-5]")));

    const Ref<SceneObject> rival = SceneObject::Create("Rival");
    rival->AddComponent<InSalonSceneController>();
    // A second controller does not survive being added: its object is gone at once, and no second
    // client has appeared.
    EXPECT_FALSE(rival);
    EXPECT_EQ(FindAll<PersonComponentController>().size(), 1u);
}

TEST_F(SalonVisit, OnAFirstVisitEachToolIsExplainedOnceAndCutsOffTheOneBefore) {
    Enter();
    // Lets the greeting finish, so that it is not listed among the tool's lines.
    RunFor(4);
    PressTool(Instruments::shampoo);
    EXPECT_THAT(LinesDuring(12), ElementsAre("hp-16", "hp-17"));
    PressTool(Instruments::shampoo);
    EXPECT_THAT(LinesDuring(1), IsEmpty());

    PressTool(Instruments::paint);
    // Only half a second is heard, so this line is still being spoken when the elixir is pressed.
    // Were it not cut off, it would be listed again beside hp-31.
    EXPECT_THAT(LinesDuring(0.5), ElementsAre("hp-29"));
    PressTool(Instruments::elixir);
    EXPECT_THAT(LinesDuring(12), ElementsAre("hp-31"));
    PressTool(Instruments::dress);
    // A press of tool 99 adds no line of its own and does not stop the one for the dress.
    PressTool(Instruments(99));
    EXPECT_THAT(LinesDuring(6), ElementsAre("hp-32"));
}

TEST_F(SalonVisit, OnALaterVisitTheThirdPressBringsARemarkAtMostEveryTwentySeconds) {
    const auto aRemark = ElementsAre(MatchesRegex("hp-(4[4-9]|5[0-3])"));
    // Has to be set before entering, so that the visit begins as a later one.
    MainGameController::Instance()->tutorialPlayed = true;
    Enter();
    RunFor(20);
    PressTool(Instruments::comb);
    PressTool(Instruments::towel);
    EXPECT_THAT(LinesDuring(1), IsEmpty());
    PressTool(Instruments::comb);
    EXPECT_THAT(LinesDuring(1), aRemark);
    PressTool(Instruments::comb);
    // Passes the time without listening, because the first remark may still be sounding and would
    // be counted again.
    RunFor(6);
    // The silence lasts until about 19.8 seconds after the remark began. The press made early in
    // that time then gets its remark without another press, and just one, although the last
    // stretch runs on to about 44.8 seconds, past a second interval of twenty.
    EXPECT_THAT(LinesDuring(12.8), IsEmpty());
    EXPECT_THAT(LinesDuring(25), aRemark);
}

TEST_F(SalonVisit, TheReportedPictureLiesUnderTheFingerAndTheShowersBesideIt) {
    Enter();
    const auto shown = Get<SpriteRenderer>("InstrumentOnMouse");
    const auto picture = Get<Image>("comb/Picture/Art");
    Press(OnScreen({1, 4}));
    EXPECT_FALSE(shown->Self()->IsActive());
    Visit().SetInstrumentSprite(picture);
    // The finger rests at (1, 4) throughout. The comb's picture lies right there, the shower's 1.6
    // to the right and 0.4 above.
    for (const auto& [tool, place] : {std::pair{Instruments::comb, Vec2(1, 4)}, {Instruments::shower, {2.6, 4.4}}}) {
        PressTool(tool);
        Frames();
        EXPECT_TRUE(shown->Self()->IsActive());
        EXPECT_EQ(shown->sprite, picture->sprite);
        EXPECT_NEAR_POINT(shown->Self()->Position(), place, 0.02);
    }
    Release();
    EXPECT_FALSE(shown->Self()->IsActive());
}

TEST_F(SalonVisit, EyesFollowTheFinger) {
    Enter();
    AddDocument("template", "Face", R"(
EyesMovement: {_pupils: Pupils, _eyes: ., _centerPoint: ., _movementRadius: 0.3}
children: {Pupils: {}})");
    Instantiate(Resources::Load<SceneObject>("Face"));
    Press(OnScreen({-3, 0}));
    RunFor(0.3);
    EXPECT_LT(Get("eyeL")->LocalPosition().x, -0.02);
    // The client's eyes follow any finger, but the pupils of this added face stay in the middle
    // until a tool is at work.
    EXPECT_EQ(Get("Pupils")->Position().x, 0);
    Visit().instrumentWorking = true;
    MoveTo(OnScreen({3, 0}));
    RunFor(0.3);
    EXPECT_GT(Get("eyeL")->LocalPosition().x, 0.02);
    EXPECT_GT(Get("Pupils")->Position().x, 0.05);
}

TEST_F(SalonVisit, OneExplosionAtATimeBringsTheNextHairstyle) {
    Enter();
    // Ten calls, 0.12 seconds apart, the last 1.08 seconds after the first, so all of them fall
    // within one explosion. Only one hairstyle may come of them.
    for (int tap = 0; tap < 10; ++tap) {
        Visit().PlayExplosionAndSetHairstyle();
        RunFor(0.12);
    }
    RunFor(1.2);
    EXPECT_EQ(Visit().client->index, 1);
    EXPECT_FALSE(FindObject("Explosion"));
    Visit().PlayExplosionAndSetHairstyle();
    RunFor(1.1);
    EXPECT_EQ(Visit().client->index, 2);
}

// The points differ in x alone, so a finger's place tells which point it was given: 1 for a, 2 for
// b and 3 for c.
constexpr char kHintPoints[] = R"(
Visit: {InSalonSceneController: {tapPoints: [a, b, c], array: [c, a], elixirPoint: b, swipePoint: c}}
a: {position: [1, 0]}
b: {position: [2, 0]}
c: {position: [3, 0]})";

TEST_F(SalonVisit, FingersStepAlongTheirPointsOneAtATime) {
    Enter();
    CarryClientTo("Hints", kHintPoints);
    const auto after = [](auto step) {
        step();
        // Two frames pass before looking, so that the finger of the step before has gone and the
        // new one is in place.
        Frames(2);
        return Fingers();
    };
    EXPECT_THAT(after([] { Visit().PlayFingerElixir(); }), ElementsAre(Vec2(2, 0)));
    // The start of a scroll takes the elixir's finger away without putting another in its place.
    EXPECT_THAT(after([] { ScrollingController::startScroll()(true); }), IsEmpty());

    EXPECT_THAT(after([] { Visit().PlayFingerTapFirst(); }), ElementsAre(Vec2(1, 0)));
    EXPECT_THAT(after([] { Visit().PlayFingerSwipe(); }), ElementsAre(Vec2(3, 0)));
    EXPECT_THAT(after([] { Visit().PlayFingerTap(); }), ElementsAre(Vec2(2, 0)));
    // Without any further call, the tapping finger moves on from the second point to the third
    // within four seconds.
    EXPECT_THAT(after([] { RunFor(4); }), ElementsAre(Vec2(3, 0)));
}

TEST_F(SalonVisit, TheLastHintReleasesTheButtonsUnlessANewToolCutsItShort) {
    Enter();
    CarryClientTo("Hints", kHintPoints);
    int released = 0;
    InSalonSceneController::activateButtons() += {this, [&] { ++released; }};
    Visit().PlayFingerOK();
    RunFor(0.6);
    EXPECT_THAT(LinesDuring(0.1), ElementsAre("hp-33"));
    EXPECT_THAT(Fingers(), ElementsAre(Vec2(3, 0)));
    RunFor(6);
    EXPECT_EQ(released, 1);
    EXPECT_THAT(Fingers(), IsEmpty());

    Visit().PlayFingerOK();
    RunFor(0.6);
    // The press comes while the hint is still running. The finger goes on to a, the second entry
    // of `array`, and the buttons are not released again, so the count stays at 1.
    PressTool(Instruments::comb);
    RunFor(6);
    EXPECT_EQ(released, 1);
    EXPECT_THAT(Fingers(), ElementsAre(Vec2(1, 0)));
}

TEST_F(SalonVisit, AFinishedClientWalksOffAndIsCarriedToTheReception) {
    Enter();
    const Ref<AHaracterController> client = Visit().client;
    int finished = 0;
    InSalonSceneController::levelFinished() += {this, [&] { ++finished; }};
    Visit().FinishLevel();
    // The level is already finishing, so neither this repeat nor the call for the dressing scene
    // may take effect. The listener is told once and the reception follows.
    Visit().FinishLevel();
    Visit().GoToDressScene();
    RunFor(0.95);
    // The client stands still for almost a second before walking. The scene may change only after
    // the exit has been reached, which is the case 3.95 seconds in, with the switch still to come.
    EXPECT_EQ(client->Self()->Position().x, 0);
    RunFor(3);
    EXPECT_NEAR_POINT(client->Self()->Position(), Get("Exit")->Position(), 0.01);
    EXPECT_FALSE(app::IsSwitchingScenes());
    RunFor(0.1);
    FinishSwitch();

    const MainGameController& state = *MainGameController::Instance();
    EXPECT_EQ(SceneLoader::GetCurrentScene(), Scenes::OutSalon);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(state.finishedClient->GetAController(), client);
    EXPECT_TRUE(state.tutorialPlayed && !state.firstPlay);
}

TEST_F(SalonVisit, TheDressingSceneTakesTheClientOverAndShowsTheButtonsOfHerGender) {
    // The girl goes first and leaves by the home button, which destroys the client. The boy goes
    // on to the reception's scene change with his client alive, so the checks after the loop
    // describe his way out.
    for (const bool girl : {true, false}) {
        Enter(girl ? Personage::HrinoGirl : Personage::DogBoy);
        const Ref<AHaracterController> client = Visit().client;
        bool toldBubbles = false;
        // Subscribed on the salon's controller, before the switch replaces it with the dressing
        // scene's.
        Visit().onFinish += {this, [&] { toldBubbles = true; }};
        Visit().GoToDressScene();
        FinishSwitch();
        EXPECT_TRUE(toldBubbles);
        EXPECT_EQ(Visit().client, client);
        // The bar's layout comes after the visit's own scale.
        EXPECT_EQ(client->Self()->LocalScale(), Vec3(2.7f, 2.7f, 1));
        EXPECT_EQ(Get<Image>("NeckButton/Picture")->sprite->Name(), girl ? "locket" : "dandy");
        EXPECT_EQ(Get<Image>("GlassesButton/Picture")->sprite->Name(), girl ? "hearts" : "stars");
        EXPECT_EQ(bool(FindObject("TrousersButton")), !girl);

        girl ? Get<Button>("Home")->Click() : Visit().ChangeToOutSalonScene();
        if (girl) RunFor(kHomeFade);
        FinishSwitch();
        EXPECT_EQ(bool(client), !girl);
    }
    EXPECT_EQ(SceneLoader::GetCurrentScene(), Scenes::ChooseAClient);
    EXPECT_EQ(SettingsStore::GetText("ClientStatus"), "OutSalon");
}

TEST_F(SalonVisit, HomeOrRestartInTheMiddleOfADragLeavesNoTrace) {
    for (const std::string way : {"Restart", "Home"}) {
        for (const bool withDryer : {false, true}) {
            Enter();
            RunFor(2.1);
            // Without the dryer the cape itself is still in the hand when the scene is left. With
            // it, the cape is dropped on the chest first, and the wait lets the tools come into
            // use.
            HoldCapeAt(withDryer ? kChest : Vec2(-5, 3));
            if (withDryer) {
                Release();
                RunFor(1.1);
                Press(PointerEvents::TouchArea(Get("dryer")).value().Center());
                MoveTo(OnScreen({0, 2}));
                ASSERT_THAT(SoundOutput::PlayingClips(), testing::Contains("fen"));
            }
            // Clicked from code, because the finger is busy with the drag.
            Get<Button>(way)->Click();
            // The finger goes on dragging while the screen darkens and the scene changes.
            const int darkening = way == "Home" ? int(kHomeFade / kFrame) : 0;
            for (int step = 0; step < darkening || app::IsSwitchingScenes(); ++step) MoveTo(OnScreen({step % 2, -2}));
            Release();
            RunFor(5);
            EXPECT_EQ(FindAll<PersonComponentController>().size(), way == "Home" ? 0u : 1u);
            // Only the music may be left, so the dryer's sound must have ended with the drag.
            EXPECT_THAT(SoundOutput::PlayingClips(), ElementsAre(testing::HasSubstr("Loop")));
        }
    }
}

TEST_F(SalonVisit, AScreenshotGoesAmongThePicturesNeverOverAnEarlierOneAndNoneIsLost) {
    using namespace std::chrono_literals;
    // The file name carries the local hour and minute, so the zone is fixed to match the pinned
    // calendar: 9:05 becomes "9-5", without leading zeros.
    setenv("TZ", "UTC", 1);
    tzset();
    Clock::PinCalendar(std::chrono::sys_days(2026y / 3 / 1) + 9h + 5min);
    Enter();
    Visit().ScreenShort();
    Frames();
    const std::string picture = Scratch() + "/Pictures/screenshot-9-5.png", first = ReadFile(picture);
    EXPECT_EQ(DecodePicture(first).value().width, 1280);
    EXPECT_FALSE(FileExists(Scratch() + "/screenshot-9-5.png"));

    // Children take pictures quickly: the later ones of the same minute are numbered and none is lost.
    for (int shot = 2; shot <= 3; ++shot) {
        RunFor(1);
        Visit().ScreenShort();
        Frames();
        // Compared inside a plain truth check, so that a failure does not print the bytes of two
        // whole pictures.
        EXPECT_TRUE(ReadFile(picture) == first);
        EXPECT_EQ(
            DecodePicture(ReadFile(fmt::format("{}/Pictures/screenshot-9-5-{}.png", Scratch(), shot))).value().width,
            1280);
    }
    EXPECT_FALSE(FileExists(Scratch() + "/screenshot-9-5.png"));
    EXPECT_FALSE(FileExists(Scratch() + "/Pictures/screenshot-9-5-4.png"));
}

TEST_F(SalonVisit, AButtonPulsesThreeTimesAndThenRestsForTenSeconds) {
    LoadScene("Finish: {ButtonFinishScalling: {timerToScall: 2}}");
    std::vector<double> swells;
    bool swollen = false;
    // `exchange` stores the new state and returns the old one, so a time is noted only in the
    // frame where the swelling begins. Pulses start 0.8 seconds apart at 2.0, 2.8 and 3.6; the
    // third ends at 4.4, and ten seconds of rest lead to 14.4. The loop stops at 15, before the
    // next pulse would begin.
    for (double time = 0; time < 15; time += kFrame, Frames())
        if (!std::exchange(swollen, Get("Finish")->LocalScale().x > 1.001f) && swollen) swells.push_back(time);
    EXPECT_THAT(swells, testing::Pointwise(testing::DoubleNear(0.1), {2.0, 2.8, 3.6, 14.4}));
}

} // namespace
