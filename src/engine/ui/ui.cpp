/*
 * Makes the canvases the interface's source of hits, and on each refresh fits the canvases before
 * updating the layouts.
 */
#include "engine/ui/ui.h"

#include "engine/core/lasting.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_hits.h"
#include "engine/ui/layout.h"

namespace engine {

void Ui::Prepare() { PointerEvents::SetSource(HitLayer::Interface, Lasting<CanvasHits>()); }

void Ui::Refresh() {
    Canvas::Live().ForEach([](Canvas& canvas) { canvas.Fit(); });
    Layout::RefreshAll();
}

} // namespace engine
