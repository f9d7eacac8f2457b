/*
 * Keeps the enabled cameras in one shared list and converts points between screen pixels and the
 * world. Enabling appends a camera and disabling erases it; the list is put in drawing order only
 * when All is called. Both conversions go through View, as fractions of its rectangle.
 */
#include "engine/render/camera.h"

#include "engine/core/lasting.h"
#include "engine/core/screen.h"
#include "engine/scene/fields.h"

namespace engine {
namespace {

struct LiveCameras : std::vector<Ref<Camera>> {};

} // namespace

Ref<Camera> Camera::Main() {
    for (const Ref<Camera>& camera : Lasting<LiveCameras>())
        if (camera->Self()->tag == "MainCamera") return camera;
    return nullptr;
}

const std::vector<Ref<Camera>>& Camera::All() {
    // An insertion sort: stable, and it allocates nothing.
    auto& cameras = Lasting<LiveCameras>();
    const auto drawsEarlier = [](const Ref<Camera>& a, const Ref<Camera>& b) { return a->depth < b->depth; };
    // With depths 0, 2, 1, the 1 finds its place before the 2 and is rotated into it.
    for (auto next = cameras.begin(); next != cameras.end(); ++next)
        std::rotate(std::upper_bound(cameras.begin(), next, *next, drawsEarlier), next, next + 1);
    return cameras;
}

float Camera::Aspect() const { return Screen::Aspect(); }

Rect Camera::View() const { return Rect::Around(Self()->Position(), 2 * size * Vec2(Aspect(), 1)); }

Vec3 Camera::ScreenToWorld(Vec3 screenPoint) const {
    return {View().At(Vec2(screenPoint) / glm::max(Screen::Size(), 1.0f)), Self()->Position().z + screenPoint.z};
}

Vec3 Camera::WorldToScreen(Vec3 worldPoint) const {
    const Rect view = View();
    // A view without width or height would mean dividing by zero, so its points land mid-screen.
    const Vec2 fraction = view.IsEmpty() ? Vec2(0.5f) : (Vec2(worldPoint) - view.min) / view.Size();
    return {fraction * Screen::Size(), worldPoint.z - Self()->Position().z};
}

void Camera::Describe(Fields& fields) {
    fields("size", size)("depth", depth)("background", background)("clears", clears);
}

void Camera::WhenEnabled() { Lasting<LiveCameras>().emplace_back(this); }

void Camera::WhenDisabled() { std::erase(Lasting<LiveCameras>(), this); }

} // namespace engine
