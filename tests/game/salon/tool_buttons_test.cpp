/*
 * Works the salon's tools by taps, drags and waits, and reads the outcome from the shared game
 * state, the current visit and the objects in the scene. A tap and a drag are kept apart
 * throughout: a tap makes a button the active one, while a drag puts the tool to work without
 * that. Many waits lie just on either side of a time limit, so a changed duration in the game
 * shows up here. The paint colour and the game state are static, which is why some tests set them
 * before they begin.
 */
#include "engine/animation/animator.h"
#include "engine/storage/settings_store.h"
#include "game/hair/tools_test.h"
#include "game/salon/cape.h"
#include "game/salon/colour_panel.h"

namespace {

constexpr Vec2 kOnHair{0, 2};

class ToolButtons : public ToolsTest {
protected:
    static MainGameController& State() { return *MainGameController::Instance(); }
    // The panel and the right cabinet take each other's place, so each query also checks that
    // exactly one of them is active.
    static bool PaintsAreOut() {
        EXPECT_NE(Get("ColourPanel")->IsActive(), Get("RightCabinet")->IsActive());
        return Get("ColourPanel")->IsActive();
    }
    static void OpenPaints() {
        Tap("brush");
        RunFor(1.1);
    }
};

TEST_F(ToolButtons, ATapSelectsAToolUnlessTheCapeIsOffOrTheToolsAreLocked) {
    Tap("comb");
    Tap("towel");
    Frames();
    EXPECT_EQ(Get<Animator>("comb")->StateName(), "Normal");
    EXPECT_EQ(Get<Animator>("towel")->StateName(), "Pressed");
    Tap("towel");
    Frames();
    EXPECT_EQ(Get<Animator>("towel")->StateName(), "Normal");
    // One check of the mode at the end covers both refusals: had either tap on the comb been
    // taken, the mode would no longer be the towel's. The second tap on the towel released its
    // button but left the mode as it was.
    Visit().CapeActive = false;
    Tap("comb");
    Visit().CapeActive = Visit().instrumentDragWorking = true;
    Tap("comb");
    EXPECT_EQ(State().mode, Mode::MODE_TOWEL);
}

TEST_F(ToolButtons, AToolsWorkingEndIsUnderTheFingerAndADragRightAfterAnotherIsIgnored) {
    const auto picture = Get("scissors/Picture");
    const Vec2 home = picture->Position();
    Hold("scissors", kOnHair);
    EXPECT_NEAR_POINT(picture->Position(), kOnHair, 0.01f);
    RunFor(1);
    Release();
    EXPECT_NEAR_POINT(picture->Position(), home, 0.001f);
    // The new drag starts 0.15 seconds after the release, which is still too soon: the picture
    // stays at home and no tool counts as working.
    RunFor(0.15);
    Hold("scissors", kOnHair, 30);
    EXPECT_NEAR_POINT(picture->Position(), home, 0.001f);
    EXPECT_FALSE(Visit().instrumentWorking);
}

TEST_F(ToolButtons, TheDryerTiltsWhileCarriedAndTheScissorsStopBeckoningOnceTaken) {
    const auto dryer = Get("dryer/Picture");
    Hold("dryer", kOnHair);
    RunFor(0.4);
    // The difference of angles is compared, not the angles, so that -25 and 335 degrees count as
    // the same tilt.
    EXPECT_NEAR(DeltaAngle(dryer->LocalAngle(), -25), 0, 0.5);
    LetGo();
    RunFor(0.4);
    EXPECT_NEAR(DeltaAngle(dryer->LocalAngle(), 0), 0, 0.5);

    const auto scissors = Get("scissors/Picture");
    CapeSkinController::onCapeDressed()();
    RunFor(10.5);
    const Vec3 shaken = scissors->LocalPosition();
    Frames();
    // The picture must differ between two successive frames, or the stillness checked below would
    // prove nothing.
    ASSERT_NE(scissors->LocalPosition(), shaken);
    Use("scissors", kOnHair);
    const Vec3 home = scissors->LocalPosition();
    for (int frame = 0; frame < 8 * 60; ++frame) {
        Frames();
        ASSERT_EQ(scissors->LocalPosition(), home) << frame;
    }
}

TEST_F(ToolButtons, ASecondFingerTakesNoTool) {
    Hold("dryer", kOnHair);
    // Finger 1 tries the shaver while the first finger still holds the dryer. Neither its press
    // nor its release may change the mode or silence the dryer.
    Press(Middle("shaver"), 1);
    MoveTo(OnScreen({1, 1}), 1);
    Release(1);
    EXPECT_EQ(State().mode, Mode::MODE_DRYING);
    EXPECT_TRUE(Sounds("fen"));
    LetGo();
    EXPECT_EQ(Get("InHand")->ChildCount(), 0);
}

TEST_F(ToolButtons, TheColourPanelClosesSevenSecondsAfterItsLastUse) {
    OpenPaints();
    // The panel has been open for about 6.1 seconds at the tap on the pot, and 6 more pass before
    // the brush is used. Without a fresh count at each use it would be shut by then. After the
    // brush, 6.5 seconds are still within the limit and 7.1 are past it.
    RunFor(5);
    Tap("Pots/orange");
    EXPECT_EQ(ColourPanelController::colour, Color({1, 0.52f, 0.16f}));
    RunFor(6);
    Use("PaintBrush", kOnHair);
    RunFor(6.5);
    EXPECT_TRUE(PaintsAreOut());
    RunFor(0.6);
    EXPECT_FALSE(PaintsAreOut());
    EXPECT_FALSE(State().activeButton);
}

TEST_F(ToolButtons, EveryPotGivesTheColourThatItShows) {
    OpenPaints();
    for (const Ref<SceneObject>& pot : Get("Pots")->Children()) {
        Tap(pot->Path());
        const Color off = ColourPanelController::colour - pot->GetComponent<Image>()->color;
        // The three channel differences together may reach 0.01, about two and a half steps of
        // 1/255, which leaves room for rounding but not for a neighbouring colour. Alpha is not
        // compared.
        EXPECT_LT(std::abs(off.r) + std::abs(off.g) + std::abs(off.b), 0.01f) << pot->Name();
    }
}

TEST_F(ToolButtons, ThePotsComingOutForTheFirstTimeInAVisitMakeThePaintWhite) {
    ColourPanelController::colour = {1, 0, 0}; // as the last visit left it
    OpenPaints();
    EXPECT_EQ(ColourPanelController::colour, kWhite);
    Tap("Pots/red");
    // The second opening in the same visit must keep the red just chosen; only the first one
    // resets the paint.
    Tap("ClosePaints");
    RunFor(0.3);
    OpenPaints();
    EXPECT_EQ(ColourPanelController::colour, Color(1, 0, 0));
}

TEST_F(ToolButtons, AnotherToolShutsTheColourPanelAndThePaintButtonOpensItAgain) {
    OpenPaints();
    Use("comb", kOnHair);
    EXPECT_FALSE(PaintsAreOut());
    OpenPaints();
    EXPECT_TRUE(PaintsAreOut());
    // The paint button is still the one pressed, and gives way to the next tap on any tool.
    Use("comb", kOnHair);
    // This tap does two things: it makes the comb the active button and, as the paint button gives
    // way, brings the pots out again.
    Tap("comb");
    RunFor(1.1);
    EXPECT_TRUE(PaintsAreOut());
    EXPECT_EQ(State().activeButton, Get<Button>("comb"));
}

TEST_F(ToolButtons, ABrushHeldWhileItsPanelClosesIsBackInItsCupTheNextTime) {
    OpenPaints();
    const Vec2 cup = Get("PaintBrush")->Position();
    Hold("PaintBrush", kOnHair);
    // Eight seconds outlast the panel's seven, so it closes with the brush still in the hand.
    RunFor(8);
    LetGo();
    OpenPaints();
    EXPECT_NEAR_POINT(Get("PaintBrush")->Position(), cup, 0.01f);
}

TEST_F(ToolButtons, OnlyATapOnThePaintButtonBringsThePotsOut) {
    Use("brush", kOnHair);
    RunFor(1.1);
    EXPECT_FALSE(PaintsAreOut());
    EXPECT_EQ(State().mode, Mode::MODE_COLORING);
    OpenPaints();
    EXPECT_TRUE(PaintsAreOut());
}

TEST_F(ToolButtons, ThePaintIsWhiteBeforeThePotsHaveBeenOut) {
    // Counts the pieces of hair whose sprite is pure white. There must be none beforehand, so that
    // any found later come from the brush.
    const auto whiteCurls = [] {
        return std::ranges::count_if(FindAll<HairStartInform>(),
                                     [](auto& curl) { return curl->sprite->color == kWhite; });
    };
    ASSERT_EQ(whiteCurls(), 0);
    Use("brush", kOnHair);
    EXPECT_FALSE(PaintsAreOut());
    EXPECT_GT(whiteCurls(), 0);
}

TEST_F(ToolButtons, ADragExplainsItsToolUnlessItIsIgnored) {
    Visit().instrumentDragWorking = true;
    Use("comb", kOnHair);
    EXPECT_FALSE(Sounds("hp-23"));
    Visit().instrumentDragWorking = false;
    Use("comb", kOnHair);
    EXPECT_TRUE(Sounds("hp-23"));
}

TEST_F(ToolButtons, NoTwoLinesSoundAtOnceHoweverFastTheToolsChangeAndTheClientIsHeardOverThem) {
    const auto count = [](std::string_view prefix) {
        return std::ranges::count_if(SoundOutput::PlayingClips(),
                                     [&](const std::string& clip) { return clip.starts_with(prefix); });
    };
    // Set if a client's sound is ever heard together with a tool's line. Without it the limit of
    // one line could be met by a client who stays silent.
    bool reactedOverALine = false;
    for (const char* tool : {"dryer", "dryer", "dryer", "dryer", "dryer", "dryer", "towel", "scissors", "balm"}) {
        Hold(tool, kOnHair);
        for (int frame = 0; frame < 55; ++frame) {
            // Each tool is held for 40 frames and let go for 15, so the next one comes within a
            // second, while the line before may still be sounding.
            if (frame == 40) Release();
            Frames();
            ASSERT_LE(count("hp-"), 1) << tool;
            reactedOverALine |= count("hp-") == 1 && count("DogBoy") > 0;
        }
    }
    EXPECT_TRUE(reactedOverALine);
}

TEST_F(ToolButtons, EveryTapThatTheElixirTakesBringsAHairstyle) {
    Tap("elixir");
    while (Visit().instrumentDragWorking) Frames();
    // This tap comes on the first frame without the lock, the earliest at which it can be taken,
    // and must still count: two taps, hairstyle 2.
    Tap("elixir");
    RunFor(1.1);
    EXPECT_EQ(Visit().client->index, 2);
}

TEST_F(ToolButtons, TheElixirsLockEndsEvenIfItsCabinetIsHidden) {
    Tap("elixir");
    // A lock timed by something that stops with the hidden cabinet would never end. It must still
    // be on after 1.4 seconds and off after 1.6.
    Get("RightCabinet")->SetActive(false);
    RunFor(1.4);
    EXPECT_TRUE(Visit().instrumentDragWorking);
    RunFor(0.2);
    EXPECT_FALSE(Visit().instrumentDragWorking);
}

using ToolLooks = GameTest;

TEST_F(ToolLooks, AButtonShowsTheStoredLookOrElseTheFirst) {
    AddDocument("asset", "Plain", "SkinObject: {Sprite: salon/tools/comb}");
    AddDocument("asset", "Fancy", "SkinObject: {Sprite: salon/tools/towel}");
    SettingsStore::SetText("chosen", "Fancy");
    SettingsStore::SetText("unknown", "Gone");
    // Each object's name is also the key under which its look is stored. "chosen" finds Fancy and
    // shows the towel, "unknown" finds a name that is not among the skins, and "unset" finds
    // nothing, so both fall back to Plain, the first in the list.
    const std::string body =
        ": {Image: {}, Button: {}, Instrument: {_skins: [Plain, Fancy], _sprite: ., _spriteLine: .}}\n";
    LoadScene("chosen" + body + "unknown" + body + "unset" + body);
    EXPECT_EQ(Get<Image>("chosen")->sprite->Name(), "towel");
    EXPECT_EQ(Get<Image>("unknown")->sprite->Name(), "comb");
    EXPECT_EQ(Get<Image>("unset")->sprite->Name(), "comb");
}

} // namespace
