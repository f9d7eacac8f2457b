/*
 * Checks two groups of helpers: random picks, weighted or from a shuffled list, and pictures
 * loaded from files or cached under an alias. The random tests use shares with a tolerance or
 * facts that hold for any shuffle, so they do not depend on a seed. The picture tests write real
 * files into the scratch folder and compare pixels, returned flags and logged errors.
 */
#include <set>

#include "engine/core/files.h"
#include "engine/storage/file_operations.h"
#include "framework/core/random_list.h"
#include "framework/core/texture_utils.h"
#include "framework/core/weighted_random.h"
#include "framework/services/const_settings.h"
#include "support/engine_test.h"

namespace MOX {
namespace {

using Picks = EngineTest;
using Pictures = EngineTest;

TEST_F(Picks, WeightsSplitTheDrawsAndTheEdgesGoToTheEnds) {
    // The lookups are running sums over the total of 4: 1/4, 2/4 and 4/4.
    const std::vector<float> lookups = WeightedRandom::CalcLookups({1, 1, 2});
    EXPECT_FLOAT_EQ(lookups[0], 0.25f);
    EXPECT_FLOAT_EQ(lookups[1], 0.5f);
    EXPECT_FLOAT_EQ(lookups[2], 1.0f);
    // -1 marks an empty list, so callers must check it before using the result as an index.
    EXPECT_EQ(WeightedRandom::PrecalculatedRandomW({}), -1);
    EXPECT_EQ(WeightedRandom::PrecalculatedRandomW({0.3f}), 0);

    // A sum that the floats leave short of 1 still gives the last index for a draw of 1.
    const std::vector<float> short_of_one{0.3f, 0.6f, 0.9999f};
    std::map<int, int> counts;
    for (int i = 0; i < 4000; ++i) {
        const int index = WeightedRandom::PrecalculatedRandomW(short_of_one);
        ASSERT_GE(index, 0);
        ASSERT_LE(index, 2);
        ++counts[WeightedRandom::RandomW({1, 1, 2})];
    }
    // Weight 2 of 4 should get half of the draws. Over 4000 draws the standard deviation is about
    // 0.008, so a margin of 0.05 leaves chance little room to fail the test.
    EXPECT_NEAR(counts[2] / 4000.0, 0.5, 0.05);
    EXPECT_NEAR(counts[0] / 4000.0, 0.25, 0.05);
}

TEST_F(Picks, ShufflingListGoesRoundAndReshufflesOnlyWhenItHasChangedByTwo) {
    // The number does not fill the list: it starts empty, and Get answers with a default value.
    Utility::RandomList<std::string> empty(4);
    EXPECT_EQ(empty.Get(), "");
    Utility::RandomList<int> single(std::vector{7});
    EXPECT_EQ(single.Get(), 7);
    EXPECT_EQ(single.Get(), 7);

    Utility::RandomList<int> list(std::vector{1, 2, 3, 4});
    std::vector<int> round;
    for (int i = 0; i < 4; ++i) round.push_back(list.Get());
    EXPECT_EQ(std::set(round.begin(), round.end()).size(), 4u);
    const std::vector<int> shuffled(list.begin(), list.end());
    // A round starts at index 1 and ends at 0, so four calls visit 1, 2, 3, 0.
    EXPECT_EQ(round.back(), shuffled[0]) << "item 0 comes last";

    list.push_back(5);
    EXPECT_EQ(list.Get(), shuffled[1]) << "one addition keeps the order";
    EXPECT_EQ(list.index(), 1);
    list.push_back(6);
    // The list was shuffled at 4 items and now has 6. Carrying on would give index 2; the
    // reshuffle starts again at 1.
    list.Get();
    EXPECT_EQ(list.index(), 1) << "a second addition reshuffles";
    list.Get();
    // Without the forced shuffle the index would go on from 2 to 3.
    list.ForceShuffle();
    list.Get();
    EXPECT_EQ(list.index(), 1);
}

TEST_F(Pictures, LoadingTellsAPictureFromDamage) {
    const std::string missing = Scratch() + "/missing.png", good = Scratch() + "/good.png",
                      damaged = Scratch() + "/damaged.png";
    Bitmap picture(3, 2, {10, 20, 30, 255});
    // One half-transparent pixel makes the comparison below cover position and alpha as well.
    picture.At(0, 0) = {200, 0, 0, 128};
    WriteFile(good, EncodePng(picture));
    // Only the first 40 bytes are kept, so the file exists but cannot be decoded.
    WriteFile(damaged, EncodePng(picture).substr(0, 40));

    Ref<Texture> texture;
    Ref<Sprite> sprite;
    EXPECT_FALSE(Texture2DUtils::TryLoad(missing, texture));
    EXPECT_FALSE(Texture2DUtils::TryLoadSprite(missing, sprite));

    ASSERT_TRUE(Texture2DUtils::TryLoadSprite(good, sprite));
    EXPECT_EQ(sprite->texture->Pixels(), picture);
    EXPECT_EQ(sprite->Pivot(), Vec2(0.5f));
    EXPECT_TRUE(FileExists(good));

    EXPECT_FALSE(Texture2DUtils::TryLoad(damaged, texture));
    EXPECT_FALSE(texture);
    EXPECT_TRUE(TakeError("Read texture"));
    // TryLoad left the damaged file in place, so it is read and reported once more here. This call
    // also clears `sprite`, which still held the good picture, and removes the file.
    EXPECT_FALSE(Texture2DUtils::TryLoadSprite(damaged, sprite));
    EXPECT_FALSE(sprite);
    EXPECT_TRUE(TakeError("Can't read content at " + damaged));
    EXPECT_TRUE(TakeError("Read texture"));
    EXPECT_FALSE(FileExists(damaged)) << "a damaged cache file is deleted";

    // Data that cannot be decoded still gives a usable texture, 2 by 2, rather than null.
    const Ref<Texture> blank = Texture2DUtils::Create("not a picture", TextureFormat::RGBA32);
    EXPECT_EQ(blank->Width(), 2);
    EXPECT_EQ(blank->Height(), 2);
}

TEST_F(Pictures, IconsAreCachedByAliasAndReadBack) {
    Bitmap icon(4, 4, {255, 146, 188, 255});
    // An empty alias is accepted without an error but stores nothing, as the lookup below
    // confirms.
    Texture2DUtils::CacheLikeIconFor("", Asset::Create<Texture>(icon));
    Texture2DUtils::CacheLikeIconFor("candy", Asset::Create<Texture>(icon));
    Ref<Sprite> sprite;
    ASSERT_TRUE(Texture2DUtils::TryLoadIconFor("candy", sprite));
    EXPECT_EQ(sprite->texture->Pixels(), icon);
    EXPECT_FALSE(Texture2DUtils::TryLoadIconFor("", sprite));
    EXPECT_FALSE(Texture2DUtils::TryLoadIconFor("other", sprite));
    // JPEG loses detail, so the test asks only that the result decodes, not that the pixels match.
    EXPECT_TRUE(DecodePicture(Texture2DUtils::EncodeToJPG(Asset::Create<Texture>(icon))));
}

} // namespace
} // namespace MOX
