// A finger paints on a picture of 1024 by 1024 pixels, which fills the screen's height, at the speed of a quick stroke.
//
//   paint.brush_step_ms        one step of the brush that colours the picture, its change included (median)
//   paint.brush_step_max_ms    the slowest such step
//   paint.veil_step_ms         one step of a stroke that wipes the veil away, along the way since the last (median)
//   paint.veil_step_max_ms     the slowest such step
//   paint.still_frame_ms       a whole frame with the picture on screen and nothing painted (median)
//   paint.painted_frame_ms     a whole frame after a step, which sends the changed picture to the driver (median)
//   paint.painted_frame_ratio  the two frames, one to the other
//   paint.brush_stroke_ms      what a brush step adds to its frame all told: the step, and sending its rows on

#include "paint.h"

#include <chrono>

#include <fmt/core.h>

#include "app/game.h"
#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/stage.h"
#include "engine/window/window.h"
#include "game/salon/touch_painting.h"

namespace bench {

using namespace game;

namespace {

constexpr double kFrameSeconds = 1.0 / 60;
constexpr int kSide = 1024, kMostStartUpFrames = 600, kSteps = 240;
/// A finger's width on the picture, and how far it goes in a frame of a quick stroke.
constexpr int kBrushRadius = 48;
constexpr float kStepPixels = 32;
/// Down the picture and up again, without a jump.
constexpr int kLines = 12;

double MillisecondsOf(auto&& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double Frame() {
    return MillisecondsOf([] {
        Runtime::Step(kFrameSeconds, &Window::Draw);
        Window::Finish();
    });
}

/// A pale disc on a clear square, as a colouring page is.
Ref<SceneObject> Picture(std::string_view name) {
    Bitmap pixels(kSide, kSide);
    constexpr float kRadius = kSide * 0.48f;
    for (int row = 0; row < kSide; ++row)
        for (int column = 0; column < kSide; ++column)
            if (glm::distance(Vec2(column, row), Vec2(kSide / 2.0f)) < kRadius)
                pixels.At(column, row) = {246, 244, 248, 255};
    const Ref<SceneObject> picture = SceneObject::Create(std::string(name));
    const Ref<SpriteRenderer> renderer = picture->AddComponent<SpriteRenderer>();
    const float pixelsPerUnit = kSide / (2 * Camera::Main()->size);
    renderer->sprite = Sprite::Of(Asset::Create<Texture>(std::move(pixels)), Vec2(0.5f), pixelsPerUnit);
    renderer->order = 10;
    return picture;
}

/// Back and forth across the middle of the screen, a line lower each time.
Vec2 StrokePoint(int step) {
    const float scale = float(Screen::Height()) / kSide, reach = kSide * 0.8f * scale;
    const int across = int(reach / (kStepPixels * scale)), line = step / across, along = step % across;
    const float x = (line % 2 == 0 ? float(along) : float(across - along)) * kStepPixels * scale - reach / 2;
    const int rung = line % (2 * kLines) < kLines ? line % kLines : kLines - 1 - line % kLines;
    const float y = float(rung) * kBrushRadius * scale - reach / 2;
    return Vec2(Screen::Width(), Screen::Height()) / 2.0f + Vec2(x, y);
}

void StartUp() {
    app::StartGame();
    for (int frame = 0; frame == 0 || app::IsSwitchingScenes(); ++frame) {
        if (frame == kMostStartUpFrames) throw std::runtime_error("The game never started");
        Runtime::Step(kFrameSeconds);
    }
}

} // namespace

void MeasurePainting() {
    StartUp();
    const Ref<Draw> brush = Picture("Brush")->AddComponent<Draw>([](Draw& draw) {
        draw._radius = kBrushRadius;
        draw._percent = 1;
        draw._paintColor = Color::FromBytes(255, 146, 188);
    });
    for (int frame = 0; frame < 10; ++frame) Frame();

    std::vector<double> brushSteps, stillFrames, paintedFrames;
    for (int step = 0; step < kSteps; ++step) {
        stillFrames.push_back(Frame());
        brushSteps.push_back(MillisecondsOf([&] { brush->PaintAt(StrokePoint(step)); }));
        paintedFrames.push_back(Frame());
    }
    Destroy(brush->Self());

    const Ref<PaintingAlfa> veil = Picture("Veil")->AddComponent<PaintingAlfa>([](PaintingAlfa& painting) {
        painting._radius = kBrushRadius;
        painting._percent = 1;
    });
    Frame();
    std::vector<double> veilSteps;
    veil->WhenPointerDown({.position = StrokePoint(0)});
    for (int step = 1; step < kSteps; ++step)
        veilSteps.push_back(MillisecondsOf([&] { veil->WhenDragged({.position = StrokePoint(step)}); }));

    const double still = Median(stillFrames), painted = Median(paintedFrames);
    fmt::print("paint.brush_step_ms={:.3f}\n", Median(brushSteps));
    fmt::print("paint.brush_step_max_ms={:.3f}\n", *std::max_element(brushSteps.begin(), brushSteps.end()));
    fmt::print("paint.veil_step_ms={:.3f}\n", Median(veilSteps));
    fmt::print("paint.veil_step_max_ms={:.3f}\n", *std::max_element(veilSteps.begin(), veilSteps.end()));
    fmt::print("paint.still_frame_ms={:.3f}\n", still);
    fmt::print("paint.painted_frame_ms={:.3f}\n", painted);
    fmt::print("paint.painted_frame_ratio={:.2f}\n", painted / still);
    fmt::print("paint.brush_stroke_ms={:.3f}\n", Median(brushSteps) + painted - still);
}

} // namespace bench
