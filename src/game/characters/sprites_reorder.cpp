/*
 * Shifts the drawing order of the listed sprites or sets their layer. Both work on ToReorder
 * alone, so the list has to be filled first.
 */
#include "game/characters/sprites_reorder.h"

namespace game {

void SpritesReorder::ReorderRun(int pointsToAdd) {
    // The shift is relative and adds up over calls: with -10, orders 3 and 5 become -7 and -5.
    for (const Ref<SpriteRenderer>& renderer : ToReorder) renderer->order += pointsToAdd;
}

void SpritesReorder::Reorder(int LayerIndex) {
    for (const Ref<SpriteRenderer>& renderer : ToReorder) renderer->sortingLayer = LayerIndex;
}

void SpritesReorder::TakeSprites() {
    for (const Ref<SceneObject>& child : Self()->Children())
        if (const auto renderer = child->GetComponent<SpriteRenderer>()) ToReorder.push_back(renderer);
}

void SpritesReorder::Describe(Fields& fields) {
    fields("ToReorder", ToReorder)("LayerIndex", LayerIndex);
    fields.Method("ReorderRun", &SpritesReorder::ReorderRun).Method("Reorder", &SpritesReorder::ReorderTo);
    fields.Method("TakeSprites", &SpritesReorder::TakeSprites);
}

} // namespace game
