/*
 * Renders small scenes into an offscreen screen and checks single pixels, draw calls or texture
 * memory. The fixture writes generated pictures to scratch files and registers them as textures
 * and sprites; Show then replaces the scene and captures one frame, after which tests change
 * objects and capture again. Points passed to Shows count upwards from the lower left corner,
 * while bitmap rows count downwards. The sliced tests build on the same fixture with a
 * three-coloured sprite whose ends must keep their size while its middle stretches or repeats.
 */
#include <filesystem>

#include <fmt/core.h>

#include "engine/core/files.h"
#include "engine/core/screen.h"
#include "engine/render/quality.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/fields.h"
#include "engine/window/window.h"
#include "support/engine_test.h"
#include "support/pixels.h"

namespace {

/// Paints whatever the test says.
class Sketch : public Drawable {
public:
    // A null camera stands for the overlay pass, so a sketch is drawn either by the cameras or in
    // that pass, never in both.
    bool IsSeenBy(const Camera* camera) const override { return isOverlay == (camera == nullptr); }
    void Draw(Painter& painter) override { paint(painter); }

    std::function<void(Painter&)> paint;
    bool isOverlay = false;
};

/// A black screen of 400 by 400 with the origin in its middle, 100 pixels to a unit.
class DrawingTest : public EngineTest {
protected:
    static constexpr Vec2 kMiddle{200, 200};

    DrawingTest() {
        Screen::Resize(400, 400);
        AddSprite("white", Bitmap(8, 8, Pixel::From(kWhite)));
        // Red fills only the upper left quarter, so the place of the red corner tells how the
        // picture was mirrored or turned.
        Bitmap flag(64, 64, Pixel::From(kBlue));
        flag.Paste(Bitmap(32, 32, Pixel::From(kRed)), 0, 0);
        AddSprite("flag", flag);
    }

    /// One unit wide and high, as the packer would have left it, with what else the packer may say of it.
    void AddSprite(const std::string& path, const Bitmap& bitmap, std::vector<std::pair<std::string, Data>> more = {}) {
        // The texture and the sprite share one path and are told apart by their kind. The pixels
        // must be on disk before a scene draws them.
        const std::string file = Scratch() + "/" + path + ".png";
        Texture::WriteFiles(file, bitmap);
        Resources::Add({path, "texture", file, Data::Map({{"width", bitmap.width}, {"height", bitmap.height}})});
        Data sprite = Data::Map({{"texture", path},
                                 {"opaque", bitmap.IsOpaque()},
                                 {"area", Data::List({0, 0, bitmap.width, bitmap.height})},
                                 {"bounds", WriteValue(Rect::Around({}, Vec2(1)))}});
        for (auto& [key, value] : more) sprite.Append(key, std::move(value));
        Resources::Add({path, "sprite", "", std::move(sprite)});
    }

    // The camera's size is half its height: 2 units up and 2 down over 400 pixels give 100 pixels
    // per unit. The previous scene is replaced, so objects obtained before a call no longer belong
    // to what is shown.
    static Bitmap Show(const std::string& objects) {
        LoadScene("Camera: {Camera: {size: 2, background: '#000000'}}\n" + objects);
        return Window::Capture();
    }

    static Ref<Sketch> AddSketch(std::function<void(Painter&)> paint) {
        return SceneObject::Create("Sketch")->AddComponent<Sketch>([&](Sketch& sketch) { sketch.paint = paint; });
    }

    // The corners go around the rectangle in order, as a polygon needs them. Without a texture the
    // plain colour is painted.
    static void Fill(Painter& painter, const Rect& rect, Color color) {
        const auto corner = [&](Vec2 at) { return Vertex{rect.At(at), {}, color}; };
        painter.DrawPolygon(nullptr, std::array{corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})});
    }

    // The statistics belong to the frame drawn last, so a frame is drawn before they are read.
    static int DrawCalls() {
        Window::Draw();
        return Window::Statistics().drawCalls;
    }
};

TEST_F(DrawingTest, PlacesMirrorsAndTintsASprite) {
    // In the fourth case the mirrored picture is twice as wide, so red reaches from 0 to 100 on
    // the right. In the fifth, the corner (-25, 25) turns by 90 degrees to (-25, -25) and moves
    // 100 to the right, to (75, -25).
    const std::pair<const char*, Vec2> redCorners[] = {
        {"SpriteRenderer: {sprite: flag}", {-25, 25}},
        {"SpriteRenderer: {sprite: flag, flipX: true}", {25, 25}},
        {"SpriteRenderer: {sprite: flag, flipY: true}", {-25, -25}},
        {"SpriteRenderer: {sprite: flag}, scale: [-2, 1, 0]", {90, 25}},
        {"SpriteRenderer: {sprite: flag}, angle: 90, position: [1, 0]", {75, -25}}};
    for (const auto& [body, corner] : redCorners)
        EXPECT_TRUE(Shows(Show(fmt::format("A: {{{}}}", body)), kMiddle + corner, kRed)) << body;

    const Bitmap tinted = Show("A: {SpriteRenderer: {sprite: flag}}\n"
                               "B: {scale: 3, SpriteRenderer: {sprite: white, color: [0, 1, 0, .25]}}");
    // A quarter of green over full red leaves 0.75 red and 0.25 green. The tint covers 300 pixels,
    // so the corner of the screen stays black.
    EXPECT_TRUE(Shows(tinted, kMiddle + Vec2(-25, 25), {0.75f, 0.25f, 0}));
    EXPECT_TRUE(Shows(tinted, {5, 5}, kBlack));
}

