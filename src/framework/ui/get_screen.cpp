/*
 * Looks the camera up afresh on each call, caching nothing, and gives null only when the camera
 * list is empty.
 */
#include "framework/ui/get_screen.h"

namespace MOX {

Ref<Camera> GetScreen::FindCamera() {
    if (const Ref<Camera> main = Camera::Main()) return main;
    const std::vector<Ref<Camera>>& cameras = Camera::All();
    for (const Ref<Camera>& camera : cameras)
        if (camera->Name() == "Main Camera") return camera;
    return cameras.empty() ? nullptr : cameras.front();
}

} // namespace MOX
