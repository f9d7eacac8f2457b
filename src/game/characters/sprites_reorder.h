#pragma once

#include "engine/render/sprite_renderer.h"
#include "engine/scene/fields.h"

namespace game {

using namespace engine;

/// Moves a character's sprites to another drawing line, or within theirs. "Line_3" is sorting layer 3.
class SpritesReorder : public Component {
public:
    std::vector<Ref<SpriteRenderer>> ToReorder;
    int LayerIndex = 0;

    void ReorderRun(int pointsToAdd);
    void Reorder() { Reorder(LayerIndex); }
    void Reorder(int LayerIndex);
    /// Adds the sprites of its direct children to the list.
    void TakeSprites();

    void Describe(Fields& fields) override;

private:
    /// A bound call has one name for both forms.
    void ReorderTo(std::optional<int> line) { Reorder(line.value_or(LayerIndex)); }
};

} // namespace game