TEST_F(DrawingTest, SortsByLayerThenOrderThenDepthThenAge) {
    // Each argument finishes its object's line, including the brace of the renderer, and may
    // therefore add a position after it. Red is created later and wins when nothing else decides.
    const auto pair = [](const char* green, const char* red) {
        return fmt::format("A: {{SpriteRenderer: {{sprite: white, color: [0, 1, 0], {}}}\n"
                           "B: {{SpriteRenderer: {{sprite: white, color: [1, 0, 0], {}}}",
                           green, red);
    };
    // Each line gives green the advantage in one criterion and, in the first two, red the
    // advantage in the next weaker one: the layer beats the order, and the order beats the depth.
    EXPECT_TRUE(Shows(Show(pair("sortingLayer: 1, order: -9}", "order: 9}")), kMiddle, kGreen));
    EXPECT_TRUE(Shows(Show(pair("order: 1}, position: [0, 0, 5]", "order: 0}")), kMiddle, kGreen));
    EXPECT_TRUE(Shows(Show(pair("order: 0}, position: [0, 0, -1]", "order: 0}")), kMiddle, kGreen));
    EXPECT_TRUE(Shows(Show(pair("order: 0}", "order: 0}")), kMiddle, kRed));

    // Switching a renderer off and on does not make it younger: red stays on top.
    Get<SpriteRenderer>("A")->SetEnabled(false);
    Get<SpriteRenderer>("A")->SetEnabled(true);
    EXPECT_TRUE(Shows(Window::Capture(), kMiddle, kRed));
    Get("B")->SetActive(false);
    EXPECT_TRUE(Shows(Window::Capture(), kMiddle, kGreen));
}

TEST_F(DrawingTest, AGroupSortsAsOne) {
    const Bitmap screen = Show(R"(
Loose: {position: [.5, 0], SpriteRenderer: {sprite: white, color: [1, 0, 0], order: 2}}
Outer:
  SortingGroup: {order: 1}
  SpriteRenderer: {sprite: white, color: [0, 1, 0], order: 5}
  children:
    Inner:
      SortingGroup: {order: 4}
      children: {Deep: {scale: 2, SpriteRenderer: {sprite: white, color: [0, 0, 1], order: 99}}})");
    // The outer group takes part with its own order 1, below the loose sprite's 2, whatever the
    // orders inside it. Within it, the green sprite's 5 beats the inner group's 4, and the 99
    // counts only inside the inner group.
    EXPECT_TRUE(Shows(screen, kMiddle + Vec2(25, 0), kRed));
    EXPECT_TRUE(Shows(screen, kMiddle + Vec2(-25, 0), kGreen));
    EXPECT_TRUE(Shows(screen, kMiddle + Vec2(-75, 0), kBlue));

    // Now the inner group competes on its own, and its 4 beats the loose sprite's 2.
    Get<SortingGroup>("Outer")->SetEnabled(false);
    EXPECT_TRUE(Shows(Window::Capture(), kMiddle + Vec2(75, 0), kBlue));
}

TEST_F(DrawingTest, CamerasTakeTurnsAndOverlaysComeLastInPixels) {
    Show("Second: {position: [10, 0], Camera: {size: 4, depth: 1, clears: false, background: '#00FF00'}}\n"
         "Near: {SpriteRenderer: {sprite: white, order: 9}}\n"
         "Far: {position: [10, 0], SpriteRenderer: {sprite: white, color: [1, 0, 0]}}");
    const Ref<Sketch> overlay = AddSketch([](Painter& painter) { Fill(painter, {{0, 0}, {190, 190}}, kBlue); });
    // An overlay is measured in pixels and comes after all cameras, so even an order of -5 leaves
    // it on top.
    overlay->isOverlay = true;
    overlay->order = -5;
    const Bitmap screen = Window::Capture();
    // The second camera shows 50 pixels to a unit, so the red sprite reaches 25 from the middle
    // and the white one below it, seen by the first camera, reaches 50. The second camera does not
    // clear, so white is still there at 40.
    EXPECT_TRUE(Shows(screen, kMiddle + 20.0f, kRed));
    EXPECT_TRUE(Shows(screen, kMiddle + 40.0f, kWhite));
    EXPECT_TRUE(Shows(screen, {189, 189}, kBlue));

    // Once it clears, its green background wipes out what the first camera drew.
    Get<Camera>("Second")->clears = true;
    EXPECT_TRUE(Shows(Window::Capture(), kMiddle + 40.0f, kGreen));
}

