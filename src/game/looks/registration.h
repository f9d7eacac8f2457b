#pragma once

namespace game {

/// The components of the scene where the tools are dressed.
void RegisterLooksTypes();

} // namespace game
