#pragma once

#include "engine/core/screen.h"
#include "engine/ui/canvas.h"
#include "support/engine_test.h"
#include "support/shape_recorder.h"

/// An engine test that looks at what canvases paint.
class UiTest : public EngineTest {
protected:
    using Shape = ShapeRecorder::Shape;

    /// Loads an overlay canvas with these children. On the default screen its units are pixels.
    static void LoadCanvas(const std::string& children) {
        LoadScene("Canvas: {Canvas: {}, children: {" + children + "}}");
    }

    static std::vector<Shape> Painted(std::string_view canvas = "Canvas") {
        ShapeRecorder recorder;
        Get<Canvas>(canvas)->Draw(recorder);
        EXPECT_EQ(recorder.clips.size(), 1);
        return recorder.shapes;
    }

    static Rect WorldBox(std::string_view path) {
        const auto corners = Get<UiRect>(path)->WorldCorners();
        return {corners[0], corners[2]};
    }
};

/// Compares a rectangle with its left, bottom, right and top.
inline testing::AssertionResult Spans(const Rect& rect, float left, float bottom, float right, float top) {
    if (glm::distance(rect.min, Vec2(left, bottom)) + glm::distance(rect.max, Vec2(right, top)) < 0.02f)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << fmt::format("it spans {}, {} to {}, {}", rect.min.x, rect.min.y, rect.max.x,
                                                      rect.max.y);
}