TEST_F(DrawingTest, ClipsNestAndEndWithADrawableThatThrows) {
    Show("After: {position: [1.5, 1.5], SpriteRenderer: {sprite: white, order: 1}}");
    AddSketch([](Painter& painter) {
        // The two clips meet in x from 0 to 1 and y from -1 to 0, which is 200 to 300 by 100 to
        // 200 in pixels, and all of the red fill is cut to that.
        painter.PushClip({{-1, -1}, {1, 1}});
        painter.PushClip({{0, -2}, {2, 0}});
        Fill(painter, painter.View(), kRed);
        painter.PopClip();
        // After the pop only the first clip holds, so this fill starts at pixel 100 although it
        // asks for 0.
        Fill(painter, {{-2, -2}, {0, 2}}, kGreen);
        // Thrown with one clip still in force. The sprite drawn afterwards lies outside that clip
        // and must appear all the same.
        throw std::runtime_error("smudged");
    });
    const Bitmap screen = Window::Capture();
    EXPECT_TRUE(TakeError("smudged"));
    const std::pair<Vec2, Color> points[] = {{{299, 100}, kRed},   {{300, 100}, kBlack}, {{250, 250}, kBlack},
                                             {{100, 299}, kGreen}, {{99, 299}, kBlack},  {{350, 350}, kWhite}};
    for (const auto& [point, color] : points) EXPECT_TRUE(Shows(screen, point, color)) << point.x << ", " << point.y;
}

TEST_F(DrawingTest, ADrawableShowsOnlyWithinItsClipUntilItIsCleared) {
    Show(
        "Cut: {SpriteRenderer: {sprite: white}}\nWhole: {position: [1, 0], SpriteRenderer: {sprite: white, order: 1}}");
    const Ref<SpriteRenderer> cut = Get("Cut")->GetComponent<SpriteRenderer>();
    // Far wider than the sprite, so only its upper edge at y = 0 cuts. The second sprite, drawn
    // afterwards, must not inherit it.
    cut->clip = Rect{{-10, -10}, {10, 0}};
    const Bitmap clipped = Window::Capture();
    cut->clip.reset();
    const Bitmap whole = Window::Capture();
    const std::tuple<Vec2, Color, Color> points[] = {
        {{200, 175}, kWhite, kWhite}, {{200, 225}, kBlack, kWhite}, {{300, 225}, kWhite, kWhite}};
    for (const auto& [point, withClip, without] : points) {
        EXPECT_TRUE(Shows(clipped, point, withClip)) << point.x << ", " << point.y;
        EXPECT_TRUE(Shows(whole, point, without)) << point.x << ", " << point.y;
    }
}

TEST_F(DrawingTest, DrawsNothingThatCannotBeSeen) {
    Show("A: {SpriteRenderer: {sprite: flag}}\n"
         "Outside: {position: [2.6, 0], SpriteRenderer: {sprite: white}}\n"
         "Flat: {scale: 0, SpriteRenderer: {sprite: white}}\n"
         "Faded: {SpriteRenderer: {sprite: white, color: [1, 1, 1, 0]}}\n"
         "B: {SpriteRenderer: {sprite: flag, color: [1, 1, 0]}}\n"
         "Cover: {active: false, scale: 4, SpriteRenderer: {sprite: white}}");
    // The outside sprite begins at 2.1, past the edge at 2; the flat one has no area and the faded
    // one no opacity. The two flags share a texture and so one call.
    EXPECT_EQ(DrawCalls(), 1);
    Get("Cover")->SetActive(true);
    // The cover is opaque and exactly as large as the screen, so the flags beneath it are left out
    // and its own call is the only one.
    EXPECT_EQ(DrawCalls(), 1);
    EXPECT_TRUE(Shows(Window::Capture(), {0, 0}, kWhite));

    // The box around it still covers the screen, but it does not.
    Get("Cover")->SetLocalAngle(45);
    // Turned by 45 degrees it leaves the corners free, so the flags are drawn again.
    EXPECT_EQ(DrawCalls(), 2);
    EXPECT_TRUE(Shows(Window::Capture(), {0, 0}, kBlack));
}

TEST_F(DrawingTest, APictureSharesAnEarlierDrawCallUnlessItCoversWhatCameBetween) {
    Show("A: {position: [-1.5, 0], SpriteRenderer: {sprite: white}}\n"
         "Between: {SpriteRenderer: {sprite: flag}}\n"
         "B: {position: [1.5, 0], SpriteRenderer: {sprite: white, color: [1, 0, 1]}}");
    const Color magenta{1, 0, 1};
    // B does not touch the flag between them, so it can join A's call although it comes later in
    // order.
    EXPECT_EQ(DrawCalls(), 2);
    EXPECT_TRUE(Shows(Window::Capture(), {350, 200}, magenta));
    Get("B")->SetPosition(Vec3(0));
    // On top of the flag, B has to be drawn after it and needs a call of its own.
    EXPECT_EQ(DrawCalls(), 3);
    EXPECT_TRUE(Shows(Window::Capture(), {220, 220}, magenta));
}

TEST_F(DrawingTest, ABubbleKeepsItsShapeOnAStretchedCurl) {
    Show("Curl: {scale: [.5, .05, 0], angle: 30, children: {Bubble: {position: [0, 20], angle: 60, scale: [2, 2, 1], "
         "SpriteRenderer: {sprite: white, keepsShape: true}}}}");
    const Rect bounds = Get<SpriteRenderer>("Bubble")->WorldBounds();
    // The parent squeezes its children to a twentieth of their height, but the bubble stays
    // square: 0.5 * 2 = 1 in both directions. Its position still follows the parent in full.
    EXPECT_NEAR_POINT(bounds.Size(), Vec2(1), 1e-4);
    EXPECT_NEAR_POINT(bounds.Center(), Get("Bubble")->Position(), 1e-4);
    EXPECT_TRUE(Shows(Window::Capture(), kMiddle + (bounds.max - 0.03f) * 100.0f, kWhite));
}

