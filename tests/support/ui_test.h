#pragma once

#include "engine/core/screen.h"
#include "engine/ui/canvas.h"
#include "support/engine_test.h"

/// An engine test that looks at what canvases paint.
class UiTest : public EngineTest {
protected:
    /// A polygon as it was painted; a sprite gives its four corners.
    struct Shape {
        std::vector<Vertex> corners;
        std::optional<Rect> clip;

        Color Tint() const { return corners.front().color; }
        Rect Box() const {
            Rect box{corners.front().position, corners.front().position};
            for (const Vertex& corner : corners) box = box.Union({corner.position, corner.position});
            return box;
        }
    };

    /// Loads an overlay canvas with these children. On the default screen its units are pixels.
    static void LoadCanvas(const std::string& children) {
        LoadScene("Canvas: {Canvas: {}, children: {" + children + "}}");
    }

    static std::vector<Shape> Painted(std::string_view canvas = "Canvas") {
        Recorder recorder;
        Get<Canvas>(canvas)->Draw(recorder);
        EXPECT_TRUE(recorder.clips.empty());
        return recorder.shapes;
    }

    static Rect WorldBox(std::string_view path) {
        const auto corners = Get<UiRect>(path)->WorldCorners();
        return {corners[0], corners[2]};
    }

private:
    struct Recorder : Painter {
        void DrawSprite(const Sprite& sprite, const Affine& placement, Color tint) override {
            std::vector<Vertex> corners;
            for (const Vec2& at : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)})
                corners.push_back({placement * sprite.bounds.At(at), sprite.UvAt(at), tint});
            DrawPolygon(nullptr, corners);
        }
        void DrawPolygon(const Texture*, std::span<const Vertex> corners) override {
            shapes.push_back({{corners.begin(), corners.end()}, {}});
            if (!clips.empty()) shapes.back().clip = clips.back();
        }
        void PushClip(const Rect& world) override { clips.push_back(world); }
        void PopClip() override { clips.pop_back(); }
        Rect View() const override { return {Vec2(0), Screen::Size()}; }
        float PixelsPerUnit() const override { return 1; }

        std::vector<Shape> shapes;
        std::vector<Rect> clips;
    };
};

/// Compares a rectangle with its left, bottom, right and top.
inline testing::AssertionResult Spans(const Rect& rect, float left, float bottom, float right, float top) {
    if (glm::distance(rect.min, Vec2(left, bottom)) + glm::distance(rect.max, Vec2(right, top)) < 0.02f)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << fmt::format("it spans {}, {} to {}, {}", rect.min.x, rect.min.y, rect.max.x,
                                                      rect.max.y);
}
