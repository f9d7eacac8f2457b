#pragma once

#include "engine/scene/component.h"
#include "engine/scene/fields.h"

// Where the dressing scene's panels and client stand.

namespace game {

enum class EnumsOfScreens {
    None,
    S480x800,
    S720x1280,
    S1080x1920,
    S1080x2160,
    S1440x2560,
    S1440x2960,
    S296x526,
    S263x526,
    S395x526,
    S329x526,
    S310x526,
    S351x526,
    S256x526
};

enum class PanelOrientation { None, Bottom, Left };

/// Knows some upright screens by their size in pixels.
class ScreenConfig : public engine::Component {
public:
    EnumsOfScreens screen = EnumsOfScreens::None;
    PanelOrientation orientation = PanelOrientation::None;

    void Describe(engine::Fields& fields) override;
    void WhenCreated() override;

private:
    int width = 0, height = 0;
    std::string resolution;
};

/// The layout that the bar gives the dressing scene. It is the same on every screen.
class PanelsOrientationToScreen : public engine::Component {
public:
    /// Those of the `ScreenConfig` on its object.
    EnumsOfScreens screen = EnumsOfScreens::None;
    PanelOrientation panelOrientatin = PanelOrientation::None;
    engine::Vec3 clientPosition, clientScale, panelRotation, panelPosition, panelScale;

    PanelsOrientationToScreen() { SetParametersForScreen(); }
    void SetParametersForScreen();

    void Describe(engine::Fields& fields) override;
    void WhenStarted() override;

private:
    engine::Ref<ScreenConfig> screenConfig;
};

/// Where the dressing scene's client stands.
inline constexpr engine::Vec3 kDressingSpot{-0.72f, -3.51f, 0};

/// Moves the scene's first character, a moment after the scene has placed it.
class ResetPositionCharacter : public engine::Component {
public:
    void Describe(engine::Fields& fields) override { fields("_newPosition", _newPosition); }
    void WhenCreated() override;

private:
    engine::Routine Place(engine::Ref<engine::SceneObject> character);

    engine::Vec3 _newPosition = kDressingSpot;
};

/// Stands an element of a turned scroller upright, to within a degree.
class RotateScrollerElements : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void WhenStarted() override;

private:
    engine::Ref<engine::SceneObject> parent;
    /// The z of the parent's quaternion, and its negation.
    float rotateZ = 0, mainRotate = 0;
};

/// For trying a rig out: turns the skeleton on its object into the dog.
class TestSkin : public engine::Component {
public:
    void WhenStarted() override;
};

} // namespace game
