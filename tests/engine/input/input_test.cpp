/*
 * Checks how raw input events become the state that a frame sees. Feed hands over an event without
 * running a frame, while Press, MoveTo and Release run one as well, so the choice between them
 * decides what arrives together.
 */
#include "engine/input/swipes.h"
#include "support/engine_test.h"

namespace {

using Kind = FingerInput::Kind;
using Phase = Touch::Phase;

class Fingers : public EngineTest {
protected:
    static void Feed(Kind kind, int id, Vec2 position) { Input::Feed(FingerInput{kind, id, position}); }
};

TEST_F(Fingers, TapsWithinOneFrameEachShowTheirLandingAndTheirLifting) {
    for (const Vec2& place : {Vec2(10, 10), Vec2(50, 50)}) {
        Feed(Kind::Down, 0, place);
        // The lifting point differs by one, so a landing frame that already took in the lifting
        // would show the wrong position.
        Feed(Kind::Up, 0, place + 1.0f);
    }
    // The four events fed at once are played out over four frames, so that no landing is swallowed
    // by its own lifting.
    for (const Vec2& place : {Vec2(10, 10), Vec2(50, 50)}) {
        Frames();
        EXPECT_TRUE(Input::WentDown() && Input::IsHeld() && !Input::WentUp());
        EXPECT_EQ(Input::PointerPosition(), place);
        Frames();
        EXPECT_TRUE(Input::WentUp() && !Input::IsHeld());
        ASSERT_EQ(Input::TouchCount(), 1);
        EXPECT_EQ(Input::Touches()[0].phase, Phase::Ended);
    }
    Frames();
    EXPECT_FALSE(Input::WentUp());
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(Fingers, OnlyTheFirstIsThePointerAndMovesAddUp) {
    Press({10, 10}, 7);
    Press({90, 90}, 3);
    EXPECT_FALSE(Input::WentDown());
    Feed(Kind::Move, 3, {95, 90});
    MoveTo({99, 92}, 3);
    ASSERT_EQ(Input::TouchCount(), 2);
    EXPECT_EQ(Input::Touches()[0].phase, Phase::Stationary);
    // From (90, 90) through (95, 90) to (99, 92) within one frame: the two moves add up to (9, 2).
    EXPECT_EQ(Input::Touches()[1].delta, Vec2(9, 2));

    Release(7);
    EXPECT_TRUE(Input::WentUp());
    // Finger 3 does not inherit the pointer, which stays where finger 7 left it.
    MoveTo({200, 200}, 3);
    Release(3);
    EXPECT_FALSE(Input::WentUp());
    EXPECT_EQ(Input::PointerPosition(), Vec2(10, 10));
}

TEST_F(Fingers, WithoutMultiTouchASecondIsIgnoredForAsLongAsItStays) {
    Input::multiTouch = false;
    Press({10, 10}, 0);
    Press({90, 90}, 1);
    EXPECT_EQ(Input::TouchCount(), 1);
    Release(0);
    // This finger came down while the other was there, so it stays ignored even when alone, until
    // it is lifted itself.
    MoveTo({95, 95}, 1);
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_EQ(Input::PointerPosition(), Vec2(10, 10));

    Feed(Kind::Up, 1, {95, 95});
    MoveTo({30, 30}, 1);
    EXPECT_EQ(Input::PointerPosition(), Vec2(30, 30)) << "hovering";
    Press({40, 40}, 1);
    EXPECT_TRUE(Input::WentDown());
}

TEST_F(Fingers, CancellingLetsGoOfEverythingButKeepsTheTilt) {
    Input::Feed(KeyInput{Key::Left, true});
    Input::Feed(SecondaryButtonInput{true});
    Press({10, 10});
    // No frame has taken this landing in when everything is cancelled, so it is dropped and a
    // single touch remains.
    Feed(Kind::Down, 1, {20, 20});
    Input::Feed(TiltInput{{1, 0, 0}});
    Input::CancelAll();
    Frames();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::Touches()[0].phase, Phase::Cancelled);
    EXPECT_FALSE(Input::IsHeld() || Input::IsHeld(PointerButton::Secondary) || Input::IsHeld(Key::Left));
    EXPECT_EQ(Input::Tilt(), Vec3(1, 0, 0));
}

TEST_F(Fingers, EveryKeyPressCountsOnceAndTypedTextLastsOneFrame) {
    Input::Feed(TextInput{"a"});
    Input::Feed(TextInput{"b"});
    // The second true is a repeat with no release before it, so the four events make two presses.
    for (const bool down : {true, true, false, true}) Input::Feed(KeyInput{Key::Escape, down});
    int presses = 0;
    std::string typed;
    for (int frame = 0; frame < 6; ++frame) {
        Frames();
        presses += Input::WentDown(Key::Escape);
        typed += Input::TypedText();
    }
    EXPECT_EQ(presses, 2);
    EXPECT_TRUE(Input::IsHeld(Key::Escape));
    EXPECT_EQ(typed, "ab");
}

TEST_F(Fingers, SwipesTellWhereEachStrokeIsHeading) {
    using enum SwipeDirection;
    std::vector<Swipe> heard;
    Swipes::Moved() += {this, [&](const Swipe& swipe) { heard.push_back(swipe); }};
    // Each stroke lists its moves, one per frame. Small steps add up: the five unit steps make (3,
    // 2), up and to the right, while (1, 1) alone is too short to tell. Late moves outweigh early
    // ones: the last stroke's total of (90, 25) would point right, yet it ends as Up.
    const std::pair<std::vector<Vec2>, SwipeDirection> strokes[] = {
        {{{20, -3}}, Right},
        {{{20, 15}}, UpRight},
        {{{-3, 20}}, Up},
        {{{-9, 9}}, UpLeft},
        {{{-20, -1}}, Left},
        {{{-9, -9}}, DownLeft},
        {{{0, -9}}, Down},
        {{{9, -9}}, DownRight},
        {{{1, 1}}, None},
        {{{20, 0}, {-18, 0}}, Other},
        {{{1, 0}, {0, 1}, {1, 0}, {0, 1}, {1, 0}}, UpRight},
        {{{90, 0}, {0, 5}, {0, 5}, {0, 5}, {0, 5}, {0, 5}}, Up},
    };
    for (const auto& [moves, direction] : strokes) {
        heard.clear();
        Vec2 at(300, 300);
        Press(at);
        for (const Vec2& move : moves) MoveTo(at += move);
        // A frame at rest must not report a swipe, or the count below would exceed the number of
        // moves.
        Frames();
        Release();
        ASSERT_EQ(heard.size(), moves.size());
        EXPECT_EQ(heard.front().vector, moves.front());
        EXPECT_EQ(heard.back().position, at);
        EXPECT_EQ(heard.back().direction, direction);
    }
}

} // namespace
