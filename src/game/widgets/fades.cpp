/*
 * Fades the screen in two ways: a routine that blends an image's colour frame by frame, and an
 * overlay that moves its opacity a little at each drawing, in the direction last asked for.
 */
#include "game/widgets/fades.h"

#include "engine/core/clock.h"
#include "engine/core/screen.h"

namespace game {

using namespace engine;

Routine BlockerFade::Dim() {
    constexpr float kSeconds = 1;
    constexpr Color kDimmed = kBlack.WithAlpha(0.5f);
    for (float elapsed = 0; elapsed < kSeconds;) {
        img->color = Lerp(lerpedColor, kDimmed, elapsed / kSeconds);
        elapsed += Clock::Delta();
        co_await NextFrame();
    }
}

// Changes the direction alone. Opacity goes on from where it stands, so turning back halfway does
// not jump.
float Fader::BeginFade(int direction) {
    fadeDir = direction;
    return fadeSpeed;
}

void Fader::ShowControls(Gui& gui) {
    // At a speed of 0.8 a full fade takes 1 / 0.8 = 1.25 seconds; the clamp holds it at either
    // end.
    alpha = Clamp01(alpha + float(fadeDir) * fadeSpeed * Clock::Delta());
    SetDepth(drawDepth);
    if (alpha > 0) gui.Picture({0, 0, Screen::Size().x, Screen::Size().y}, fadeOutTexture, kWhite.WithAlpha(alpha));
}

void Fader::Describe(Fields& fields) {
    GuiOverlay::Describe(fields);
    fields("fadeOutTexture", fadeOutTexture)("fadeSpeed", fadeSpeed);
    fields("drawDepth", drawDepth)("alpha", alpha)("fadeDir", fadeDir);
    fields.Method("BeginFade", &Fader::BeginFade);
}

} // namespace game
