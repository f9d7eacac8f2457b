/*
 * Checks text from bytes to painted shapes. Line breaks and word order are read from TextLayout as
 * strings, while painting goes to a ShapeRecorder that keeps what a TextBlock draws. Several
 * expected widths are measured with the same layout code instead of being written as numbers.
 * Glyph pictures are shared beyond one TextBlock, and the later tests count them and drive them
 * out of the atlas.
 */
#include <set>

#include "engine/text/text_block.h"
#include "engine/text/text_layout.h"
#include "engine/text/typeface.h"
#include "engine/text/utf8.h"
#include "support/engine_test.h"
#include "support/shape_recorder.h"

namespace {

using Lines = std::vector<std::string>;

class TextTest : public EngineTest {
protected:
    static constexpr Rect kArea{{100, 100}, {500, 300}};

    static Lines LinesOf(std::string_view text, const TextStyle& style, Vec2 room) {
        Lines lines;
        for (const TextLayout::Line& line : TextLayout::Of(text, style, room).lines) {
            lines.emplace_back();
            for (const TextRun& run : line.runs) lines.back() += run.text;
        }
        return lines;
    }

    static float WidthOf(std::string_view text, const TextStyle& style = {}) {
        return TextLayout::Of(text, style, Vec2(1e5f)).Size().x;
    }

