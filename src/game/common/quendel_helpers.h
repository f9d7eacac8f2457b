#pragma once

#include "game/common/scene_loader.h"

namespace game {

using MOX::SceneLoader;
using MOX::Scenes;

/// How the game's scenes hand over: the game's own player falls silent, and the loader switches.
class QuendelHelpers {
public:
    static void ChangeLevel(Scenes scene);
    /// After that much game time and a short breath, whatever becomes of the caller.
    static void ChangeLevel(Scenes scene, float delay);
    /// The same, but called off when the owner goes first: a scene that is left early no longer decides the next.
    static void ChangeLevel(Scenes scene, float delay, engine::Owner owner);
};

} // namespace game
