#pragma once

#include <array>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/salon/panel_controller.h"

namespace game {

/// The brush that is dipped into the chosen paint.
class BrushPaintTools : public Component {
public:
    /// What takes on the paint's colour.
    Ref<Image> brushLid, brushCurl;

    /// Down and up again.
    void ShowBrush();
    void HideBrush();

    void Describe(Fields& fields) override;

private:
    Ref<SceneObject> showBrushPos, hideBrushPos;
    /// The seconds of the two moves.
    float showSpeed = 0, hideSpeed = 0;
};

/// The pots of paint.
class ColourPanelController : public APanelController {
public:
    static constexpr std::size_t kPots = 11;

    /// What the paint tool puts on the curls.
    static inline Color colour = kWhite;
    static Callback& OnChooseColoring();

    void ChooseColor(Color chosen);

    void Describe(Fields& fields) override;
    void WhenCreated() override;
    void WhenStarted() override { colour = kWhite; }

private:
    std::array<Ref<Button>, kPots> _pots;
    Ref<BrushPaintTools> brushPaintTools;
};

} // namespace game
