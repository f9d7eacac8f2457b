/*
 * Lets the player pick a paint. A click on a pot runs ChooseColor, which stores the shared colour,
 * makes the brush dip and rise, tints it and raises OnChooseColoring.
 */
#include "game/salon/colour_panel.h"

#include "engine/animation/tweens.h"
#include "engine/core/lasting.h"

namespace game {
namespace {

struct ColourEvents {
    Callback OnChooseColoring;
};

struct Paint {
    /// The field that holds its button.
    std::string_view pot;
    Color colour;
};
// Matched to _pots by index: Describe binds the field name and WhenCreated the colour of the same
// entry, so the two parts of a row have to stay together.
constexpr std::array<Paint, ColourPanelController::kPots> kPaints{{
    {"_red", {1, 0, 0}},
    {"_magenta", {1, 0, 1}},
    {"_orange", {1, 0.52f, 0.16f}},
    {"_yellow", Color::FromBytes(255, 235, 4)},
    {"_green", {0, 1, 0}},
    {"_blue", {0, 0.75f, 1}},
    {"_darkBlue", {0, 0, 1}},
    {"_violet", {0.61f, 0, 1}},
    {"_broun", {0.33f, 0.25f, 0.13f}},
    {"_dark", kBlack},
    {"_white", kWhite},
}};

} // namespace

void BrushPaintTools::ShowBrush() {
    // Earlier moves are dropped first, or two tweens would pull the brush's height in different
    // directions when pots are clicked quickly.
    Tweens::KillOwnedBy(Self());
    MoveYTo(Self(), hideBrushPos->Position().y, hideSpeed).OnComplete({this, [this] {
                                                                           MoveYTo(Self(), showBrushPos->Position().y,
                                                                                   showSpeed);
                                                                       }});
}

void BrushPaintTools::HideBrush() {
    if (!Self()->IsActive()) return;
    Tweens::KillOwnedBy(Self());
    MoveYTo(Self(), hideBrushPos->Position().y, hideSpeed);
}

void BrushPaintTools::Describe(Fields& fields) {
    fields("brushLid", brushLid)("brushCurl", brushCurl)("showBrushPos", showBrushPos)("hideBrushPos", hideBrushPos);
    fields("showSpeed", showSpeed)("hideSpeed", hideSpeed);
}

Callback& ColourPanelController::OnChooseColoring() { return Lasting<ColourEvents>().OnChooseColoring; }

void ColourPanelController::ChooseColor(Color chosen) {
    // Stored before the event goes out, so that listeners read the new colour. The tint below is
    // applied at once, while the dip is still under way.
    colour = chosen;
    brushPaintTools->ShowBrush();
    brushPaintTools->brushLid->color = brushPaintTools->brushCurl->color = chosen;
    OnChooseColoring()();
}

void ColourPanelController::Describe(Fields& fields) {
    APanelController::Describe(fields);
    for (std::size_t i = 0; i < kPots; ++i) fields(kPaints[i].pot, _pots[i]);
    fields("brushPaintTools", brushPaintTools);
}

void ColourPanelController::WhenCreated() {
    // Captures i by value, so each button keeps the index of its own paint after the loop ends.
    for (std::size_t i = 0; i < kPots; ++i) _pots[i]->clicked += {this, [this, i] { ChooseColor(kPaints[i].colour); }};
}

} // namespace game
