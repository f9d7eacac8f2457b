/*
 * Sends bitmaps through the PNG, JPG and packed level formats and back, and feeds the decoder
 * damaged input. RedOverBlue supplies a picture with two distinct halves whose upper one may be
 * translucent.
 */
#include "engine/render/bitmap.h"

#include "engine/render/levels.h"
#include "support/pixels.h"

using namespace engine;

namespace {

Bitmap RedOverBlue(std::uint8_t alpha) {
    Bitmap bitmap(33, 64, Pixel::From(kBlue));
    bitmap.Paste(Bitmap(33, 32, {255, 0, 0, alpha}), 0, 0);
    return bitmap;
}

TEST(BitmapTest, PngKeepsEveryPixelAndJpgTheLook) {
    for (const std::uint8_t alpha : {0, 77, 255})
        EXPECT_EQ(DecodePicture(EncodePng(RedOverBlue(alpha))), RedOverBlue(alpha));
    // A PNG has 8 bytes of signature, 8 of chunk header, 4 each of width and height and 1 of bit
    // depth before this byte; value 2 means colour without alpha.
    constexpr std::size_t kColourTypeByte = 25;
    EXPECT_EQ(EncodePng(RedOverBlue(255))[kColourTypeByte], 2) << "plain RGB";

    const Bitmap lossy = DecodePicture(EncodeJpg(RedOverBlue(255))).value();
    EXPECT_TRUE(Shows(lossy, {30, 60}, kRed));
    EXPECT_TRUE(Shows(lossy, {3, 3}, kBlue));
    EXPECT_THROW(EncodePng({}), std::invalid_argument);
}

TEST(BitmapTest, PackedLevelsKeepEveryPixelAndRefuseATruncation) {
    Bitmap mixed(37, 70);
    for (std::size_t i = 0; i < mixed.pixels.size(); ++i) mixed.pixels[i] = {std::uint8_t(i * i / 997), 9, 200, 128};
    const std::string bytes = PackLevels(mixed, 9);
    std::vector<std::vector<Pixel>> levels;
    // Levels arrive as strips from the largest down, and a strip at row 0 starts the next level.
    const TakeStrip gather = [&](const Strip& strip) {
        if (strip.firstRow == 0) levels.emplace_back();
        levels.back().insert(levels.back().end(), strip.pixels.begin(), strip.pixels.end());
    };
    UnpackLevels(bytes, gather);
    EXPECT_EQ(levels.front(), Premultiplied(mixed).pixels);
    // Widths halve as 37, 18, 9, 4, 2, 1. A limit of 2 allows two halvings, hence three levels.
    EXPECT_EQ(levels.size(), 6u) << "the last is one pixel wide";
    EXPECT_EQ(LevelCount(mixed.width, mixed.height, 9), 6);
    EXPECT_EQ(LevelCount(mixed.width, mixed.height, 2), 3);
    EXPECT_THROW(UnpackLevels(bytes.substr(0, bytes.size() - 1), gather), std::runtime_error);
}

TEST(BitmapTest, GarbageIsNoPicture) {
    const std::string png = EncodePng(RedOverBlue(9)), jpg = EncodeJpg(RedOverBlue(9));
    for (const std::string& bytes : {std::string(), std::string("hello"), png.substr(0, 8),
                                     png.substr(0, png.size() / 2), jpg.substr(0, 30), png.substr(0, 40) + jpg})
        EXPECT_FALSE(DecodePicture(bytes)) << bytes.size() << " bytes";
}

} // namespace
