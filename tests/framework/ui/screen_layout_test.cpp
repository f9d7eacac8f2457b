/*
 * Sets the screen's size and insets, builds small scenes from YAML text and checks what the
 * interface code makes of them: camera size, world edges, anchors, and also steady rotation, the
 * quality menu and the pausing of tweens. Size and insets are shared state, so a test sets them
 * before it loads a scene, or lets a frame pass after changing them under a loaded one.
 */
#include "engine/animation/tweens.h"
#include "engine/core/clock.h"
#include "engine/render/quality.h"
#include "engine/storage/settings_store.h"
#include "framework/core/pause_manager.h"
#include "framework/ui/endless_rotation.h"
#include "framework/ui/linker.h"
#include "framework/ui/quality_settings_menu.h"
#include "framework/ui/safe_area_container.h"
#include "framework/ui/tween_init.h"
#include "support/game_test.h"

namespace MOX {
namespace {

using Utility::SafeAreaAlignment;
using Utility::SafeAreaContainer;

constexpr float kClose = 1e-3f;

class ScreenLayoutTest : public GameTest {
protected:
    /// The view runs from (-9, -3) to (11, 7), at 100 pixels a unit.
    static void LoadWithCamera(const std::string& yaml) {
        Screen::Resize(2000, 1000);
        // Camera size is half the view's height, so 1000 pixels show 10 units and 2000 show 20,
        // centred on (1, 2). The added text must hold top-level entries of the same document.
        LoadScene("Eye: {position: [1, 2, -10], Camera: {size: 5}}\n" + yaml);
    }

