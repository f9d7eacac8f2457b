#pragma once

namespace game {

/// The candy machine's controllers, candies, buttons and parts.
void RegisterCandyTypes();

} // namespace game
