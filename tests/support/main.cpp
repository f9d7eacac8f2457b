#include <cstdlib>

#include <gtest/gtest.h>

namespace {

/// What one test leaves in the engine would mislead the next.
class OneTestOnly : public testing::EmptyTestEventListener {
    void OnTestProgramStart(const testing::UnitTest& tests) override {
        if (tests.test_to_run_count() <= 1) return;
        std::fputs("Every test needs a process of its own: use ./test PATTERN, or a filter that names one.\n", stderr);
        std::exit(2);
    }
};

} // namespace

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    // The stand-in's ads would come between the scenes of every test that plays on; those about ads switch them on.
    setenv("ADS_STAND_IN", "off", 0);
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new OneTestOnly);
    return RUN_ALL_TESTS();
}
