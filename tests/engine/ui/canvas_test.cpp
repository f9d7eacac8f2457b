/*
 * Checks where canvases put their objects, which of them lies in front, and how groups and masks
 * act on paint and touch. Scenes are loaded from text, then compared in screen pixels, or in world
 * units for a camera canvas. The expected boxes follow from a 1280 by 720 screen and a default
 * object size of 100 by 100.
 */
#include "engine/input/pointer_events.h"
#include "engine/ui/ui_group.h"
#include "support/ui_test.h"

namespace {

using CanvasTest = UiTest;

// Notes its position at the moment of creation, so a layout that came later would show.
struct EarlyBird : Component {
    void WhenCreated() override { bornAt = Self()->Position(); }
    Vec2 bornAt{0};
};

TEST_F(CanvasTest, ScalesWithTheScreenAndKeepsCornersInCorners) {
    LoadCanvas("Home: {position: [-80, -60], UiRect: {anchors: [1, 1], size: [120, 80]}}");
    EXPECT_TRUE(Spans(WorldBox("Home"), 1140, 620, 1260, 700));

    struct Case {
        int width, height;
        std::optional<float> match;
        float scale;
    };
    // Without match the smaller ratio wins: 3200 by 1440 gives 2.5 and 2, so 2. With match the
    // blend is geometric: 2 and 0.5 at 0.5 give 1, where a plain average would give 1.25.
    for (const auto& [width, height, match, scale] : {Case{3200, 1440, {}, 2},
                                                      {640, 480, {}, 0.5f},
                                                      {2560, 360, 0, 2},
                                                      {2560, 360, 0.5f, 1},
                                                      {2560, 360, 1, 0.5f}}) {
        Get<Canvas>("Canvas")->match = match;
        Screen::Resize(width, height);
        Frames();
        EXPECT_FLOAT_EQ(Get<Canvas>("Canvas")->ScaleFactor(), scale);
        EXPECT_NEAR_POINT(Get("Home")->Position(), Screen::Size() - Vec2(80, 60) * scale, 0.01f);
    }

    // A screen of no size must leave nothing behind that spoils the layout once a real size
    // returns.
    Screen::Resize(0, 0);
    Frames();
    Screen::Resize(1280, 720);
    Frames();
    EXPECT_TRUE(Spans(WorldBox("Home"), 1140, 620, 1260, 700));
}

TEST_F(CanvasTest, ACameraCanvasIsInPlaceAtCreationAndFollowsItsCamera) {
    Types::Register<EarlyBird>();
    LoadScene(R"(
      Canvas:
        Canvas: {mode: Camera}
        children: {Coin: {position: [0, -72], UiRect: {anchors: [0.5, 1]}, Image: {}, EarlyBird: {}}}
      Eye: {tag: MainCamera, position: [3, 1, -10], Camera: {size: 5}})");
    // Size 5 is half the height seen, so 720 canvas units span 10 and 72 make 1. The top edge is
    // at 1 + 5, and the coin hangs 1 below it.
    EXPECT_NEAR_POINT(Get<EarlyBird>("Coin")->bornAt, Vec2(3, 5), 0.001f);
    EXPECT_TRUE(Get<Canvas>("Canvas")->IsSeenBy(Camera::Main().Get()));
    EXPECT_FALSE(Get<Canvas>("Canvas")->IsSeenBy(nullptr));

    Camera::Main()->size = 10;
    Get("Eye")->SetPosition({0, 0, -10});
    Frames();
    EXPECT_NEAR_POINT(Get("Coin")->Position(), Vec2(0, 8), 0.001f);
    EXPECT_TRUE(Spans(*PointerEvents::TouchArea(Get("Coin")), 590, 598, 690, 698));
    EXPECT_EQ(PointerEvents::HitAt({600, 600}), Get("Coin"));
}

TEST_F(CanvasTest, TheFingerHitsWhatIsDrawnLast) {
    LoadScene(R"(
      Eye: {tag: MainCamera, Camera: {}}
      Canvas:
        Canvas: {}
        children:
          Raised: {Canvas: {order: 2}, Image: {}}
          Earlier: {Image: {}}
          Later: {Image: {}, children: {Child: {Image: {}}, Glass: {Image: {takesHits: false}}}}
          Flat: {scale: 0, Image: {}}
          Turned: {position: [110, 110], angle: 45, UiRect: {size: 240}, Image: {}}
      Above: {Canvas: {order: 1}, Image: {}}
      InWorld: {Canvas: {mode: Camera, order: 9}, Image: {}})");
    EXPECT_EQ(Painted().size(), 5);
    // A hit object is switched off to bare the next. The camera canvas comes last despite its
    // order of 9. Turned is not hit: its bounding box holds the point, but its side is 120 from
    // its centre and the point about 156 along the same diagonal.
    for (const char* name : {"Raised", "Above", "Child", "Later", "Earlier", "InWorld"}) {
        EXPECT_EQ(PointerEvents::HitAt({640, 360})->Name(), name);
        Get(name)->SetActive(false);
    }
}

TEST_F(CanvasTest, OfTwoWithOneOrderTheLaterStaysInFront) {
    LoadScene("{Back: {Canvas: {}, Image: {}}, Front: {Canvas: {}, Image: {}}}");
    // Back is switched on last, which must not bring it to the front.
    for (const bool active : {false, true}) Get("Back")->SetActive(active);
    EXPECT_EQ(PointerEvents::HitAt({640, 360}), Get("Front"));
}

TEST_F(CanvasTest, ATemplateWithItsOwnOrderKeepsItsPlaceInsideAnotherCanvas) {
    AddDocument("template", "Badge", "{position: [10, 0], Canvas: {order: 1}, Image: {}}");
    LoadCanvas("");
    Instantiate(Resources::Load<SceneObject>("Badge"), Get("Canvas"));
    Frames();
    EXPECT_TRUE(Spans(WorldBox("Badge"), 600, 310, 700, 410));
}

TEST_F(CanvasTest, GroupsFadeAndMasksClip) {
    LoadCanvas(R"(
      Panel: {UiGroup: {alpha: 0.5}, Mask: {}, children: {
        Inside: {position: [80, 0], UiGroup: {alpha: 0.5}, Image: {color: [1, 0, 0, 0.8]}},
        Outside: {position: [300, 0], Image: {}},
        Raised: {position: [300, 0], Canvas: {order: 1}, Image: {}}}},
      After: {Image: {takesHits: false}})");
    const auto shapes = Painted();
    // Outside lies beyond the mask and is not painted; Raised is painted by its own canvas. Inside
    // ends at 0.8 * 0.5 * 0.5 = 0.2.
    ASSERT_EQ(shapes.size(), 2);
    EXPECT_EQ(shapes[0].color, (Color{1, 0, 0, 0.2f}));
    EXPECT_TRUE(Spans(shapes[0].clip, 590, 310, 690, 410));
    EXPECT_EQ(shapes[1].clip.Size(), Screen::Size());
    // A canvas inside the group still fades with it, yet escapes the mask.
    EXPECT_EQ(Painted("Raised").at(0).color.a, 0.5f);
    EXPECT_EQ(PointerEvents::HitAt({680, 360}), Get("Inside"));
    // Inside reaches from 670 to 770, but the mask ends at 690 for touch as well as for paint.
    EXPECT_FALSE(PointerEvents::HitAt({700, 360}));

    Get<UiGroup>("Panel")->SetEnabled(false);
    EXPECT_EQ(Painted()[0].color.a, 0.4f);
}

} // namespace