TEST_F(DrawingTest, AMaterialChangesAllItsUsersButNotThoseOfItsCopy) {
    AddDocument("asset", "Coat", "Material: {texture: flag}");
    Show("A: {SpriteRenderer: {sprite: flag, material: Coat}}\n"
         "B: {position: [1, 0], SpriteRenderer: {sprite: flag, material: Coat}}");
    const Ref<Material> shared = Resources::Load<Material>("Coat");
    // The copy is made before the texture changes, so B keeps the flag while A, still on the
    // shared material, turns white.
    Get<SpriteRenderer>("B")->material = shared->Copy();
    shared->texture = Resources::Load<Texture>("white");
    const Bitmap screen = Window::Capture();
    EXPECT_TRUE(Shows(screen, kMiddle + Vec2(-25, 25), kWhite));
    EXPECT_TRUE(Shows(screen, kMiddle + Vec2(75, 25), kRed));
}

TEST_F(DrawingTest, APrivateCopyCanBePaintedOnAndDestroyed) {
    Show("A: {SpriteRenderer: {sprite: flag}}");
    const Ref<SpriteRenderer> renderer = Get<SpriteRenderer>("A");
    const Ref<Texture> copy = Asset::Create<Texture>(renderer->sprite->CopyPixels());
    // The pivot at the lower left corner puts the picture between 0 and 100 pixels up and right of
    // the middle, so red is now at (25, 75).
    renderer->sprite = Sprite::Of(copy, {0, 0}, renderer->sprite->PixelsPerUnit());
    EXPECT_TRUE(Shows(Window::Capture(), kMiddle + Vec2(25, 75), kRed));

    // Pasting replaces pixels together with their alpha. Half-opaque green then shows as 0.5 over
    // the black background, with no red left in it.
    copy->EditPixels().Paste(Bitmap(32, 32, Pixel::From(kGreen.WithAlpha(0.5f))), 0, 0);
    EXPECT_TRUE(Shows(Window::Capture(), kMiddle + Vec2(25, 75), {0, 0.5f, 0}));
    // The picture may change its size while a sprite uses it: the sprite still shows all of it
    // over the same area.
    copy->EditPixels() = Bitmap(16, 16, Pixel::From(kGreen));
    for (const Vec2& place : {Vec2(25, 75), Vec2(75, 75)})
        EXPECT_TRUE(Shows(Window::Capture(), kMiddle + place, kGreen)) << "a picture of another size";
    // The renderer still refers to the destroyed texture, and simply nothing is drawn for it.
    Destroy(copy);
    Frames();
    EXPECT_TRUE(Shows(Window::Capture(), kMiddle + Vec2(75, 75), kBlack));
}

TEST_F(DrawingTest, AnEditOfSomeRowsSendsOnlyThoseOnceThePictureHasBeenShown) {
    Show("A: {SpriteRenderer: {sprite: flag}}");
    const Ref<SpriteRenderer> renderer = Get<SpriteRenderer>("A");
    const Ref<Texture> copy = Asset::Create<Texture>(renderer->sprite->CopyPixels());
    renderer->sprite = Sprite::Of(copy, {0, 0}, renderer->sprite->PixelsPerUnit());
    // Only eight rows are announced but the whole picture is painted, which makes it visible how
    // much is sent to the device.
    copy->EditRows(0, 8).Paste(Bitmap(64, 64, Pixel::From(kWhite)), 0, 0);
    EXPECT_TRUE(Shows(Window::Capture(), kMiddle + Vec2(25, 25), kWhite)) << "not shown yet, so sent whole";

    // The whole picture changes in memory, but only the upper half is said to.
    copy->EditRows(0, 32).Paste(Bitmap(64, 64, Pixel::From(kGreen)), 0, 0);
    EXPECT_TRUE(copy->IsOnDevice());
    Bitmap screen = Window::Capture();
    EXPECT_TRUE(Shows(screen, kMiddle + Vec2(25, 75), kGreen));
    // The lower half is green in memory, but those rows were not announced, so the device still
    // has them white.
    EXPECT_TRUE(Shows(screen, kMiddle + Vec2(75, 25), kWhite));

    // Asking for all pixels announces the whole picture, even though nothing is painted this time.
    copy->EditPixels();
    EXPECT_TRUE(Shows(Window::Capture(), kMiddle + Vec2(75, 25), kGreen));
}

