#pragma once

namespace game {

/// The hair model, the tools and their panels.
void RegisterToolTypes();

} // namespace game
