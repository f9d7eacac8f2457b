#include "engine/assets/scene_plan.h"
#include "engine/render/camera.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/types.h"

namespace engine {

void Runtime::Prepare() {
    RegisterDocumentKinds();

    // Drawing
    Types::Register<Camera>();

    // User interface

    // Physics

    // Animation

    // Sound
}

} // namespace engine
