#pragma once

#include "engine/scene/component.h"

namespace game {

/// Shows testers the switches that the game makes only now and then. Each leads back into the current scene.
class SampleSwitches final : public engine::Component {
public:
    /// Waits for a made-up download.
    static void SwitchWithDownload();
    /// The fade that comes before an ad.
    static void SwitchRadially();

    void Describe(engine::Fields& fields) override;
};

} // namespace game