TEST_F(DrawingTest, EachQualityLevelSamplesDifferently) {
    // Stripes one pixel wide, drawn at 75 pixels for 128, blur to grey or stay apart depending on
    // the sampling.
    Bitmap stripes(128, 128, Pixel::From(kBlack));
    for (int column = 0; column < stripes.width; column += 2)
        stripes.Paste(Bitmap(1, 128, Pixel::From(kWhite)), column, 0);
    AddSprite("stripes", stripes);
    Show("A: {scale: .75, SpriteRenderer: {sprite: stripes}}");
    // Returns the difference between the brightest and the darkest red value in a row of 40 pixels
    // inside the sprite. The levels -1 and 99 lie outside the usual range and must be accepted
    // too.
    const auto contrastAt = [](int level) {
        Quality::Set(level);
        const Bitmap row = Window::Capture().Part(180, 200, 40, 1);
        const auto [dark, light] = std::ranges::minmax(row.pixels, {}, &Pixel::r);
        return light.r - dark.r;
    };
    EXPECT_LT(contrastAt(-1), 3);
    EXPECT_GT(contrastAt(2), 50);
    EXPECT_GT(contrastAt(1), contrastAt(99) + 30);
}

// Drawn small, a picture is held without the large levels that it does not need, and looks no different for it; drawn
// large beside that, it gets them. The sizes lie on either side of the steps at which the driver takes another level.
TEST_F(DrawingTest, APictureDrawnSmallIsHeldWithoutItsLargeLevelsAndLooksTheSame) {
    // Noise, so that every level looks different from the next.
    Bitmap noise(256, 256);
    // A fixed seed gives the same noise in each run. The bytes come from the top of the number
    // because the low bits of such a generator repeat soon; the overflow wraps, as unsigned
    // arithmetic does.
    std::uint32_t seed = 1;
    for (Pixel& pixel : noise.pixels) {
        seed = seed * 1664525u + 1013904223u;
        pixel = {std::uint8_t(seed >> 24), std::uint8_t(seed >> 16), std::uint8_t(seed >> 8), 255};
    }
    AddSprite("noise", noise);
    const auto heldBytes = [] {
        Window::Draw();
        return Window::Statistics().textureBytes;
    };
    constexpr float kSmallest = .3f;
    for (int level = 0; level < int(Quality::kLevels.size()); ++level) {
        for (const float scale : {kSmallest, .36f, .42f, .5f, .6f}) {
            SCOPED_TRACE(fmt::format("quality {}, scale {}", level, scale));
            Quality::Set(level);
            // The empty scene releases the texture, so that levels held for the previous round do
            // not count for this one.
            Show("");
            const std::string small =
                fmt::format("A: {{position: [-1.2, 0], scale: {}, SpriteRenderer: {{sprite: noise}}}}\n", scale);
            // The small picture is centred at pixel 80, and this part runs from 60 to 100. The
            // large one beside it starts at 155, so it cannot change the part directly.
            const Bitmap alone = Show(small).Part(60, 180, 40, 40);
            const std::size_t smallBytes = heldBytes();
            const Bitmap beside = Show(small + "B: {position: [.8, 0], scale: 2.5, SpriteRenderer: {sprite: noise}}")
                                      .Part(60, 180, 40, 40);
            // The large picture makes all levels available. If the small one had been missing a
            // level that it needs, its pixels would now differ.
            EXPECT_EQ(alone, beside);
            // Drawn 30 pixels wide, the picture of 256 must take less than a quarter of the memory
            // that it needs when drawn 250 wide beside itself.
            if (scale == kSmallest) EXPECT_LT(smallBytes * 4, heldBytes());
            EXPECT_GE(heldBytes(), noise.pixels.size() * sizeof(Pixel));
        }
    }
    Quality::Set(1);
}

TEST_F(DrawingTest, AScenesPicturesAreReadWhenDrawnAndReleasedWhenLeftBehind) {
    const std::string flag = "A: {SpriteRenderer: {sprite: flag}}";
    LoadScene(flag);
    const Ref<Texture> texture = Resources::Load<Texture>("flag");
    // After loading, the pixels are ready in memory, but the device gets them only when the
    // picture is first drawn.
    EXPECT_TRUE(texture->IsReady());
    EXPECT_FALSE(texture->IsOnDevice());
    Show(flag);
    Show("A: {active: false, SpriteRenderer: {sprite: flag}}");
    EXPECT_TRUE(texture->IsOnDevice()) << "the scene may still show it";
    // The new scene does not mention the picture at all, so now its device copy goes, although the
    // test still holds the texture.
    Show("");
    EXPECT_FALSE(texture->IsOnDevice());
    EXPECT_TRUE(Shows(Show(flag), kMiddle + Vec2(-25, 25), kRed));

    // With the file gone, a picture released by mistake could not be read again and would show
    // black.
    std::filesystem::remove(Scratch() + "/flag.png.levels");
    for (int time = 0; time < 2; ++time) Resources::ReleaseUnused();
    Window::Draw();
    EXPECT_TRUE(Shows(Window::Capture(), kMiddle + Vec2(-25, 25), kRed)) << "what is on the screen is not read again";
}

TEST_F(DrawingTest, PrefetchingReadsTheFileAheadOfTheFrame) {
    Texture::readsAhead = true;
    const Ref<Texture> texture = Resources::Load<Texture>("flag");
    // No frame runs in this loop, so the reading has to go on by itself.
    for (texture->Prefetch(); !texture->IsReady();) {
    }
    // The file is removed before the first drawing, so the red must come from what was read ahead.
    std::filesystem::remove(Scratch() + "/flag.png.levels");
    EXPECT_TRUE(Shows(Show("A: {SpriteRenderer: {sprite: flag}}"), kMiddle + Vec2(-25, 25), kRed));
}

