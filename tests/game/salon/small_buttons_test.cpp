/*
 * Runs small salon controls through simulated frames and checks when they move and when they keep
 * still. One helper turns a condition sampled frame by frame into a list of seconds, so a test can
 * state a timetable instead of exact frames. The timed tests then change the state that ends the
 * movement and watch again for longer than the first movement took to come. The last test restarts
 * a whole bar scene and checks what survives.
 */
#include "game/salon/small_buttons.h"

#include "engine/core/clock.h"
#include "game/salon/bar_test.h"
#include "game/salon/cape.h"

namespace {

class SmallButtons : public GameTest {
protected:
    /// The whole seconds in which `isAstir` held at some time, of the next `count` real ones.
    static std::vector<int> SecondsAstir(int count, const std::function<bool()>& isAstir) {
        // Frames 0 to 10 of each second are not sampled, so a movement that spills slightly over a
        // boundary is not credited to the next second as well.
        std::vector<int> seconds;
        for (int second = 0; second < count; ++second) {
            bool astir = false;
            for (int frame = 0; frame < 60; ++frame) {
                Frames();
                astir |= frame > 10 && isAstir();
            }
            if (astir) seconds.push_back(second);
        }
        return seconds;
    }
    static bool IsSwollen() { return Get("Toy")->LocalScale().x > 1.01f; }
};

using testing::ElementsAre;
using testing::IsEmpty;

TEST_F(SmallButtons, AButtonShakesInRealTimeFromTenSecondsAfterTheCapeUntilItIsDisabled) {
    LoadScene("Toy: {position: [3, 4], ButtonPunch: {}}");
    const auto isOff = [] { return glm::distance(Get("Toy")->Position(), Vec3(3, 4, 0)) > 0.01f; };
    EXPECT_THAT(SecondsAstir(12, isOff), IsEmpty());
    // With the scale at zero, a shake timed by the scaled clock would never come.
    Clock::SetScale(0);
    CapeSkinController::onCapeDressed()();
    EXPECT_THAT(SecondsAstir(20, isOff), ElementsAre(10, 11, 17, 18));
    Get<ButtonPunch>("Toy")->SetEnabled(false);
    CapeSkinController::onCapeDressed()();
    EXPECT_THAT(SecondsAstir(12, isOff), IsEmpty());
}

TEST_F(SmallButtons, TheOkButtonBeckonsUntilAVisitHasBeenFinished) {
    const std::string scene = "Toy: {FingerOnFinishButton: {_okeyButton: .}}";
    LoadScene(scene);
    EXPECT_THAT(SecondsAstir(35, IsSwollen), ElementsAre(20, 21, 22, 31, 32, 33));
    SettingsStore::SetInt("GameFinished", 1);
    LoadScene(scene);
    EXPECT_THAT(SecondsAstir(25, IsSwollen), IsEmpty());
}

TEST_F(SmallButtons, APanelSlidesAlongTheWorldOncePerChange) {
    LoadScene("Toy: {position: [-820, 5], APanelController: {}}");
    std::vector<bool> told;
    APanelController::panelShowed() += [&](bool show) { told.push_back(show); };
    const Ref<APanelController> panel = Get<APanelController>("Toy");
    panel->ShowPanelTween(true);
    RunFor(0.5);
    EXPECT_NEAR_POINT(Get("Toy")->Position(), Vec2(-410, 5), 1);
    // The repeated call comes halfway, at -410. The panel still arrives after the second half
    // second, so its slide was not started afresh, yet the listener is told again.
    panel->ShowPanelTween(true);
    RunFor(0.5);
    EXPECT_NEAR_POINT(Get("Toy")->Position(), Vec2(0, 5), 1);
    panel->ShowPanelWithoutEventTween(false);
    RunFor(1);
    EXPECT_NEAR_POINT(Get("Toy")->Position(), Vec2(-820, 5), 1);
    EXPECT_THAT(told, ElementsAre(true, true));
}

using RestartButton = BarTest;

TEST_F(RestartButton, DropsTheFinishedClientAndUnpausesEvenWhenTappedTwice) {
    Enter("InSalon");
    const Ref<InSalonSceneController> before = &Visit();
    const Ref<SceneObject> client = before->client->Self();
    before->FinishLevel();
    Clock::SetScale(0);
    for (int i = 0; i < 2; ++i) TapAt(Area("Restart").Center());
    RunFor(6);
    EXPECT_EQ(Stage::Active()->Name(), "InSalon");
    // A Ref turns false once its object is destroyed, so these two show that the old visit and its
    // client are gone.
    EXPECT_FALSE(before);
    EXPECT_FALSE(client);
    EXPECT_TRUE(Visit().client);
    EXPECT_TRUE(MainGameController::Instance()->firstPlay);
    EXPECT_EQ(Clock::Scale(), 1);
}

} // namespace
