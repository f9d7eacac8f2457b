/*
 * Checks the movie shown before the first scene: its picture, sound and timing, and what a damaged
 * file leads to. The fixture holds a movie of one second as a list of pages. Play joins them into
 * a file at the moment it is called, so a test that alters the pages must do so before.
 */
#include "engine/movie/movie.h"

#include "engine/core/clock.h"
#include "engine/core/files.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/stage.h"
#include "support/engine_test.h"
#include "support/movie_writer.h"
#include "support/shape_recorder.h"
#include "support/test_sound.h"

namespace {

class MovieTest : public EngineTest {
protected:
    /// Half a second of red, then half a second of blue.
    MovieTest() {
        MovieWriter writer;
        for (int picture = 0; picture < 10; ++picture)
            writer.Add(picture < 5 ? MovieWriter::kRed : MovieWriter::kBlue, /*last=*/picture == 9);
        pages = writer.pages;
        AddDocument("scene", "Zero", "Thing: {}");
    }

    Ref<Movie> Play() const {
        std::string bytes;
        for (const std::string& page : pages) bytes += page;
        WriteFile(Scratch() + "/splash.ogv", bytes);
        return Movie::Play(Scratch() + "/splash.ogv", kWhite);
    }

    // Draws the movie and reads the middle pixel of the given row from the texture it used, so it
    // needs a movie that is still playing.
    static Vec3 ColorIn(const Ref<Movie>& movie, int row) {
        ShapeRecorder painter;
        movie->Draw(painter);
        const Pixel pixel = painter.shapes.back().texture->Pixels().At(MovieWriter::kSide / 2, row);
        return {pixel.r, pixel.g, pixel.b};
    }

    std::vector<std::string> pages;
};

TEST_F(MovieTest, ItFillsTheScreenInRealTimeAndHoldsTheFirstSceneBack) {
    Ref<Movie> movie;
    int secondHooks = 0;
    Runtime::AddStartUpHook(StartPhase::BeforeFirstScene, [&] { movie = Play(); });
    // Counts a call only if the scene is already there, so the final 1 proves both the order and a
    // single call.
    Runtime::AddStartUpHook(StartPhase::AfterFirstScene, [&] { secondHooks += bool(FindObject("Thing")); });
    Clock::SetScale(0);
    Runtime::Start("Zero");

    RunFor(0.45);
    EXPECT_LT(glm::distance(ColorIn(movie, 7), Vec3(255, 0, 0)), 12);
    EXPECT_LT(glm::length(ColorIn(movie, 12)), 12);
    ShapeRecorder painter;
    movie->Draw(painter);
    // The picture is scaled to the screen's width of 1280 and runs over its height of 720 at both
    // ends.
    EXPECT_EQ(painter.Bounds(), Rect::Around({640, 360}, {1280, 1280}));

    // The tap must not cut the movie short: at 0.95 s it still holds the scene back, and at 1.05 s
    // it is over.
    TapAt({640, 360});
    RunFor(0.5);
    EXPECT_LT(glm::distance(ColorIn(movie, 7), Vec3(0, 0, 255)), 12);
    EXPECT_FALSE(FindObject("Thing"));
    RunFor(0.1);
    EXPECT_FALSE(movie);
    EXPECT_EQ(secondHooks, 1);
}

TEST_F(MovieTest, ItsSoundTrackIsHeardUntilItEnds) {
    pages.insert(pages.begin() + 1, MakeTone(/*seconds=*/3));
    Play();
    EXPECT_NEAR(Loudness(Listen(0.9)), 1, 0.1f);
    // Passes the movie's end at 1 s; the tone lasts 3 s and would go on if it did not stop with
    // the movie.
    Listen(0.3);
    EXPECT_LT(Loudness(Listen(0.2)), 0.01f);
}

TEST_F(MovieTest, AMissingFileDelaysNothing) {
    Runtime::AddStartUpHook(StartPhase::BeforeFirstScene, [] { EXPECT_FALSE(Movie::Play("none.ogv", kWhite)); });
    Runtime::Start("Zero");
    // No frame was run since Start, so the scene was loaded without waiting.
    EXPECT_TRUE(FindObject("Thing"));
    EXPECT_TRUE(TakeError("none.ogv"));
}

TEST_F(MovieTest, DamageIsAnErrorAndAnEnd) {
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"no Theora movie", [&] { pages = {"not a movie"}; }},
        {"no Theora movie", [&] { pages = {MakeTone(0.1)}; }},
        {"cut short", [&] { pages.resize(2); }},
        {"cut short", [&] { pages.resize(6); }},
        {"damaged", [&] { pages[5].back() ^= 1; }},
    };
    // The cases change the member itself, so each round starts again from this copy. The last case
    // flips a single bit, which the checksum of an Ogg page reveals.
    const std::vector<std::string> whole = pages;
    for (const auto& [problem, spoil] : cases) {
        pages = whole;
        spoil();
        const Ref<Movie> movie = Play();
        // Well before the regular end at 1 s, so it is the damage that stopped the movie.
        RunFor(0.4);
        EXPECT_FALSE(movie) << problem;
        EXPECT_TRUE(TakeError(problem)) << problem;
    }
}

} // namespace
