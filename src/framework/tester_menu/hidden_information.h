#pragma once

#include "engine/assets/asset.h"
#include "engine/input/pointer_events.h"
#include "engine/scene/fields.h"
#include "framework/core/mox.h"

namespace MOX {

/// The "TestersMenu" asset: what a build asks of a tester at the menu's gate. It is read, never shown or logged.
class HiddenMenuSettings : public Asset {
public:
    /// Four decimal digits, compared as text. Without the asset, no text opens the gate.
    std::string passValue;

    /// Shared; without the asset, one with an empty code.
    static const HiddenMenuSettings& Current();
    void Describe(Fields& fields) override { fields("passValue", passValue); }
};

/// The testers' corner of a scene: quick taps on its object open the hidden menu, by way of its gate.
class HiddenInformation : public Component, public ClickListener {
public:
    class TestHelper;
    class HiddenWindow;
    class AccessWindow;

    static constexpr float kSeriesSeconds = 8;
    /// The tap that opens the gate is the one after this many.
    static constexpr int kTapsOnDevice = 5, kTapsInEditor = 3;
    static constexpr std::string_view kMenuSceneName = "HiddenMenu";

    /// When false, taps are ignored.
    bool active = true;
    /// Taps counted in the current series.
    int clicksInRow = 0;

    /// The code of the build's settings.
    static const std::string& passValue();

    /// Leaves the active scene for an empty one, and asks for the code there; in the editor, goes straight on.
    static void ShowAccessWindow();
    /// Builds the menu on a new canvas. Closing it loads `backToSceneName`.
    static void ShowWindow(const std::string& backToSceneName);

    void Describe(Fields& fields) override { fields("active", active)("clicksInRow", clicksInRow); }
    /// A tap on the object's interface rectangle or on its collider.
    void WhenClicked(const PointerEvent& event) override;
    void ClearCountClicks() { clicksInRow = 0; }
};

} // namespace MOX
