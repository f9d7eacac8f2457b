/*
 * Registers the hair, tool, panel and touch painting types with the engine's `Types`, grouped into
 * four calls. The list includes SkinObject, which is an asset, beside components such as Draw and
 * PaintingAlfa.
 */
#include "game/salon/tool_registration.h"

#include "game/hair/hair.h"
#include "game/hair/hair_pieces.h"
#include "game/salon/colour_panel.h"
#include "game/salon/drag_drop.h"
#include "game/salon/in_salon_panel_controller.h"
#include "game/salon/skin_object.h"
#include "game/salon/touch_painting.h"

namespace game {

void RegisterToolTypes() {
    Types::Register<Hair, ComponentsController, HairStartInform, HairsMover, BubbleDectroyer, HairPartDestroyer>();
    Types::Register<Instrument, ElexirUseTap, DragDrop, FenRotate, HeldDryer, SkinObject>();
    Types::Register<InSalonPanelController, ColourPanelController, BrushPaintTools>();
    Types::Register<Draw, PaintingAlfa>();
}

} // namespace game
