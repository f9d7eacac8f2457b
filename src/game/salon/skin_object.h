#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/fields.h"

namespace game {

using namespace engine;

/// One look of a tool. The asset's name is the look's, under which it is stored.
class SkinObject : public Asset {
public:
    Ref<engine::Sprite> Sprite;
    /// Optional.
    Ref<engine::Sprite> SpriteLine;
    Ref<engine::Sprite> SkinIcon;
    /// In coins; 0 or less is free.
    int Price = 0;

    void Describe(Fields& fields) override {
        fields("Sprite", Sprite)("SpriteLine", SpriteLine)("SkinIcon", SkinIcon)("Price", Price);
    }
};

} // namespace game
