#pragma once

#include "game/salon/touch_painting.h"

namespace game {

/// The sounds of the painting corner: a brush or a wipe that changes the pictures is heard, and the misted window
/// cheers, once, when it has been wiped clear enough.
class PaintingSample final : public Component {
public:
    std::vector<Ref<Draw>> _brushes;
    Ref<PaintingAlfa> _veil;
    Ref<SceneObject> _cheer;

    void Describe(Fields& fields) override;
    void WhenEnabled() override;
    void WhenDisabled() override;
    void Update() override;

private:
    void Cheer();
    int PixelsChanged() const;

    int _heard = 0;
};

} // namespace game
