#pragma once

#include "engine/input/pointer_events.h"
#include "framework/core/mox.h"

namespace MOX {

/// Answers every click on its object with the project's click sound and a short vibration.
class ButtonClickSound : public Component, public ClickListener {
public:
    /// It is heard in a paused game too.
    static void Play();

    void Describe(Fields& fields) override;
    /// Refuses a second one on the object.
    void WhenLoaded() override;
    void WhenClicked(const PointerEvent&) override { Play(); }
};

} // namespace MOX
