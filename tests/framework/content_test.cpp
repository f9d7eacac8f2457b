/*
 * Checks that the program finds its content: the Scenes folder must not list empty.
 */
#include "support/game_test.h"

namespace {

TEST_F(GameTest, FindsItsContentBesideTheProgram) { EXPECT_FALSE(Resources::List("Scenes").empty()); }

} // namespace
