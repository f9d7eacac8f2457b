/*
 * Registers the story's two components and the street's CarController, which comes in through
 * cut_scene.h.
 */
#include "game/journey/cut_scene_registration.h"

#include "engine/scene/types.h"
#include "game/journey/cut_scene.h"

namespace game {

void RegisterCutSceneTypes() {
    engine::Types::Register<ShowQueueInSalonSceneController, ShowQueueAnimations, CarController>();
}

} // namespace game
