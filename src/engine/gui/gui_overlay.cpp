/*
 * Keeps a list of the enabled overlays and has them refill their pictures within one shared
 * library frame, apart from the painting.
 */
#include "engine/gui/gui_overlay.h"

#include "engine/core/lasting.h"

namespace engine {
namespace {

LiveList<GuiOverlay>& Live() { return Lasting<LiveList<GuiOverlay>>(); }

} // namespace

void GuiOverlay::WhenEnabled() {
    Drawable::WhenEnabled();
    // An overlay that is enabled again would otherwise show its old picture until its next step.
    _picture.Clear();
    Live().Add(this);
}

void GuiOverlay::WhenDisabled() {
    Drawable::WhenDisabled();
    Live().Remove(this);
}

void GuiOverlay::StepAll() {
    if (Live().IsEmpty()) return;
    Gui::RunFrame([] {
        int number = 0;
        Live().ForEach([&](GuiOverlay& overlay) { overlay.Step(number++); });
    });
}

void GuiOverlay::Step(int number) {
    Gui gui(_picture, number);
    Guard(Type().name, [&] { ShowControls(gui); });
}

} // namespace engine
