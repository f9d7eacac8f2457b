/*
 * Paints on and unveils a small generated picture, then checks the result pixel by pixel. Each
 * test builds the picture with one of two painters, touches it at points worked out from pixel
 * positions, and compares the painter's own count with the pixels shown. The picture has 40 by 30
 * opaque pixels inside a clear margin, 1200 of 2000, and both painters must leave the margin alone
 * and out of their counts. Points and pixels are counted from the lower left, while the stored
 * bitmap is read from its other end.
 */
#include "game/salon/touch_painting.h"

#include <set>

#include "engine/render/camera.h"
#include "support/engine_test.h"

namespace game {
namespace {

constexpr Pixel kClear{0, 0, 0, 0}, kPale{250, 240, 230, 255};
/// Half a byte away from any byte, so that only a comparison of stored pixels sees it as painted.
const Color kPaint(1, 0.5f, 0.25f, 1);

/// A picture of a hundred pixels a unit, centred at the origin, with a clear margin around the opaque middle.
class TouchPainting : public EngineTest {
protected:
    static constexpr int kWidth = 50, kHeight = 40, kMargin = 5;

    // Builds the scene and returns the painter, already running. The picture object stays inactive
    // until its sprite, the painter and the settings from `setUp` are in place, so that the
    // painter starts with all of them.
    template <class T>
    Ref<T> Picture(const std::function<void(T&)>& setUp) {
        LoadScene(R"(
Camera: {tag: MainCamera, position: [0, 0, -10], Camera: {size: 1}}
Picture: {active: false, SpriteRenderer: {}, BoxCollider: {size: [0.5, 0.4]}}
)");
        Bitmap pixels(kWidth, kHeight, kClear);
        for (int row = kMargin; row < kHeight - kMargin; ++row)
            for (int column = kMargin; column < kWidth - kMargin; ++column) pixels.At(column, row) = kPale;
        const Ref<SceneObject> picture = Get("Picture");
        picture->GetComponent<SpriteRenderer>()->sprite = Sprite::Of(Asset::Create<Texture>(pixels), Vec2(0.5f), 100);
        const Ref<T> painter = picture->AddComponent<T>(setUp);
        picture->SetActive(true);
        Frames();
        return painter;
    }

