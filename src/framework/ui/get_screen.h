#pragma once

#include "engine/render/camera.h"
#include "framework/core/mox.h"

namespace MOX {

/// What the camera sees, in world units. All but `FindCamera` throw in a scene without a camera.
class GetScreen {
public:
    /// The main camera, or else the one named "Main Camera", or else the first.
    static Ref<Camera> FindCamera();

    static Vec3 ScreenToWorldPoint(Vec2 point) { return FindCamera()->ScreenToWorld(point); }
    static Vec2 WorldToScreenPoint(Vec3 point) { return FindCamera()->WorldToScreen(point); }

    static float left() { return View().min.x; }
    static float right() { return View().max.x; }
    static float bottom() { return View().min.y; }
    static float top() { return View().max.y; }
    static float width() { return View().Width(); }
    static float height() { return View().Height(); }

    /// The lower left and upper right corners of a camera's view, at its own depth.
    static Vec3 MinWorld(const Ref<Camera>& cam) { return {cam->View().min, cam->Self()->Position().z}; }
    static Vec3 MaxWorld(const Ref<Camera>& cam) { return {cam->View().max, cam->Self()->Position().z}; }

private:
    static Rect View() { return FindCamera()->View(); }
};

} // namespace MOX