TEST_F(DrawingTest, ADamagedPageIsReportedOnce) {
    // Written before anything is drawn, so the damage is met at the first reading. The picture is
    // left out and the rest of the frame goes on.
    WriteFile(Scratch() + "/flag.png.levels", "garbage");
    EXPECT_TRUE(Shows(Show("A: {SpriteRenderer: {sprite: flag}}"), kMiddle, kBlack));
    EXPECT_TRUE(TakeError("flag: its packed pixels are damaged"));
    // Another frame with the same damaged picture; the error has been taken above and must not be
    // reported again.
    Window::Draw();
}

TEST_F(DrawingTest, TheOffscreenSurfaceFollowsTheScreen) {
    Show("A: {SpriteRenderer: {sprite: flag}}");
    Screen::Resize(1001, 200);
    const Bitmap wide = Window::Capture();
    ASSERT_EQ(wide.width, 1001);
    // With 200 pixels for 4 units a unit is 50 wide, so the flag reaches from about 475 to 525
    // around the middle of the odd width.
    EXPECT_TRUE(Shows(wide, {490, 110}, kRed));
    EXPECT_TRUE(Shows(wide, {470, 110}, kBlack));
    // Closing drops the surface; the next capture has to build it anew at the same size and with
    // the same picture.
    Window::Close();
    EXPECT_EQ(Window::Capture(), wide);
}

} // namespace

/// A lock of three stripes, red at its root, green along its middle and blue at its tip, whose root and tip are each a
/// quarter of it.
class SlicedDrawingTest : public DrawingTest {
protected:
    // Row 0 is the top, so blue is pasted at the tip and red in the last four rows, at the root.
    // The borders of 0.25 match these four of sixteen rows. "coil" has the same pixels but repeats
    // its middle instead of stretching it.
    SlicedDrawingTest() {
        Bitmap lock(8, 16, Pixel::From(kGreen));
        lock.Paste(Bitmap(8, 4, Pixel::From(kBlue)), 0, 0);
        lock.Paste(Bitmap(8, 4, Pixel::From(kRed)), 0, 12);
        // As the packer's, its outline reaches a little past its bounds.
        const std::vector<Vec2> outline{
            {-0.05f, -0.05f}, {1.05f, -0.05f}, {1.05f, 1.05f}, {0.5f, 1.08f}, {-0.05f, 1.05f}};
        AddSprite("lock", lock, {{"border", Data::List({0, 0.25f, 0, 0.25f})}, {"outline", WriteValue(outline)}});
        AddSprite("coil", lock, {{"border", Data::List({0, 0.25f, 0, 0.25f})}, {"tiles", true}});
    }

    /// The colour at a height in world units, in the middle of the screen.
    static Color At(const Bitmap& screen, float height) {
        // Turns a height above the middle into a row counted from the top: -1 becomes 100 from
        // below, which is row 299.
        return screen.At(200, screen.height - 1 - int(200 + height * 100)).ToColor();
    }
};

TEST_F(SlicedDrawingTest, ALongLockKeepsItsRootAndTipAndGrowsOnlyItsMiddle) {
    struct Case {
        Vec2 scale;
        /// Heights that show red, green and blue; none where a colour must not show at all.
        std::optional<float> red, green, blue;
    };
    const Case cases[] = {
        // 3.2 long: the ends stay a quarter of a unit, so green starts well below where a stretched red would end.
        {{1, 3.2f}, -1.5f, -1.f, 1.5f},
        // Twice as wide: the ends are twice as long.
        {{2, 3.2f}, -1.25f, -0.5f, 1.25f},
        // Too short for both ends: they share its length half and half, and the middle is left out.
        {{1, 0.3f}, -0.07f, std::nullopt, 0.07f},
    };
    // In the first case the lock runs from -1.6 to 1.6, so red ends at -1.35; stretched along, it
    // would reach up to -0.8 and cover the sample at -1. In the last case the two ends meet at 0,
    // and samples at -0.07 and 0.07 fall in their middles.
    for (const auto& [scale, red, green, blue] : cases) {
        const Bitmap screen = Show(fmt::format(
            "Lock: {{scale: [{}, {}, 1], SpriteRenderer: {{sprite: lock, keepsEnds: true}}}}", scale.x, scale.y));
        const auto near = [](Color a, Color b) {
            return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) < 0.1f;
        };
        EXPECT_TRUE(near(At(screen, *red), kRed)) << scale.x << " x " << scale.y;
        if (green) EXPECT_TRUE(near(At(screen, *green), kGreen)) << scale.x << " x " << scale.y;
        EXPECT_TRUE(near(At(screen, *blue), kBlue)) << scale.x << " x " << scale.y;
        // Never upside down, it covers its bounds whole, and its tip is not stretched past them.
        const Rect bounds = Get<SpriteRenderer>("Lock")->WorldBounds();
        EXPECT_NEAR_POINT(bounds.Size(), scale, 1e-4);
        EXPECT_TRUE(near(At(screen, bounds.min.y + 0.02f), kRed));
        EXPECT_TRUE(near(At(screen, bounds.max.y - 0.02f), kBlue));
        // The outline rises to 1.08 in the middle column, where the samples are taken. Stretched
        // by 3.2, that would reach 0.256 past the bounds and be seen here.
        EXPECT_TRUE(near(At(screen, bounds.max.y + 0.25f), kBlack));
        // With no middle to show, the whole column must be free of green, even at the seam between
        // the ends.
        for (int row = 0; row < screen.height; ++row)
            if (!green) ASSERT_LT(screen.At(200, row).ToColor().g, 0.5f) << row;
    }
}

