/*
 * Writes small SVG files into a scratch folder, packs them and checks the pages and sprites that
 * come out. Drawings and results stay in that folder for the length of a test, so a second packing
 * meets what the first one left behind. Tests of sprites write the catalogue and mount it first,
 * and tests of pixels then load a small scene and capture the window. Tests of faults call the
 * packer alone and match the text of the error.
 */
#include "packer/art.h"

#include <filesystem>

#include <gmock/gmock.h>

#include "engine/assets/packed_data.h"
#include "engine/core/files.h"
#include "engine/core/screen.h"
#include "engine/render/sprite.h"
#include "engine/window/window.h"
#include "support/engine_test.h"
#include "support/pixels.h"

namespace {

class ArtTest : public EngineTest {
protected:
    void Draw(const std::string& path, const std::string& inside, const std::string& root = "") {
        WriteFile(Scratch() + "/art/" + path + ".svg",
                  "<svg xmlns='http://www.w3.org/2000/svg' " + root + ">\n" + inside + "</svg>");
    }
    std::string Out() const { return Scratch() + "/out"; }
    std::vector<Resource> Pack() { return packer::PackArt(Scratch() + "/art", Out()); }
    // PackArt only returns its resources, so the catalogue has to be written before the folder is
    // mounted.
    void PackAndMount() {
        WriteCatalogue(Out(), Pack());
        Resources::Mount(Out());
    }
    /// On a black screen of 200 by 200 with the origin in its middle, 100 pixels to a unit.
    static Bitmap Show(const std::string& objects) {
        // A camera of size 1 shows 2 units from bottom to top, hence 200 / 2 = 100 pixels to a
        // unit. Rows count upwards, so the point (0.25, 0.25) is pixel (125, 125).
        Screen::Resize(200, 200);
        LoadScene("Camera: {Camera: {size: 1, background: '#000000'}}\n" + objects);
        return Window::Capture();
    }
};

// Drawings are in pixels with y downwards, bounds in units with y upwards from the pivot. For
// "moved" the bar spans 40 by 20 and its pivot (10, 20) lies on the lower edge, so x runs from
// -0.1 to 0.3 and y from 0 to 0.2. The sprite's own translation drops out.
TEST_F(ArtTest, MeasuresSpritesAroundTheirPivots) {
    Draw("Kit/Sheet", R"svg(
        <defs><rect id='bar' width='40' height='20'/><use id='defined' data-pivot='0 0' href='#bar'/></defs>
        <g id='moved' data-pivot='10 20' transform='translate(-300.3 200.7)'><use href='#bar'/></g>
        <use id='mirrored' data-pivot='0 0' href='#bar' x='7' transform='translate(90),scale(-1 2)'/>
        <g data-unit='20' data-density='2' transform='rotate(90 5 5)'><use id='turned' data-pivot='center' href='#bar'/></g>
        <circle id='framed' data-pivot='center' data-frame='0 0 100 50' data-border='1 2 3 4' cx='20' cy='20' r='9'/>)svg");
    Draw("Page", "<circle r='500'/>", "viewBox='10 10 80 60'");
    Draw("_notes", "<rect width='5' height='5'/>");
    PackAndMount();

    // Scaling and turning do count. "mirrored" is flipped to the left and doubled in height, which
    // gives 0.4 by 0.4. "turned" becomes 20 by 40 pixels, at 20 to a unit 1 by 2 units, and its
    // density of 2 makes 40 pixels per unit.
    const std::tuple<const char*, Rect, float> cases[] = {
        {"Kit/Sheet/defined", {{0, -0.2f}, {0.4f, 0}}, 100},    {"Kit/Sheet/moved", {{-0.1f, 0}, {0.3f, 0.2f}}, 100},
        {"Kit/Sheet/mirrored", {{-0.4f, -0.4f}, {0, 0}}, 100},  {"Kit/Sheet/turned", {{-0.5f, -1}, {0.5f, 1}}, 40},
        {"Kit/Sheet/framed", Rect::Around({}, {1, 0.5f}), 100}, {"Page", Rect::Around({}, {0.8f, 0.6f}), 100}};
    for (const auto& [path, bounds, pixelsPerUnit] : cases) {
        SCOPED_TRACE(path);
        const Ref<Sprite> sprite = Resources::Load<Sprite>(path);
        EXPECT_NEAR_POINT(sprite->bounds.min, bounds.min, 1e-4);
        EXPECT_NEAR_POINT(sprite->bounds.max, bounds.max, 1e-4);
        EXPECT_NEAR(sprite->PixelsPerUnit(), pixelsPerUnit, 0.01);
    }
    const Ref<Sprite> framed = Resources::Load<Sprite>("Kit/Sheet/framed");
    EXPECT_EQ(framed->Name(), "framed");
    // The four numbers of data-border are left, bottom, right and top, so '1 2 3 4' has 2 pixels
    // at the bottom and 3 at the right.
    EXPECT_FLOAT_EQ(framed->border.bottom, 0.02f);
    EXPECT_FLOAT_EQ(framed->border.right, 0.03f);
    // The circle's centre is 20 below the top of a frame 50 high, which is row 30 from the bottom.
    // It reaches down to row 21, so row 10 is empty.
    EXPECT_TRUE(Shows(framed->CopyPixels(), {20, 30}, kBlack));
    EXPECT_TRUE(Shows(framed->CopyPixels(), {20, 10}, kClear));
    EXPECT_FALSE(framed->opaque);
    EXPECT_TRUE(Resources::Load<Sprite>("Page")->opaque);
    // A lone opaque picture gets no gutter, so its page has exactly the size of the viewBox and
    // serves as a plain texture under the same path as the sprite.
    EXPECT_EQ(Resources::Load<Texture>("Page")->Pixels(), Bitmap(80, 60, Pixel::From(kBlack)));
    // A leading underscore keeps a file from being packed by itself.
    EXPECT_FALSE(Resources::Load<Sprite>("_notes"));
}

// The id "cat" stands both for a gradient in the palette and for the sprite. The palette's rule
// has to find its own gradient, or the first square would not turn red. The second square takes
// its blue from the colour on the palette's root.
TEST_F(ArtTest, PaintsFromThePaletteEvenASpriteNamedLikeItsPaint) {
    Draw("_palette",
         "<style>.cat{fill:url(#cat)}</style><linearGradient id='cat'><stop stop-color='red'/></linearGradient>",
         "color='blue'");
    Draw("Pets", "<g id='cat' data-pivot='0 0'><rect class='cat' y='-50' width='50' height='50'/>"
                 "<rect fill='currentColor' x='-50' width='50' height='50'/></g>");
    PackAndMount();
    const Bitmap screen = Show("Cat: {SpriteRenderer: {sprite: Pets/cat}}");
    EXPECT_TRUE(Shows(screen, {125, 125}, kRed));
    EXPECT_TRUE(Shows(screen, {75, 75}, kBlue));
    EXPECT_TRUE(Shows(screen, {75, 125}, kBlack));
}

// "left" puts its pivot on the lower right corner of the tile, so the tile lies up and to the left
// of the origin, over pixels 50 to 100 across and 100 to 150 up.
TEST_F(ArtTest, DrawsOnTheFilesThatItUsesAndFollowsTheirChanges) {
    Draw("Kit/Shapes", "<rect id='tile' data-pivot='0 0' class='cloth' width='50' height='50'/>");
    Draw("Floor", "<use id='left' data-pivot='50 50' href='#tile'/>", "data-uses='_dyes Kit/Shapes'");
    EXPECT_THAT([&] { Pack(); }, testing::ThrowsMessage<DataError>(testing::HasSubstr("no art file \"_dyes\"")));
    Draw("_dyes", "<style>.cloth{fill:blue}</style>");
    Pack();
    // Floor.svg itself stays the same here. Red can only appear if the text of the used files is
    // part of the fingerprint.
    Draw("_dyes", "<style>.cloth{fill:red}</style>");
    PackAndMount();
    EXPECT_TRUE(Shows(Show("A: {SpriteRenderer: {sprite: Floor/left}}"), {75, 125}, kRed));
    // Using a file lends its ids to the drawing but does not make them sprites of the page.
    EXPECT_FALSE(Resources::Load<Sprite>("Floor/tile"));
}

// A pattern that matches nothing is a fault, so a sprite that is renamed in the other file cannot
// silently vanish from the page.
TEST_F(ArtTest, CopiesChosenSpritesOfAnotherFileOntoItsOwnPage) {
    const std::string tile = "data-pivot='50 50' fill='red' width='50' height='50'/>";
    Draw("Kit", "<rect id='tile-1' " + tile + "<rect id='tile-2' " + tile);
    Draw("Floor", "<rect id='rug' " + tile, "data-copies='Kit#*-3'");
    EXPECT_THAT([&] { Pack(); }, testing::ThrowsMessage<DataError>(testing::HasSubstr("no sprite \"*-3\"")));
    Draw("Floor", "<rect id='rug' " + tile, "data-copies='Kit#*-2'");
    PackAndMount();
    EXPECT_TRUE(Shows(Show("A: {SpriteRenderer: {sprite: Floor/tile-2}}"), {75, 125}, kRed));
    // The copy is drawn onto Floor's own page next to the rug, so both share one texture.
    EXPECT_EQ(Resources::Load<Sprite>("Floor/tile-2")->texture, Resources::Load<Sprite>("Floor/rug")->texture);
    EXPECT_FALSE(Resources::Load<Sprite>("Floor/tile-1"));
}

// The glint covers x 0 to 60 and y 0 to 30 below the pivot, and the last rectangle hides its right
// half. A stands around pixel (100, 150), B around (100, 50).
TEST_F(ArtTest, GlossKeepsItsColourUnderATintUnlessItIsCovered) {
    Draw("Curl", R"(<defs><rect id='glint' class='gloss' fill='white' opacity='.5' width='60' height='30'/></defs>
        <g id='lock' data-pivot='0 0' transform='translate(-400 0)'><rect x='-80' y='-40' width='160' height='80' fill='#ccc'/>
        <use href='#glint'/><rect x='30' width='30' height='30' fill='#ccc'/></g>)");
    PackAndMount();
    const Bitmap screen = Show("A: {position: [0, .5], SpriteRenderer: {sprite: Curl/lock, color: [1, 0, 0]}}\n"
                               "B: {position: [0, -.5], SpriteRenderer: {sprite: Curl/lock, color: [1, 0, 0, .5]}}");
    EXPECT_TRUE(Shows(screen, {50, 150}, {0.8f, 0, 0}));
    // The tint makes the grey (0.8, 0, 0), and half a white over it gives 0.4 + 0.5 = 0.9 and 0.5.
    // Were the gloss tinted too, green and blue would be 0.
    EXPECT_TRUE(Shows(screen, {115, 135}, {0.9f, 0.5f, 0.5f}));
    EXPECT_TRUE(Shows(screen, {145, 135}, {0.8f, 0, 0}));
    // B has an alpha of 0.5 over black, so it shows half of the values above: gloss fades with the
    // sprite though it ignores the tint.
    EXPECT_TRUE(Shows(screen, {115, 35}, {0.45f, 0.25f, 0.25f}));
}

TEST_F(ArtTest, AnOutlineSavesAreaAndCutsNothingOff) {
    Draw("Stick", "<path id='it' data-pivot='center' d='M0 0 150 110' stroke='white' stroke-width='12'/>");
    PackAndMount();
    const Bitmap outlined = Show("A: {SpriteRenderer: {sprite: Stick/it}}");
    // Emptying the outline of the loaded sprite makes the next capture draw the full rectangle,
    // which serves as the reference.
    const std::vector<Vec2> outline = std::exchange(Resources::Load<Sprite>("Stick/it")->outline, {});
    const Bitmap whole = Window::Capture();
    for (std::size_t i = 0; i < whole.pixels.size(); ++i)
        if (whole.pixels[i].r > 0) ASSERT_NEAR(outlined.pixels[i].r, whole.pixels[i].r, 2);

    // Sums a fan of triangles from the first corner. The sum is signed, so it also fails if the
    // corners run the other way round. The stroke covers about 0.22 square units, its upright box
    // about 1.9.
    float area = 0;
    for (std::size_t i = 2; i < outline.size(); ++i)
        area += Affine{outline[i - 1] - outline[0], outline[i] - outline[0]}.Determinant() / 2;
    EXPECT_THAT(area, testing::AllOf(testing::Gt(0.05f), testing::Lt(0.35f)));
    // Every corner is a triangle to set up: the outline keeps to its budget, cut to the picture's box or not.
    EXPECT_LE(outline.size(), 6u);
}

// A page holds three rows of three such tiles, so t4 has a neighbour on each side and t9 starts
// the second page.
TEST_F(ArtTest, NeighboursOnAPageNeverBleedAndFullPagesSpill) {
    std::string tiles;
    for (int index = 0; index < 10; ++index)
        tiles += fmt::format("<rect id='t{}' data-pivot='center' width='601' height='601' fill='{}'/>", index,
                             index == 4 || index == 9 ? "lime" : "red");
    Draw("Tiles", tiles);
    PackAndMount();
    EXPECT_EQ(Resources::Load<Sprite>("Tiles/t9")->texture, Resources::Load<Texture>("Tiles.2"));
    // At a scale of .02 the tile is 12 pixels wide, small enough for red neighbours to bleed in
    // through coarse mipmaps. The spilled tile's left edge is at 3.51 - 3.005 = 0.505 units, so
    // pixel 151 is its first full column.
    const Bitmap screen = Show("Tiny: {scale: .02, SpriteRenderer: {sprite: Tiles/t4}}\n"
                               "Spilled: {position: [3.51, 0], SpriteRenderer: {sprite: Tiles/t9}}");
    for (const Pixel pixel : screen.pixels) ASSERT_EQ(pixel.r, 0);
    EXPECT_TRUE(Shows(screen, {94, 105}, kGreen));
    EXPECT_TRUE(Shows(screen, {151, 100}, kGreen));
}

TEST_F(ArtTest, PagesWasteNoRows) {
    std::string squares;
    for (int index = 0; index < 5; ++index)
        squares +=
            fmt::format("<rect id='s{}' data-pivot='center' x='{}' width='100' height='100'/>", index, index * 200);
    Draw("Squares", squares);
    PackAndMount();
    const Ref<Texture> page = Resources::Load<Texture>("Squares");
    const int cell = std::min(page->Width(), page->Height());
    // Five is prime, so five equal cells leave no gap only in a single row or column; two rows of
    // three would waste one.
    EXPECT_EQ(page->Width() * page->Height(), 5 * cell * cell) << "a row or a column, with no empty place";
}

TEST_F(ArtTest, RendersAgainOnlyWhatHasChanged) {
    // Overwriting the page with a marker tells whether it was written again. A removed page must
    // not be put back by the marker, hence the check that it exists.
    const std::string square = "<rect width='4' height='4'/>", page = Out() + "/art/A.png";
    const auto rendersAgain = [&] {
        if (std::filesystem::exists(page)) WriteFile(page, "stale");
        // Two files give a texture and a sprite each, whether they are rendered or recalled.
        EXPECT_EQ(Pack().size(), 4U);
        return ReadFile(page) != "stale";
    };
    Draw("A", square);
    Draw("B", square);
    EXPECT_TRUE(rendersAgain());
    Draw("B", square + square);
    EXPECT_FALSE(rendersAgain());
    Draw("A", square + square);
    EXPECT_TRUE(rendersAgain());
    Draw("_palette", "", "fill='red'");
    EXPECT_TRUE(rendersAgain());
    std::filesystem::remove(page);
    EXPECT_TRUE(rendersAgain());
}

TEST_F(ArtTest, NamesTheLineOfAFault) {
    const std::pair<const char*, const char*> cases[] = {
        {"<g></rect>", "mismatch"},
        {"<use href='#ghost'/>", "no id \"ghost\""},
        {"<rect fill='url(#ghost)'/>", "no id \"ghost\""},
        {"<g id='a'/><g id='a'/>", "already is an id \"a\""},
        {"<g data-pivot='0 0'/>", "needs an id"},
        {"<g id='a' data-pivot='left'/>", "data-pivot takes 2"},
        {"<g id='a' data-pivot='0 0' data-unit='0'/>", "above 0"},
        {"<g id='a' data-pivot='0 0' data-frame='0 0 5 0'/>", "no area"},
        {"<g id='a' data-pivot='0 0' transform='twist(3)'/>", "no transform"},
        {"<g id='a' data-pivot='0 0'/>", "draws nothing"},
        {"<rect id='a' data-pivot='0 0' width='9000' height='1'/>", "larger than"}};
    for (const auto& [inside, problem] : cases) {
        Draw("Bad", std::string("<g/>\n") + inside);
        EXPECT_THAT([&] { Pack(); }, testing::ThrowsMessage<DataError>(testing::AllOf(testing::HasSubstr("Bad.svg:3: "),
                                                                                      testing::HasSubstr(problem))));
    }
}

} // namespace
