#pragma once

#include "game/salon/touch_painting.h"

namespace game {

/// Cheers, once, when the misted window of the painting corner has been wiped clear enough.
class PaintingSample final : public Component {
public:
    Ref<PaintingAlfa> _veil;
    Ref<SceneObject> _cheer;

    void Describe(Fields& fields) override;
    void WhenEnabled() override;
    void WhenDisabled() override;

private:
    void Cheer();
};

} // namespace game
