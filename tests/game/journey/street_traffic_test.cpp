/*
 * Checks how CarController spawns cars and sends them from a start position to the finish with the
 * same index. SpawnCar makes a car as a child of its start and goes on to spawn more at intervals.
 * The tests call it by hand and read those children to count and follow the cars.
 */
#include <gmock/gmock.h>

#include "engine/animation/tween.h"
#include "game/journey/street_traffic.h"
#include "support/game_test.h"

namespace {

using namespace engine;
using game::CarController;

class StreetTraffic : public GameTest {
protected:
    StreetTraffic() {
        LoadScene(R"(
          Traffic:
            CarController:
              _cars: [{template: Traffic/CoralCar}, {template: Traffic/SkyCar}]
              _startPositions: [A, B]
              _finishPositions: [FinishA, FinishB, Spare]
          A: {position: [-20, 0]}
          B: {position: [20, -2]}
          FinishA: {position: [20, 0]}
          FinishB: {position: [-20, -2]}
          Spare: {position: [0, 9]}
        )");
    }
    static std::vector<Ref<SceneObject>> Cars() {
        std::vector<Ref<SceneObject>> cars;
        for (const char* start : {"A", "B"})
            for (const auto& car : Get(start)->Children()) cars.push_back(car);
        return cars;
    }
};

TEST_F(StreetTraffic, EachCarDrivesFromItsStartToTheFinishOfTheSameIndexAndStaysThere) {
    for (int i = 0; i < 8; ++i) Get<CarController>("Traffic")->SpawnCar(); // each starts its own round of spawning
    // Collected before time runs on, the list holds just the eight cars made by hand; the rounds
    // they started add more while these drive.
    const auto cars = Cars();
    ASSERT_EQ(cars.size(), 8u);
    RunFor(6.1);
    for (const auto& car : cars) {
        const bool fromA = car->Parent()->Name() == "A";
        EXPECT_NEAR_POINT(car->Position(), fromA ? Vec2(20, 0) : Vec2(-20, -2), 0.5);
    }
    EXPECT_THAT(cars, testing::Contains(
                          testing::Truly([](const Ref<SceneObject>& car) { return car->Parent()->Name() == "A"; })));
    EXPECT_THAT(cars, testing::Contains(
                          testing::Truly([](const Ref<SceneObject>& car) { return car->Parent()->Name() == "B"; })));
}

TEST_F(StreetTraffic, OneCarEveryOneAndAHalfSecondsUntilTheControllerIsGoneAndTheLastStopsWhereItIsOnDisable) {
    Get<CarController>("Traffic")->SpawnCar();
    // Cars come at 0, 1.5, 3 and 4.5 s, which gives 1 at 1.4 s, 2 at 1.6 s and 4 at 4.6 s.
    RunFor(1.4);
    EXPECT_EQ(Cars().size(), 1u);
    RunFor(0.2);
    EXPECT_EQ(Cars().size(), 2u);
    RunFor(3);
    EXPECT_EQ(Cars().size(), 4u);

    const auto last = Cars().back();
    Get<CarController>("Traffic")->SetEnabled(false);
    const Vec3 stopped = last->Position();
    RunFor(1);
    EXPECT_EQ(last->Position(), stopped);

    Destroy(Get("Traffic"));
    const std::size_t made = Cars().size();
    // Five seconds is longer than three rounds of 1.5 s, so a spawn still pending would show.
    RunFor(5);
    EXPECT_EQ(Cars().size(), made);
}

} // namespace
