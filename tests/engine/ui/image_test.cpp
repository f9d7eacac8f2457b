/*
 * Checks the polygons an image paints: how a sprite is fitted, sliced and partly filled. The tests
 * change one Image in place and read the result back through Painted(). They judge it by bounds,
 * by texture coordinates or by counting the layers over a point.
 */
#include "engine/ui/image.h"

#include "support/ui_test.h"

namespace {

/// An image of 200 by 100 whose lower left corner is the origin, and a square sprite with its pivot off the middle.
class ImageTest : public UiTest {
protected:
    ImageTest() {
        LoadCanvas("Picture: {position: [100, 50], UiRect: {anchors: [0, 0], size: [200, 100]}, Image: {}}");
        _image = Get<Image>("Picture");
        _sprite->bounds = {{-0.2f, 0}, {0.6f, 0.8f}};
    }

    /// How many painted polygons hold the point.
    static int LayersAt(Vec2 point) {
        int layers = 0;
        for (const Shape& shape : Painted()) {
            bool inside = true;
            for (std::size_t i = 0; i < shape.corners.size(); ++i) {
                const Vec2 a = shape.corners[i].position, b = shape.corners[(i + 1) % shape.corners.size()].position;
                // With corners running counterclockwise, the determinant is zero or more when the
                // point lies on the edge or left of it. A point on an edge shared by two polygons
                // counts twice, so the cases keep off the cuts.
                inside &= Affine{b - a, point - a}.Determinant() >= 0;
            }
            layers += inside;
        }
        return layers;
    }

    Ref<Image> _image;
    Ref<Sprite> _sprite = Asset::Create<Sprite>();
};

TEST_F(ImageTest, ASpriteIsStretchedOrFittedWhateverItsPivot) {
    _image->sprite = _sprite;
    EXPECT_TRUE(Spans(Painted().at(0).bounds, 0, 0, 200, 100));
    _image->keepAspect = true;
    // The square sprite fits as 100 by 100 and covers as 200 by 200; its native size is 0.8 * 100
    // = 80.
    EXPECT_TRUE(Spans(Painted().at(0).bounds, 50, 0, 150, 100));
    _image->covers = true;
    EXPECT_TRUE(Spans(Painted().at(0).bounds, 0, -50, 200, 150));
    _image->SetNativeSize();
    EXPECT_TRUE(Spans(Painted().at(0).bounds, 60, 10, 140, 90));
}

TEST_F(ImageTest, BordersKeepTheirSizeUntilTheyDoNotFit) {
    _sprite->border = {0.2f, 0.2f, 0.4f, 0.2f};
    _image->sprite = _sprite;
    const auto slices = Painted();
    ASSERT_EQ(slices.size(), 9);
    // The borders are left, bottom, right and top, so 20 and 40 come off the width. In the texture
    // they are shares of 0.8: u runs from 0.25 to 0.5, and v counts from the top.
    EXPECT_TRUE(Spans(slices[4].bounds, 20, 20, 160, 80));
    EXPECT_NEAR_POINT(slices[4].corners[0].uv, Vec2(0.25f, 0.75f), 0.001f);
    EXPECT_NEAR_POINT(slices[4].corners[2].uv, Vec2(0.5f, 0.25f), 0.001f);

    _image->GetRect()->SetSize({200, 20});
    // Two borders of 20 do not fit into a height of 20, so they are halved, and the corner's width
    // with them.
    EXPECT_TRUE(Spans(Painted().at(0).bounds, 0, 40, 10, 50));
}

TEST_F(ImageTest, AFillCoversItsShareOnce) {
    using enum Image::Fill;
    struct Case {
        Image::Fill fill;
        float amount;
        Vec2 shown, hidden;
    };
    // Round fills start at the top and go by true angle, not stretched to the image. An eighth
    // ends at 45 degrees: (28, 30) from the centre is at 43, (32, 30) at 47. The amount 7 counts
    // as 1.
    for (const auto& [fill, amount, shown, hidden] : {
             Case{FromLeft, 0.25f, {49, 50}, {51, 50}},
             {FromRight, 0.25f, {151, 50}, {149, 50}},
             {FromBottom, 0.25f, {100, 24}, {100, 26}},
             {FromTop, 0.25f, {100, 76}, {100, 74}},
             {Clockwise, 0.125f, {128, 80}, {132, 80}},
             {Clockwise, 0.5f, {101, 10}, {99, 90}},
             {Clockwise, 0.875f, {68, 80}, {72, 80}},
             {Anticlockwise, 0.125f, {72, 80}, {128, 80}},
             {Anticlockwise, 0.75f, {190, 49}, {190, 51}},
             {Clockwise, 7, {99, 90}, {201, 50}},
         }) {
        _image->fill = fill;
        _image->SetFillAmount(amount);
        EXPECT_EQ(LayersAt(shown), 1) << EnumName(fill) << amount;
        EXPECT_EQ(LayersAt(hidden), 0) << EnumName(fill) << amount;
    }
    _image->SetFillAmount(0);
    EXPECT_TRUE(Painted().empty());
}

TEST_F(ImageTest, AFillCutsTheSpriteInsteadOfSqueezingIt) {
    _image->sprite = _sprite;
    _image->fill = Image::Fill::FromLeft;
    _image->SetFillAmount(0.25f);
    const Shape shape = Painted().at(0);
    // At x = 50 the cut sprite has reached u = 0.25; a squeezed one would reach 1.
    for (const Vertex& corner : shape.corners) EXPECT_NEAR(corner.uv.x, corner.position.x / 200, 0.001f);
}

} // namespace
