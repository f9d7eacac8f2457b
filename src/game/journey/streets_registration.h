#pragma once

namespace game {

void RegisterStreetTypes();

} // namespace game
