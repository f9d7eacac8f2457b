#pragma once

#include "engine/input/pointer_events.h"
#include "framework/core/mox.h"
#include "support/game_test.h"

using namespace MOX;

/// A test that uses the controls as a finger does.
class PanelTest : public GameTest {
protected:
    static constexpr Vec2 kCorner{5, 5};

    /// For what needs the texts or the click sound.
    static void StartUp() {
        app::StartGame();
        RunFor(3);
    }

    static void Tap(const Ref<SceneObject>& object) { TapAt(PointerEvents::TouchArea(object).value().Center()); }
    static void Tap(const Ref<Component>& component) { Tap(component->Self()); }
};