    static void LoadQualityMenu() {
        LoadScene(R"(
Menu:
  QualitySettingsMenu: {levelName: Name, fillProgress: Bar, increaseLevel: Up, decreaseLevel: Down}
  children: {Name: {Text: }, Bar: {UiRect: }, Up: {PointerClickHandler: }, Down: {PointerClickHandler: }})");
    }
    static std::pair<std::string, float> ShownAfter(std::string_view control) {
        Get<PointerClickHandler>(control)->Click();
        return {Get<Text>("Name")->text, Get<UiRect>("Bar")->GetAnchors().max.x};
    }
};

// The scene lists the cameras in the reverse of their rank, so scene order cannot explain the
// result. Switching off each winner lets the next rank show.
TEST_F(ScreenLayoutTest, TheCameraIsTheTaggedOneOrTheNamedOneOrTheFirst) {
    LoadScene("{First: {Camera: }, Main Camera: {Camera: }, Tagged: {tag: MainCamera, Camera: }}");
    for (const char* name : {"Tagged", "Main Camera", "First"}) {
        EXPECT_EQ(GetScreen::FindCamera()->Name(), name);
        Get(name)->SetActive(false);
    }
    EXPECT_FALSE(GetScreen::FindCamera());
}

TEST_F(ScreenLayoutTest, EdgesAreInWorldUnits) {
    // Insets are in pixels, left and bottom first, then right and top: 200 and 100 move the safe
    // corner from (-9, -3) to (-7, -2), and 50 lowers the top from 7 to 6.5.
    Screen::SetInsets({200, 100}, {0, 50});
    LoadWithCamera("");
    EXPECT_EQ(Vec2(GetScreen::left(), GetScreen::bottom()), Vec2(-9, -3));
    EXPECT_EQ(Vec2(GetScreen::right(), GetScreen::top()), Vec2(11, 7));
    EXPECT_EQ(Vec2(GetScreen::width(), GetScreen::height()), Vec2(20, 10));
    EXPECT_EQ(GetScreen::MinWorld(Get<Camera>("Eye")), Vec3(-9, -3, -10));
    EXPECT_NEAR_POINT(Vec2(SafeAreaContainer::left(), SafeAreaContainer::bottom()), Vec2(-7, -2), kClose);
    EXPECT_NEAR_POINT(Vec2(SafeAreaContainer::right(), SafeAreaContainer::top()), Vec2(11, 6.5f), kClose);
    EXPECT_NEAR_POINT(GetScreen::WorldToScreenPoint(SafeAreaContainer::CenterSafeAreaWorld()), Vec2(1100, 525), 0.01f);
}

TEST_F(ScreenLayoutTest, ObjectsGoToTheirAnchors) {
    // An axis without an alignment keeps its coordinate and ignores its offset: in the first case
    // x is 11 - 1 and y stays 4. Relative offsets are shares of half the view counted from its
    // centre, even with a side named: 1 + 0.5 * 10 = 6 and 2 + 0.2 * 5 = 3.
    const std::pair<std::string, Vec2> cases[] = {
        {"Alignment: {hAlign: right, xOffset: -1, yOffset: 9}", {10, 4}},
        {"Alignment: {hAlign: left, vAlign: top, yOffset: -1}", {-9, 6}},
        {"Alignment: {hAlign: center, vAlign: bottom, xOffset: 2, awakeApply: false}", {3, -3}},
        {"Alignment: {relative: true, hAlign: left, xOffset: 0.5, yOffset: 0.2}", {6, 3}},
        {"SafeAreaAlignment: {hAlign: left, vAlign: top, xOffset: 1}", {-6, 6.5f}},
        {"SafeAreaAlignment: {hAlign: center, vAlign: center}", {2, 2.25f}},
        {"SafeAreaAlignment: {vAlign: bottom, relativeSafeArea: false}", {3, -3}},
    };
    Screen::SetInsets({200, 100}, {0, 50});
    for (const auto& [component, place] : cases) {
        LoadWithCamera("Toy: {position: [3, 4, 5], " + component + "}");
        EXPECT_LT(glm::distance(Get("Toy")->Position(), Vec3(place, 5)), kClose) << component;
    }
}

TEST_F(ScreenLayoutTest, OffsetsPutAnObjectBackWhereItWas) {
    LoadWithCamera("Toy: {Alignment: {hAlign: right, vAlign: top, xOffset: -5, yOffset: -1}}");
    EXPECT_EQ(SafeAreaAlignment::CalculateOffsetForPosition(Get("Toy")->Position(), Get<Camera>("Eye"),
                                                            SafeAreaAlignment::hAlignment::right,
                                                            SafeAreaAlignment::vAlignment::none),
              Vec2(-5, 0));
    // Turns the place into shares of half the view, (6 - 1) / 10 = 0.5 across, so aligning again
    // must leave the toy where it stands.
    Get<Alignment>("Toy")->GetRelativePosition();
    Get<Alignment>("Toy")->SetAlignment();
    EXPECT_NEAR_POINT(Get("Toy")->Position(), Vec2(6, 6), kClose);
    EXPECT_FLOAT_EQ(Get<Alignment>("Toy")->xOffset, 0.5f);
}

TEST_F(ScreenLayoutTest, TheCameraIsSizedByTheTableOfAspects) {
    const struct {
        int width, height;
        float size;
        bool stays = false;
    } cases[] = {{1920, 1080, 5, true}, {1080, 1920, 5},      {2340, 1080, 4.507f}, {2048, 1536, 5.714f},
                 {1080, 2340, 5.493f},  {1280, 800, 5.5556f}, {1280, 1024, 5}};
    // The component stays only at 1920 by 1080; at the other sizes it is gone after loading, even
    // where the size is still 5. At 1280 by 800 the width of 16:9 is kept, 5 * 1.7778 / 1.6 =
    // 5.5556, but that rule does not give the other rows.
    for (const auto& [width, height, size, stays] : cases) {
        Screen::Resize(width, height);
        LoadScene("Eye: {Camera: {size: 5}, SmartAspectRatio: }");
        EXPECT_NEAR(Get<Camera>("Eye")->size, size, kClose) << width << "x" << height;
        EXPECT_EQ(bool(Get<SmartAspectRatio>("Eye")), stays) << width << "x" << height;
    }
}

TEST_F(ScreenLayoutTest, ContainersFollowTheSafeArea) {
    Screen::Resize(1000, 2000);
    LoadScene("{Both: {UiRect: , SafeAreaContainer: }, Tall: {UiRect: , SafeAreaContainer: {ignoreY: true}},"
              " Wide: {UiRect: , SafeAreaContainer: {ignoreX: true}}, Bare: {SafeAreaContainer: }}");
    EXPECT_TRUE(TakeError("Cannot apply safe area - no UiRect found on Bare"));
    EXPECT_EQ(Get<UiRect>("Both")->GetAnchors(), Anchors::Stretch());

    Screen::SetInsets({250, 250}, {500, 500});
    // No refresh is asked for: the containers must notice the new insets themselves within a
    // frame. An ignored axis keeps 0 to 1.
    Frames();
    EXPECT_EQ(Get<UiRect>("Both")->GetAnchors(), (Anchors{{0.25f, 0.125f}, {0.5f, 0.75f}}));
    EXPECT_EQ(Get<UiRect>("Tall")->GetAnchors(), (Anchors{{0.25f, 0}, {0.5f, 1}}));
    EXPECT_EQ(Get<UiRect>("Wide")->GetAnchors(), (Anchors{{0, 0.125f}, {1, 0.75f}}));
}

TEST_F(ScreenLayoutTest, AFitWaitsUntilTheScreenHasASize) {
    LoadScene("{Kept: {UiRect: }, Gone: {UiRect: }}");
    Screen::Resize(0, 0);
    for (const char* name : {"Kept", "Gone"}) SafeAreaContainer::Refresh(Get<UiRect>(name), false, false);
    // Its fit is still waiting for a screen size, so the wait must survive the loss of its target.
    Destroy(Get("Gone"));
    Frames(3);
    Screen::Resize(800, 600);
    Frames();
    EXPECT_EQ(Get<UiRect>("Kept")->GetAnchors(), Anchors::Stretch());
}

TEST_F(ScreenLayoutTest, RotationIsByTheFrameEvenInAPause) {
    LoadScene("Wheel: {EndlessRotation: {current_speed: [0, 0, 3]}}");
    const float start = Get("Wheel")->LocalAngle();
    Clock::SetScale(0);
    Frames(10);
    Get<EndlessRotation>("Wheel")->SetSpeed({0, 0, -1});
    Frames(10);
    // Ten frames at 3 and ten at -1 make 20, with the clock stopped throughout.
    EXPECT_NEAR(Get("Wheel")->LocalAngle() - start, 20, 0.01f);
}

TEST_F(ScreenLayoutTest, ANoticesIndicatorTurnsOnlyWhileItIsEndless) {
    const Ref<WarningPanel> panel = WarningPanel::Show(true)->SetEndlessProgress(false);
    const auto turners = [&] { return panel->Self()->GetComponentsInChildren<EndlessRotation>(Inactive::Include); };
    EXPECT_TRUE(turners().empty());
    panel->SetProgress(0.5f)->SetEndlessProgress()->SetEndlessProgress();
    EXPECT_EQ(turners().size(), 1u);
    panel->HideProgressIndicator();
    EXPECT_TRUE(turners().empty());
}

TEST_F(ScreenLayoutTest, QualityStepsWithinItsLevelsAndAppliesOnClosing) {
    // A stored level beyond the last counts as the last, so Up changes nothing. With three levels
    // the bar stands at index / 2.
    SettingsStore::SetInt("QualitySettingsLevel", 99);
    LoadQualityMenu();
    using Shown = std::pair<std::string, float>;
    EXPECT_EQ(ShownAfter("Up"), Shown("High", 1));
    EXPECT_EQ(ShownAfter("Down"), Shown("Medium", 0.5f));
    EXPECT_EQ(ShownAfter("Down"), Shown("Low", 0));
    EXPECT_EQ(ShownAfter("Down"), Shown("Low", 0));
    EXPECT_EQ(SettingsStore::GetInt("QualitySettingsLevel", -1), 0);
    // Each press has stored its level, yet the running quality changes only when the menu is
    // switched off.
    EXPECT_EQ(Quality::Current(), 2);
    Get("Menu")->SetActive(false);
    EXPECT_EQ(Quality::Current(), 0);
}

TEST_F(ScreenLayoutTest, ThePauseResumesOnlyTheTweensThatItStopped) {
    Initialize::TweenInit::InitDefault();
    // The first tween runs on real time for 1 s, so the 2 s spent in the pause would finish it if
    // the pause did not stop it.
    const Tween running = TimingTween(this, 1).SetRealTime(), held = TimingTween(this, 1);
    held.Pause();
    PauseManager::SetPause(true);
    RunFor(2);
    PauseManager::SetPause(false);
    EXPECT_TRUE(running.IsPlaying());
    EXPECT_FALSE(held.IsPlaying());

    // The first pause stopped and resumed this tween. Now it is stopped by hand, and the second
    // pause must not resume it from an old list.
    running.Pause();
    PauseManager::SetPause(true);
    PauseManager::SetPause(false);
    EXPECT_FALSE(running.IsPlaying());
}

} // namespace
} // namespace MOX
