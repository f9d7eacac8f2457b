#pragma once

#include "engine/scene/component.h"
#include "engine/ui/image.h"

namespace game {

using namespace engine;

/// Keeps the picture of a dragged item hidden while it is still over its panel.
class SceneScrollBlock : public Component {
public:
    /// An item has just been taken from a panel.
    static inline bool StartRayCast = false;

    void WhenEnabled() override;
    void Update() override;

private:
    /// Tagged "AccBlock".
    Ref<SceneObject> accesory;
    Ref<Image> imageAccesorry;
};

} // namespace game
