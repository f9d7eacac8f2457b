#pragma once

namespace game {

/// The opening story and the street traffic.
void RegisterCutSceneTypes();

} // namespace game