    /// The screen point that falls on that pixel, counted from the lower left.
    static Vec2 ScreenAt(int column, int row) {
        // The one added puts the point on the pixel's upper right corner; 0.25 and 0.2 are half
        // the picture's size in units. Pixel (25, 20) gives world (0.01, 0.01).
        const Vec3 world(float(column + 1) / 100 - 0.25f, float(row + 1) / 100 - 0.2f, 0);
        return Vec2(Camera::Main()->WorldToScreen(world));
    }
    // Goes through the renderer on each call, so it sees whichever texture is on show at that
    // moment.
    static const Bitmap& Shown() { return Get<SpriteRenderer>("Picture")->sprite->texture->Pixels(); }
    static int Count(const std::function<bool(const Pixel&)>& test) {
        return int(std::ranges::count_if(Shown().pixels, test));
    }
    // Turns the row over: row 0, the lowest, is bitmap row 39.
    static const Pixel& ShownAt(int column, int row) { return Shown().At(column, kHeight - 1 - row); }
};

TEST_F(TouchPainting, BrushStopsAtTheShareEvenInsideASquareAndLeavesClearPixelsClear) {
    const Ref<Draw> draw = Picture<Draw>([](Draw& d) {
        // From (25, 20) a radius of 40 reaches past every edge, so one dab could paint all 1200
        // pixels. The share must stop it partway, at the first count above half: 601.
        d._radius = 40;
        d._percent = 0.5f;
        d._paintColor = kPaint;
    });
    ASSERT_EQ(draw->CountResultPixels(), 40 * 30);
    draw->PaintAt(ScreenAt(25, 20));
    EXPECT_TRUE(draw->_finishPaint);
    EXPECT_EQ(draw->CurrentResultPixels(), 601);
    EXPECT_EQ(Count([](const Pixel& p) { return p == Pixel::From(kPaint); }), 601);
    EXPECT_EQ(Count([](const Pixel& p) { return p.a == 0; }), kWidth * kHeight - 40 * 30);

    draw->PaintAt(ScreenAt(25, 20));
    EXPECT_EQ(draw->CurrentResultPixels(), 601) << "a finished picture takes no more paint";
}

TEST_F(TouchPainting, HeldFingerPaintsEachFrameAndCountsEveryPixelOnce) {
    const Ref<Draw> draw = Picture<Draw>([](Draw& d) {
        d._radius = 3;
        d._percent = 1;
        d._paintColor = kPaint;
    });
    Press(ScreenAt(20, 20));
    // A full circle of radius 3 has an area of about 28, so 25 allows for the ragged rim.
    const int dab = draw->CurrentResultPixels();
    EXPECT_GE(dab, 25);
    EXPECT_EQ(ShownAt(20, 20), Pixel::From(kPaint));
    Frames(3);
    EXPECT_EQ(draw->CurrentResultPixels(), dab) << "painted pixels are not counted again";
    MoveTo(ScreenAt(30, 20));
    // The new place is ten columns away, further than two radii, so the dabs do not overlap.
    // Exactly twice the count also shows that nothing was painted between them.
    EXPECT_EQ(draw->CurrentResultPixels(), 2 * dab);
    Release();

    // A brush square with nothing opaque in it paints nothing, and far off the picture nothing is tried.
    for (const Vec2& point : {ScreenAt(1, 1), ScreenAt(-40, 10), ScreenAt(10, 90)}) draw->PaintAt(point);
    EXPECT_EQ(draw->CurrentResultPixels(), 2 * dab);

    draw->_timeFade = 0;
    draw->HideTexture();
    // A fade time of zero is replaced by half a second, so 0.6 seconds are enough for the picture
    // to vanish.
    EXPECT_FLOAT_EQ(draw->_timeFade, 0.5f);
    RunFor(0.6);
    EXPECT_FLOAT_EQ(Get<SpriteRenderer>("Picture")->color.a, 0);
}

TEST_F(TouchPainting, VeilCoversTheOpaquePixelsOnlyAndATapUncoversOneDisc) {
    const Ref<PaintingAlfa> veil = Picture<PaintingAlfa>([](PaintingAlfa& p) {
        p._radius = 3;
        p._alfa = 0.4f;
    });
    EXPECT_EQ(veil->CountPixels(), 40 * 30);
    // 0.4 of 255 is 102. From here on alpha tells the three kinds of pixel apart: 0 is clear, 102
    // veiled and 255 uncovered.
    EXPECT_EQ(Count([](const Pixel& p) { return p.a == 102; }), 40 * 30);
    EXPECT_EQ(ShownAt(kMargin, kMargin), (Pixel{250, 240, 230, 102})) << "the veil keeps the picture's colour";
    EXPECT_EQ(ShownAt(0, 0), kClear) << "the clear surround is not veiled";

    // A disc over the picture's edge uncovers the picture's part of it; the surround stays clear and uncounted.
    TapAt(ScreenAt(kMargin, 20));
    EXPECT_EQ(ShownAt(kMargin, 20).a, 255);
    EXPECT_EQ(ShownAt(kMargin - 1, 20), kClear);
    EXPECT_EQ(veil->CurrentCountPixels(), Count([](const Pixel& p) { return p.a == 255; }));
    const int edge = veil->CurrentCountPixels();
    // By the disc rule of the stroke test below, radius 3 gives 27 pixels, 16 of them from the
    // centre column to the right. The bounds here and for the whole disc further down leave room
    // around those numbers.
    EXPECT_GE(edge, 12);
    EXPECT_LE(edge, 24);
    EXPECT_EQ(Count([](const Pixel& p) { return p.a == 0; }), kWidth * kHeight - 40 * 30);

    TapAt(ScreenAt(20, 20));
    EXPECT_EQ(ShownAt(20, 20), (Pixel{250, 240, 230, 255}));
    EXPECT_EQ(veil->CurrentCountPixels(), Count([](const Pixel& p) { return p.a == 255; }));
    EXPECT_GE(veil->CurrentCountPixels() - edge, 25);
    EXPECT_LE(veil->CurrentCountPixels() - edge, 36);
}

TEST_F(TouchPainting, AStrokeUncoversExactlyTheDiscsAlongItsWay) {
    constexpr int kRadius = 5;
    const Ref<PaintingAlfa> veil = Picture<PaintingAlfa>([](PaintingAlfa& p) { p._radius = kRadius; });
    // Both ends lie in the clear margin, so discs centred outside the opaque part must still
    // uncover what they reach of it.
    const glm::ivec2 from(3, 4), to(46, 31);
    Press(ScreenAt(from.x, from.y));
    MoveTo(ScreenAt(to.x, to.y));

    // Each pixel test of every disc, at every point of the line but its end, clipped to the picture's opaque part.
    std::set<std::pair<int, int>> expected;
    const auto disc = [&](glm::ivec2 c) {
        // The upper bounds are exclusive, so a disc is lopsided: the pixel five to the left of the
        // centre belongs to it, the one five to the right does not.
        for (int i = std::max(c.x - kRadius, kMargin); i < c.x + kRadius && i < kWidth - kMargin; ++i)
            for (int j = std::max(c.y - kRadius, kMargin); j < c.y + kRadius && j < kHeight - kMargin; ++j) {
                // The sum is kept in this floating-point form because some pixels fall exactly on
                // the rim, such as (3, 4) with 9/25 + 16/25, where rounding could decide.
                const float x = float(i - c.x), y = float(j - c.y), r2 = float(kRadius * kRadius);
                if (x * x / r2 + y * y / r2 <= 1) expected.insert({i, j});
            }
    };
    const int dx = to.x - from.x, dy = to.y - from.y;
    int error = dx - dy;
    for (glm::ivec2 p = from; p != to;) {
        disc(p);
        // Both comparisons need the error from before this step, hence the copy. Here dx is 43, dy
        // is 27 and the error starts at 16, so the line runs (3, 4), (4, 5), (5, 5), (6, 6). The
        // steps only go up and to the right, so `to` must lie that way from `from`.
        const int e2 = 2 * error;
        if (e2 < dx) ++p.y, error += dx;
        if (e2 > -dy) ++p.x, error -= dy;
    }
    std::set<std::pair<int, int>> revealed;
    for (int i = 0; i < kWidth; ++i)
        for (int j = 0; j < kHeight; ++j)
            if (ShownAt(i, j).a == 255) revealed.insert({i, j});
    EXPECT_EQ(revealed, expected);
    // The set holds a pixel once however many discs cover it, and the veil's count must do the
    // same.
    EXPECT_EQ(int(revealed.size()), veil->CurrentCountPixels());
}

TEST_F(TouchPainting, StrokesUncoverAlongTheLineAndTellOfTheShareAtEveryLaterMove) {
    const Ref<PaintingAlfa> veil = Picture<PaintingAlfa>([](PaintingAlfa& p) {
        p._radius = 2;
        p._percent = 1;
    });
    int finished = 0;
    veil->OnPaintingFinishedEvent += [&finished] { ++finished; };

    Press(ScreenAt(10, 20));
    MoveTo(ScreenAt(30, 20));
    for (int column = 10; column < 30; ++column) EXPECT_EQ(ShownAt(column, 20).a, 255) << column;
    EXPECT_EQ(finished, 0);
    // Sets the goal ten pixels above what is uncovered now, so that the next stroke passes it. The
    // move after that is reported as well: the event comes with each move beyond the share, not
    // once.
    veil->_percent = float(veil->CurrentCountPixels() + 10) / float(veil->CountPixels());
    MoveTo(ScreenAt(30, 35));
    EXPECT_EQ(finished, 1);
    MoveTo(ScreenAt(40, 35));
    EXPECT_EQ(finished, 2);
    Release();

    // Pixel (0, 0) is where no stroke is: a stroke that starts there uncovers nothing.
    const int before = veil->CurrentCountPixels();
    Press(ScreenAt(0, 0));
    EXPECT_EQ(veil->CurrentCountPixels(), before);
    Release();
}

} // namespace
} // namespace game
