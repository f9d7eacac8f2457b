#include "engine/movie/movie.h"

#include <theora/theoraenc.h>

#include "engine/core/clock.h"
#include "engine/core/files.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/stage.h"
#include "support/engine_test.h"
#include "support/shape_recorder.h"
#include "support/test_sound.h"

namespace {

/// Writes a square movie of ten pictures a second, one page each. Its picture is cut from a larger, black frame.
class MovieWriter {
public:
    struct Shade {
        unsigned char luma, blue, red;
    };
    static constexpr Shade kRed{81, 90, 240}, kBlue{41, 240, 110}, kDark{16, 128, 128};
    static constexpr int kFrameSide = 32, kMargin = 6, kSide = 20;

    MovieWriter() {
        th_info info;
        th_info_init(&info);
        info.frame_width = info.frame_height = kFrameSide;
        info.pic_width = info.pic_height = kSide;
        info.pic_x = info.pic_y = kMargin;
        info.fps_numerator = 10;
        info.fps_denominator = 1;
        info.quality = 63;
        _encoder = th_encode_alloc(&info);
        ogg_stream_init(&_stream, 7);
        th_comment comment{};
        for (ogg_packet packet; th_encode_flushheader(_encoder, &comment, &packet) > 0;) Write(packet);
    }
    ~MovieWriter() {
        th_encode_free(_encoder);
        ogg_stream_clear(&_stream);
    }

    /// The lower half stays dark.
    void Add(Shade upperHalf, bool last) {
        std::vector<unsigned char> planes[3];
        th_ycbcr_buffer picture;
        for (int index = 0; const auto part : {&Shade::luma, &Shade::blue, &Shade::red}) {
            const int side = index == 0 ? kFrameSide : kFrameSide / 2;
            planes[index].assign(side * side, kDark.*part);
            std::fill_n(planes[index].begin(), side * side / 2, upperHalf.*part);
            picture[index] = {side, side, side, planes[index].data()};
            ++index;
        }
        th_encode_ycbcr_in(_encoder, picture);
        for (ogg_packet packet; th_encode_packetout(_encoder, last, &packet) > 0;) Write(packet);
    }

    std::vector<std::string> pages;

private:
    void Write(ogg_packet& packet) {
        ogg_stream_packetin(&_stream, &packet);
        for (ogg_page page; ogg_stream_flush(&_stream, &page);)
            pages.emplace_back(page.header, page.header + page.header_len).append(page.body, page.body + page.body_len);
    }

    th_enc_ctx* _encoder;
    ogg_stream_state _stream;
};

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
    Runtime::AddStartUpHook(StartPhase::AfterFirstScene, [&] { secondHooks += bool(FindObject("Thing")); });
    Clock::SetScale(0);
    Runtime::Start("Zero");

    RunFor(0.45);
    EXPECT_LT(glm::distance(ColorIn(movie, 7), Vec3(255, 0, 0)), 12);
    EXPECT_LT(glm::length(ColorIn(movie, 12)), 12);
    ShapeRecorder painter;
    movie->Draw(painter);
    EXPECT_EQ(painter.Bounds(), Rect::Around({640, 360}, {1280, 1280}));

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
    Listen(0.3);
    EXPECT_LT(Loudness(Listen(0.2)), 0.01f);
}

TEST_F(MovieTest, AMissingFileDelaysNothing) {
    Runtime::AddStartUpHook(StartPhase::BeforeFirstScene, [] { EXPECT_FALSE(Movie::Play("none.ogv", kWhite)); });
    Runtime::Start("Zero");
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
    const std::vector<std::string> whole = pages;
    for (const auto& [problem, spoil] : cases) {
        pages = whole;
        spoil();
        const Ref<Movie> movie = Play();
        RunFor(0.4);
        EXPECT_FALSE(movie) << problem;
        EXPECT_TRUE(TakeError(problem)) << problem;
    }
}

} // namespace
