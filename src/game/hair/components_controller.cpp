/*
 * Loads the hair tools' templates and working strengths from the scene's fields and keeps a single
 * holder of them.
 */
#include "game/hair/components_controller.h"

#include "engine/scene/fields.h"

namespace game {

void ComponentsController::Describe(Fields& fields) {
    fields("HairPart", HairPart)("Dryer", Dryer)("Stars", Stars)("Dust", Dust)("Wind", Wind)("Shower", Shower);
    fields("Line", Line)("foamBrefab", foamBrefab)("_minLength", _minLength)("_maxLength", _maxLength);
    fields("_growingSpeed", _growingSpeed)("_rotationSpeed", _rotationSpeed);
    fields("_stragihtCurlSprite", _stragihtCurlSprite)("_screwedCurlSprite", _screwedCurlSprite);
}

void ComponentsController::WhenCreated() {
    // A holder that can't take the slot is removed at once, with its whole object.
    if (!TakeSlot()) DestroyImmediate(Self());
}

} // namespace game