    // The block dies here, so a test that draws one block more than once makes its own.
    static ShapeRecorder Drawn(std::string_view text, const TextStyle& style = {}, const Affine& placement = {},
                               Color color = kWhite) {
        TextBlock block;
        block.Set(text, style, kArea);
        ShapeRecorder painter;
        block.Draw(painter, placement, color);
        return painter;
    }
};

TEST_F(TextTest, BrokenUtf8BecomesReplacementCharacters) {
    EXPECT_EQ(DecodeUtf8("aя語😀"), U"aя語😀");
    EXPECT_EQ(EncodeUtf8(U"aя語😀"), "aя語😀");
    // Stray or cut off bytes give one U+FFFD per byte and do not swallow what follows: D1 wants a
    // continuation byte, meets z, and both U+FFFD and z come out. A sequence of complete form with
    // a forbidden value gives a single one: C0 80 is overlong, ED A0 80 a surrogate, F4 90 80 80
    // past U+10FFFF.
    const std::pair<std::string_view, std::u32string_view> cases[] = {
        {"\x80z", U"\uFFFDz"},           {"\xD1z", U"\uFFFDz"},       {"z\xE8\xAA", U"z\uFFFD\uFFFD"},
        {"\xC0\x80", U"\uFFFD"},         {"\xED\xA0\x80", U"\uFFFD"}, {"\xF4\x90\x80\x80", U"\uFFFD"},
        {"\xFF\xFFz", U"\uFFFD\uFFFDz"},
    };
    for (const auto& [bytes, characters] : cases) {
        EXPECT_EQ(DecodeUtf8(bytes), characters);
        EXPECT_FALSE(Drawn(bytes).shapes.empty());
    }
}

TEST_F(TextTest, TagsNestAndWhatIsNoTagStaysText) {
    const auto letters = ReadLetters("a<color=red><b>b<color=#00FF0080>c</color>d</b></color>e", /*tags=*/true);
    const Color red{1, 0, 0, 1};
    // One entry per letter, a to e. Closing the inner colour brings back the outer one, so d is
    // red again.
    const std::vector<Emphasis> expected{{}, {true, red}, {true, Color::FromBytes(0, 255, 0, 128)}, {true, red}, {}};
    ASSERT_EQ(letters.size(), expected.size());
    for (std::size_t i = 0; i < letters.size(); ++i) EXPECT_EQ(letters[i].emphasis, expected[i]) << i;

    // These texts are ASCII, so as many letters as bytes means that nothing was taken for a tag.
    for (const std::string_view text :
         {"1 < 2 > 0", "List<int>", "</b></color>", "<color=#12345>", "<color=#GG0000>", "<b"})
        EXPECT_EQ(ReadLetters(text, /*tags=*/true).size(), text.size()) << text;
    EXPECT_EQ(LinesOf("<b>x</b>", {.richText = false}, kArea.Size()), Lines{"<b>x</b>"});
}

TEST_F(TextTest, EveryLanguageHasGlyphsAndJoinedScriptsAreShaped) {
    for (const char32_t character :
         std::u32string_view(U"►ўїàčñçüęȘâåελληνικήγώσσαếệ语言中文日本語请耐心等待언어한국भाषाहिंदीارجوكنتظ"))
        for (const bool bold : {false, true})
            EXPECT_TRUE(Font::Default()->FaceFor(character, bold).Has(character)) << EncodeUtf8({&character, 1});

    // Letters merely set side by side would reach the full sum of widths; joining must save at
    // least a fifth.
    EXPECT_LT(WidthOf("ننن"), 0.8f * 3 * WidthOf("ن"));
    EXPECT_LT(WidthOf("क्ष"), 0.8f * (WidthOf("क") + WidthOf("ष")));
}

TEST_F(TextTest, RightToLeftWordsAreOrderedForTheEye) {
    // Runs come in the order seen from left to right, while letters inside a word keep their
    // reading order.
    EXPECT_EQ(LinesOf("ارجوك انتظر 25", {}, kArea.Size()), Lines{"25 انتظر ارجوك"});
    EXPECT_EQ(LinesOf("Say ارجوك انتظر now", {}, kArea.Size()), Lines{"Say انتظر ارجوك now"});
}

TEST_F(TextTest, LinesBreakWhereTheirScriptAllows) {
    // The second string is measured to give the width, and the height of 0 does not limit the
    // lines. The mark 。 may not begin a line, so 心 moves down with it although three characters
    // fit. A word too long is cut: oooi has room for three o, so eight become 3, 3 and 2.
    const std::tuple<std::string_view, std::string_view, Lines> cases[] = {
        {"one two three", "one two", {"one two", "three"}}, {"one   two", "one", {"one", "two"}},
        {"a\n\nb\r\n", "wide enough", {"a", "", "b", ""}},  {"go <b>o</b>n 125", "go o", {"go", "on", "125"}},
        {"请耐心等待", "请耐", {"请耐", "心等", "待"}},     {"请耐心。等", "请耐心", {"请耐", "心。等"}},
        {"oooooooo", "oooi", {"ooo", "ooo", "oo"}},
    };
    for (const auto& [text, asWideAs, lines] : cases) EXPECT_EQ(LinesOf(text, {}, {WidthOf(asWideAs), 0}), lines);
    EXPECT_EQ(LinesOf("one two", {.wrap = false}, {1, 1}), Lines{"one two"});
    // Even without room a line takes one letter, so wrapping comes to an end.
    EXPECT_EQ(LinesOf("ab", {}, {0, 0}), (Lines{"a", "b"}));
}

TEST_F(TextTest, BestFitTakesTheLargestSizeThatKeepsWordsWhole) {
    const TextStyle style{.bestFit = true, .minSize = 10, .maxSize = 40};
    const auto sizeIn = [&](Vec2 room) { return TextLayout::Of("Interstitial", style, room).fontSize; };
    EXPECT_FLOAT_EQ(sizeIn({900, 900}), 40);
    // Here the height decides, in the next case the width of the unbroken word. With too little
    // room for either, the size stops at minSize.
    EXPECT_FLOAT_EQ(sizeIn({900, 30}), 25);
    EXPECT_NEAR(sizeIn({WidthOf("Interstitial", {.fontSize = 17}), 900}), 17, 0.3f);
    EXPECT_FLOAT_EQ(sizeIn({5, 5}), 10);
}

TEST_F(TextTest, AlignmentPutsTheInkInEachOfTheNinePlaces) {
    for (int index = 0; index < 9; ++index) {
        // Index 5 is column 2, row 1, which gives (1, 0.5), the middle of the right side. The row
        // needs the integer division.
        const Vec2 anchor(float(index % 3) / 2, 1 - float(index / 3) / 2);
        const Rect ink = Drawn("HOH", {.alignment = TextAlignment(index)}).Bounds();
        EXPECT_NEAR_POINT(ink.At(anchor), kArea.At(anchor), index == 4 ? 1.5f : 6) << index;
    }
}

TEST_F(TextTest, AtRestItIsPaintedPixelForPixelAtAnyScale) {
    for (const float scale : {0.53f, 1.0f, 2.17f}) {
        // This offset and scale would leave glyph edges between pixels; the quads must still sit
        // on whole pixels with one texel to a pixel.
        const ShapeRecorder painter = Drawn("Sharp 12", {}, Affine::From({0.3f, 0.6f}, 0, Vec2(scale)));
        EXPECT_NEAR(painter.Bounds().Width(), WidthOf("Sharp 12") * scale, 6);
        for (const auto& shape : painter.shapes) {
            const Vec2 texels = shape.uvBounds.Size() * Vec2(shape.texture->Width(), shape.texture->Height());
            EXPECT_NEAR_POINT(shape.bounds.Size(), texels, 0.01f);
            EXPECT_NEAR_POINT(shape.bounds.min, glm::round(shape.bounds.min), 0.01f);
        }
    }
    EXPECT_TRUE(Drawn("Gone", {}, Affine::From({}, 0, Vec2(0))).shapes.empty());
}

TEST_F(TextTest, TheOutlineLiesAroundAndUnderTheLettersAndAllFadesTogether) {
    const auto shapes = Drawn("a <color=red>b</color>", {.outline = 3}, {}, {0, 0, 1, 0.5f}).shapes;
    // The space paints nothing, so two letters give four shapes. Both outlines come before both
    // letters, which keeps an outline from covering its neighbour.
    ASSERT_EQ(shapes.size(), 4u);
    EXPECT_EQ(shapes[1].color, kBlack.WithAlpha(0.5f));
    EXPECT_EQ(shapes[2].color, (Color{0, 0, 1, 0.5f}));
    EXPECT_EQ(shapes[3].color, (Color{1, 0, 0, 0.5f}));
    EXPECT_NEAR_POINT(shapes[0].bounds.min, shapes[2].bounds.min - 3.0f, 1);
    EXPECT_NEAR_POINT(shapes[0].bounds.max, shapes[2].bounds.max + 3.0f, 1);
}

TEST_F(TextTest, CountingAndPulsingNeedFewPictures) {
    std::set<std::pair<float, float>> pictures;
    const auto note = [&](const ShapeRecorder& painter) {
        for (const auto& shape : painter.shapes) pictures.emplace(shape.uvBounds.min.x, shape.uvBounds.min.y);
    };
    for (int count = 0; count < 300; ++count) note(Drawn(std::to_string(count)));
    // The numbers use ten digits, and Drawn makes a new block for every count, so the pictures
    // must be shared between blocks.
    EXPECT_EQ(pictures.size(), 10u);

    pictures.clear();
    TextBlock block;
    block.Set("Play", {.fontSize = 60}, kArea);
    // A frame passes between draws, so the scale is seen in motion. Some fifty scales may then
    // cost no more than one picture per letter.
    for (float scale = 1; scale < 1.5f; scale += 0.01f, Frames()) {
        ShapeRecorder painter;
        block.Draw(painter, Affine::From({}, 0, Vec2(scale)), kWhite);
        note(painter);
    }
    EXPECT_LE(pictures.size(), 4u);
}

TEST_F(TextTest, AFullAtlasIsEmptiedAndTextsComeBack) {
    TextBlock still;
    still.Set("Still", {}, kArea);
    ShapeRecorder before, after;
    still.Draw(before, {}, kWhite);
    // This Ref turns false when the texture is gone, which ends the loop. New sizes need new
    // glyphs and so keep filling the atlas.
    const Ref<Texture> firstPage = const_cast<Texture*>(before.shapes.at(0).texture);
    for (int size = 250; firstPage && size > 100; --size, Frames())
        Drawn("WWWWWW", {.fontSize = float(size), .wrap = false});
    ASSERT_FALSE(firstPage);

    // Set is not called again: the block has to fetch its glyphs anew by itself.
    still.Draw(after, {}, kWhite);
    EXPECT_NE(after.shapes.at(0).texture, nullptr);
    EXPECT_EQ(after.Bounds(), before.Bounds());
}

TEST_F(TextTest, AFontThatCannotBeOpenedFallsBackToTheBuiltInOne) {
    AddDocument("asset", "Fonts/Lost", "Font: {regular: /no/such/font.ttf}");
    const Ref<Font> lost = Resources::Load<Font>("Fonts/Lost");
    // Loading does not open the font file, drawing does, so this check must come before the first
    // draw.
    EXPECT_FALSE(Logged("font.ttf"));
    EXPECT_EQ(Drawn("Hello", {.font = lost}).Bounds(), Drawn("Hello").Bounds());
    EXPECT_TRUE(Logged("font.ttf"));
}

} // namespace
