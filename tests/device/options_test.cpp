/*
 * Checks that command-line arguments become the matching Options, and that whatever cannot be
 * understood raises BadOption instead of being passed over.
 */
#include "device/options.h"

#include <gtest/gtest.h>

namespace {

using namespace device;

TEST(Options, DescribeTheDevice) {
    const Options options = ParseOptions(std::vector{"--platform", "ios", "--size", "1024x768", "--network", "none",
                                                     "--language", "Russian", "--seed", "0", "--scene", "InSalon"});
    EXPECT_EQ(options.platform, Platform::IOS);
    EXPECT_EQ(std::pair(options.width, options.height), std::pair(1024, 768));
    EXPECT_EQ(options.network, engine::Reachability::None);
    // Joined so that one comparison covers both texts.
    EXPECT_EQ(options.language + options.scene, "RussianInSalon");
    EXPECT_EQ(options.seed, 0u);
}

TEST(Options, BadOnesAreRefused) {
    // Among them are a missing value, a width of zero, a third dimension, a negative seed and an
    // option's name standing where a value belongs.
    const std::vector<const char*> cases[] = {
        {"--colour", "red"},  {"stray"},           {"--size"},
        {"--size", "1280"},   {"--size", "0x720"}, {"--size", "99x99x99"},
        {"--platform", "tv"}, {"--seed", "-1"},    {"--data", "--help"},
        {"--network", ""},
    };
    for (const auto& arguments : cases) EXPECT_THROW(ParseOptions(arguments), BadOption) << arguments.back();
}

} // namespace
