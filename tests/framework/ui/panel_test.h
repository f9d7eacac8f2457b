#pragma once

#include "engine/input/pointer_events.h"
#include "framework/core/mox.h"
#include "support/game_test.h"

using namespace MOX;

/// A test that uses the controls as a finger does.
class PanelTest : public GameTest {
protected:
    static constexpr Vec2 kCorner{5, 5};

    static void Tap(const Ref<SceneObject>& object) { TapAt(PointerEvents::TouchArea(object).value().Center()); }
    static void Tap(const Ref<Component>& component) { Tap(component->Self()); }
};
