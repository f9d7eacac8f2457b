#pragma once

namespace game {

/// The visit's controller, the cape and the coin counter.
void RegisterVisitTypes();

} // namespace game
