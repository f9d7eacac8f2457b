/*
 * Checks the engine's basic building blocks on small examples: handles, events, the log, random
 * numbers, rotations and packed data. The tests look mostly at the edges, such as a target that is
 * gone or a handler that throws. Errors that reach the log are claimed with TakeError by a part of
 * their text.
 */
#include <set>

#include "engine/assets/packed_data.h"
#include "engine/assets/yaml.h"
#include "engine/core/random.h"
#include "support/engine_test.h"

namespace {

struct Counter : Tracked {
    void Add(int amount) { total += amount; }
    void Subtract(int amount) { total -= amount; }
    int total = 0;
};

using Core = EngineTest;

TEST_F(Core, AHandleStaysDeadWhenAnotherTakesItsTargetsPlace) {
    auto counter = std::make_unique<Counter>();
    const Ref<Counter> handle = counter.get();
    counter.reset();
    // The new object may land at the address of the old one, so a handle that compared bare
    // addresses could come back to life here.
    counter = std::make_unique<Counter>();
    EXPECT_FALSE(handle);
    EXPECT_EQ(handle, Ref<Counter>());
    EXPECT_NE(handle, Ref(counter.get()));
    EXPECT_THROW(handle->Add(1), MissingReference);
}

TEST_F(Core, HandlersAreToldApartByTargetAndMethodAndDieWithTheirOwner) {
    Counter kept, dropped;
    auto shortLived = std::make_unique<Counter>();
    Event<int> event;
    event += [](int) { throw std::runtime_error("grumpy"); };
    event += {&kept, &Counter::Add};
    event += {&dropped, &Counter::Add};
    // Were this lambda still called after its owner is gone, it would run after Add and leave 1000
    // instead of 3.
    event += {shortLived.get(), [&](int) { kept.total = 1000; }};
    event -= {&kept, &Counter::Subtract};
    event -= {&dropped, &Counter::Add};
    shortLived.reset();
    event(3);
    EXPECT_EQ(kept.total, 3);
    EXPECT_EQ(dropped.total, 0);
    EXPECT_TRUE(TakeError("grumpy"));
}

TEST_F(Core, AHandlerMayDestroyItsEvent) {
    auto event = std::make_unique<Event<>>();
    bool heard = false;
    *event += [&] { event.reset(); };
    *event += [&] { heard = true; };
    (*event)();
    EXPECT_TRUE(heard);
}

TEST_F(Core, TheLogTellsFourLevelsToItsListenersWhoDoNotHearThemselves) {
    std::string heard;
    Log::Written() += {this, [&](LogLevel level, std::string_view line) {
                           heard += fmt::format("{}:{} ", int(level), line);
                           // This reaches stderr but not heard, because the listener is still busy
                           // with "echo" when it is logged. The report of "deaf" passes it by in
                           // the same way.
                           if (line == "echo") Log::Info("echoed");
                           if (line == "stop") throw std::runtime_error("deaf");
                       }};
    testing::internal::CaptureStderr();
    Log::Info("echo");
    Log::Warning("careful");
    Log::Error("stop");
    Log::Exception(std::runtime_error("thrown"));
    Log::Info("still heard");
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "[info] echo\n[info] echoed\n[warning] careful\n[error] stop\n"
              "[exception] Event: deaf\n[exception] thrown\n[info] still heard\n");
    EXPECT_EQ(heard, "0:echo 1:careful 2:stop 3:thrown 0:still heard ");
    EXPECT_TRUE(TakeError("stop") && TakeError("thrown"));
}

TEST_F(Core, WholeNumbersAreDrawnFromTheFirstBoundTowardsTheSecond) {
    const auto drawn = [](int first, int last) {
        std::set<int> numbers;
        // With three possible values, 200 even draws miss one with a chance of about 3 *
        // (2/3)^200, so the sets can be compared exactly.
        for (int draw = 0; draw < 200; ++draw) numbers.insert(Random::Range(first, last));
        return numbers;
    };
    EXPECT_EQ(drawn(-1, 2), (std::set{-1, 0, 1}));
    EXPECT_EQ(drawn(5, 2), (std::set{5, 4, 3}));
    EXPECT_EQ(drawn(7, 7), std::set{7});
}

TEST_F(Core, EulerAnglesComeBackAsTheyWentIn) {
    for (const Vec3& angles : {Vec3(0, 0, 250), Vec3(0, 180, 30), Vec3(20, 300, 100)})
        EXPECT_LT(glm::distance(ToEuler(FromEuler(angles)), angles), 0.01f);
    // The short way from 350 to 30 is 40 degrees through zero, and half of it ends at 10;
    // averaging the numbers would give 190.
    EXPECT_NEAR(ToEuler(BlendRotation(RotationZ(350), RotationZ(30), 0.5f)).z, 10, 0.01f);
}

TEST_F(Core, PackedDataKeepsValuesAndLinesAndRefusesEveryTruncation) {
    const Data data = ParseYaml("a: [1, two, {a: two}]\nb:\n  c:\n", "some.yaml");
    const std::string bytes = PackData(data);
    EXPECT_EQ(UnpackData(bytes), data);
    EXPECT_EQ(UnpackData(bytes)["b"]["c"].source.line, 3);
    EXPECT_EQ(UnpackData(bytes)["b"].source.file, "some.yaml");
    // Starts at size 0, so empty input has to be refused as well.
    for (std::size_t size = 0; size < bytes.size(); ++size) EXPECT_THROW(UnpackData(bytes.substr(0, size)), DataError);
}

} // namespace
