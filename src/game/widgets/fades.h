#pragma once

#include "engine/gui/gui_overlay.h"
#include "engine/ui/image.h"

namespace game {

/// Dims an image to half black in its first second.
class BlockerFade : public engine::Component {
public:
    engine::Ref<engine::Image> img;
    /// The colour that it starts from.
    engine::Color lerpedColor = engine::kClear;

    void Describe(engine::Fields& fields) override { fields("img", img)("lerpedColor", lerpedColor); }
    void WhenStarted() override { StartRoutine(Dim()); }

private:
    engine::Routine Dim();
};

/// Covers the whole screen with a texture, which fades away at first.
class Fader : public engine::GuiOverlay {
public:
    engine::Ref<engine::Texture> fadeOutTexture;
    /// Opacity a second.
    float fadeSpeed = 0.8f;

    /// +1 covers the screen and -1 clears it. Answers with the speed.
    float BeginFade(int direction);

    void ShowControls(engine::Gui& gui) override;
    void Describe(engine::Fields& fields) override;

private:
    int drawDepth = -1000;
    float alpha = 1;
    int fadeDir = -1;
};

} // namespace game
