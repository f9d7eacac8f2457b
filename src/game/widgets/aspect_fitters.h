#pragma once

#include "engine/render/camera.h"
#include "engine/scene/fields.h"

// Each of these fits a scene to the shape of the screen once, by fixed thresholds.

namespace game {

/// Widens a camera's view on tablets.
class AspectRatioScene : public engine::Component {
public:
    engine::Ref<engine::Camera> mainCamera;

    void Describe(engine::Fields& fields) override { fields("mainCamera", mainCamera); }
    void WhenCreated() override;
};

/// Sizes the main camera on an upright 3:4 screen.
class C_CamTransformTo3x4 : public engine::Component {
public:
    /// The main camera's, in hundredths.
    int aspectRatio = 0;
    float size = 0;

    void Describe(engine::Fields& fields) override { fields("aspectRatio", aspectRatio)("size", size); }
    void WhenCreated() override;
};

/// How `CameraAspectBehaviour` moves and scales this object on a tablet.
class Resize : public engine::Component {
public:
    float yOffset = 0, xOffset = 0;
    /// 0 leaves the scale alone.
    float scale = 0;

    void Describe(engine::Fields& fields) override { fields("yOffset", yOffset)("xOffset", xOffset)("scale", scale); }
};

/// Sizes the main camera, and on tablets rearranges objects for the larger view.
class CameraAspectBehaviour : public engine::Component {
public:
    std::vector<engine::Ref<Resize>> toResize;
    /// A scene may name its backdrops here; only those in `toResize` change.
    engine::Ref<engine::SceneObject> background1, background2;

    void Describe(engine::Fields& fields) override;
    void WhenCreated() override;
};

/// Stretches an object on wide screens, and scales it evenly on tablets.
class ScaleAndPosition_Changer : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void WhenStarted() override;

private:
    float _scale_21x9 = 0, _scale_4x3 = 0;
    engine::Ref<engine::SceneObject> _go;
    engine::Ref<engine::Camera> _camera;
};

/// Marks the place of a banner, which is the same on every screen.
class BannerResize : public engine::Component {};

} // namespace game