TEST_F(SlicedDrawingTest, ALockChangedAfterAFrameIsDrawnAsANewOneWouldBe) {
    // As long as the lock and with the same ends, but it shows only a lopsided diamond of itself.
    AddSprite("gem", Bitmap(8, 16, Pixel::From(kWhite)),
              {{"border", Data::List({0, 0.25f, 0, 0.25f})},
               {"outline", WriteValue(std::vector<Vec2>{{0.2f, 0}, {1, 0.5f}, {0.5f, 1}, {0, 0.3f}})}});
    // The inner function copies the scale, because it is called long after this one has returned.
    const auto scale = [](Vec2 to) { return [=](SpriteRenderer& lock) { lock.Self()->SetLocalScale({to, 1}); }; };
    struct Case {
        const char *before, *after;
        std::function<void(SpriteRenderer&)> change;
    };
    // Each change must turn the first description into exactly the second. The flips are made away
    // from the origin, so that turning about the wrong point would show.
    const Case cases[] = {
        {"scale: [1, 3.2, 1], SpriteRenderer: {sprite: lock, keepsEnds: true}",
         "scale: [1, 1.6, 1], SpriteRenderer: {sprite: lock, keepsEnds: true}", scale({1, 1.6f})},
        {"scale: [1, 3.2, 1], SpriteRenderer: {sprite: lock, keepsEnds: true}",
         "scale: [2, 3.2, 1], SpriteRenderer: {sprite: lock, keepsEnds: true}", scale({2, 3.2f})},
        // Its middle is left out, then comes back.
        {"scale: [1, 3.2, 1], SpriteRenderer: {sprite: lock, keepsEnds: true}",
         "scale: [1, 0.3, 1], SpriteRenderer: {sprite: lock, keepsEnds: true}", scale({1, 0.3f})},
        {"scale: [1, 0.3, 1], SpriteRenderer: {sprite: lock, keepsEnds: true}",
         "scale: [1, 3.2, 1], SpriteRenderer: {sprite: lock, keepsEnds: true}", scale({1, 3.2f})},
        // A middle that tiles takes fewer copies.
        {"scale: [1, 3, 1], SpriteRenderer: {sprite: coil, keepsEnds: true}",
         "scale: [1, 1.8, 1], SpriteRenderer: {sprite: coil, keepsEnds: true}", scale({1, 1.8f})},
        {"scale: [1, 3.2, 1], SpriteRenderer: {sprite: lock, keepsEnds: true}",
         "scale: [1, 3.2, 1], SpriteRenderer: {sprite: gem, keepsEnds: true}",
         [](SpriteRenderer& lock) { lock.sprite = Resources::Load<Sprite>("gem"); }},
        {"scale: [1, 3.2, 1], SpriteRenderer: {sprite: gem, keepsEnds: true}",
         "scale: [1, 3.2, 1], SpriteRenderer: {sprite: lock, keepsEnds: true}",
         [](SpriteRenderer& lock) { lock.sprite = Resources::Load<Sprite>("lock"); }},
        {"position: [0.3, 0.2], scale: [1, 3.2, 1], SpriteRenderer: {sprite: lock, keepsEnds: true}",
         "position: [0.3, 0.2], scale: [1, 3.2, 1], SpriteRenderer: {sprite: lock, keepsEnds: true, flipY: true}",
         [](SpriteRenderer& lock) { lock.flipY = true; }},
        {"position: [0.3, 0.2], scale: [1, 3.2, 1], SpriteRenderer: {sprite: gem, keepsEnds: true}",
         "position: [0.3, 0.2], scale: [1, 3.2, 1], SpriteRenderer: {sprite: gem, keepsEnds: true, flipX: true}",
         [](SpriteRenderer& lock) { lock.flipX = true; }},
    };
    for (const auto& [before, after, change] : cases) {
        // Drawing the first state matters: whatever is kept from this frame for later ones must
        // not survive the change made in place.
        const Bitmap first = Show(fmt::format("Lock: {{{}}}", before));
        change(*Get<SpriteRenderer>("Lock"));
        const Bitmap changed = Window::Capture(), fresh = Show(fmt::format("Lock: {{{}}}", after));
        // Guards the comparison below, which would also pass if the change had no effect on either
        // picture.
        EXPECT_FALSE(changed == first) << after;
        EXPECT_TRUE(changed == fresh) << after;
    }
}

TEST_F(SlicedDrawingTest, AMiddleThatTilesIsRepeatedWholeTimes) {
    const Ref<Sprite> coil = Resources::Load<Sprite>("coil");
    std::array<Band, 12> room;
    // 3 long: 2.5 of middle, a whole number of halves; 2.7 long rounds to the nearest count and stretches them.
    for (const auto& [length, copies] : {std::pair(3.0f, 5), std::pair(2.7f, 4)}) {
        // The bands are written into the caller's array and the result is a view of them, so it
        // holds only until the array is used again. There is one band for each copy and one for
        // each end.
        const std::span<const Band> bands = SlicedLengthwise(*coil, 1, length, room);
        ASSERT_EQ(bands.size(), std::size_t(copies + 2)) << length;
        EXPECT_EQ(bands.front().drawnFrom, -0.5f);
        EXPECT_EQ(bands.back().drawnTo, 0.5f);
        for (std::size_t index = 1; index + 1 < bands.size(); ++index) {
            // Each copy takes the entire middle of the picture, never a part of it; only where it
            // is drawn differs.
            EXPECT_FLOAT_EQ(bands[index].from, -0.25f);
            EXPECT_FLOAT_EQ(bands[index].to, 0.25f);
            EXPECT_FLOAT_EQ(bands[index].drawnFrom, bands[index - 1].drawnTo);
            // Drawn places are fractions of the whole length. At length 3 the ends take 0.5 / 3,
            // and a fifth of the rest is 0.1667, or half a unit. At 2.7 the middle of 2.2 fits 4.4
            // times, so four copies are stretched to 0.55 each.
            EXPECT_NEAR(bands[index].drawnTo - bands[index].drawnFrom, (1 - 0.5f / length) / float(copies), 1e-5f);
        }
    }
}

TEST_F(SlicedDrawingTest, EachBandIsDrawnFromExactlyWhereTheOneBeforeItEnds) {
    // The longest length tried is about 6.9. At width 1 a middle that repeats would ask for some
    // 13 copies there, more than these 12 bands can hold, so the joints are also checked when the
    // room is short.
    std::array<Band, 12> room;
    for (const char* name : {"lock", "coil"})
        for (const float width : {0.7f, 1.0f, 1.3f})
            for (float length = 0.3f; length < 8; length *= 1.17f) {
                const std::span<const Band> bands =
                    SlicedLengthwise(*Resources::Load<Sprite>(name), width, length, room);
                // Compared exactly and not within a tolerance: two edges that differ in the last
                // bit could leave a hairline gap between the bands.
                for (std::size_t index = 1; index < bands.size(); ++index)
                    ASSERT_EQ(bands[index].drawnFrom, bands[index - 1].drawnTo)
                        << name << " " << width << " x " << length << ", band " << index;
            }
}

TEST_F(DrawingTest, ADyeLiftsOnlyTheDarkestColoursAndTheGlossStaysWhite) {
    constexpr Color slate = Color::FromBytes(0x5B, 0x54, 0x70);
    const auto same = [](Color a, Color b) {
        return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) < 1e-5f;
    };
    // Black becomes the dye itself, while light and vivid colours must come out as they went in.
    EXPECT_TRUE(same(Dyed(kBlack, slate), slate));
    for (const Color kept : {kWhite, kGreen, Color{1, 0.52f, 0.16f}, Color{0, 0.75f, 1}})
        EXPECT_TRUE(same(Dyed(kept, slate), kept)) << kept.r << ", " << kept.g << ", " << kept.b;
    // Blue is dark to the eye and gets a slight lift in red and green while its own channel stays
    // full. The brown is just light enough to remain almost as it was.
    const Color darkBlue = Dyed(kBlue, slate), brown = Dyed({0.33f, 0.25f, 0.13f}, slate);
    EXPECT_EQ(darkBlue.b, 1);
    EXPECT_LT(std::max(darkBlue.r, darkBlue.g), 0.3f);
    EXPECT_GT(darkBlue.r, 0);
    EXPECT_LT(std::abs(brown.r - 0.33f) + std::abs(brown.b - 0.13f), 0.05f);

    // The gloss covers the upper half of the picture.
    AddSprite("glossy", Bitmap(8, 8, Pixel::From(kWhite)),
              {{"gloss", Data::Map({{"texture", "white"},
                                    {"area", Data::List({0, 0, 8, 8})},
                                    {"bounds", WriteValue(Rect{{-0.5f, 0}, {0.5f, 0.5f}})}})}});
    // Without a darkest colour black stays black. The last look also keeps its ends, so the dye is
    // checked for sliced drawing as well, against the value that Dyed gives for the same colour.
    const std::pair<const char*, Color> looks[] = {
        {"color: '#000000', darkest: '#5B5470'", slate},
        {"color: '#000000'", kBlack},
        {"color: '#00FF00', darkest: '#5B5470'", kGreen},
        {"color: '#9C00FF', darkest: '#5B5470', keepsEnds: true", Dyed({0.61f, 0, 1}, slate)},
    };
    for (const auto& [look, lock] : looks) {
        const Bitmap screen = Show(fmt::format("A: {{scale: 2, SpriteRenderer: {{sprite: glossy, {}}}}}", look));
        // At scale 2 the sprite reaches 100 pixels up and down. The lower sample shows the dyed
        // lock, and the upper one the gloss, which takes on neither the colour nor the dye.
        EXPECT_TRUE(Shows(screen, kMiddle + Vec2(0, -50), lock)) << look;
        EXPECT_TRUE(Shows(screen, kMiddle + Vec2(0, 50), kWhite)) << look;
    }
}
