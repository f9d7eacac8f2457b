#pragma once

namespace game {

/// The salon's bar, with its panels, carousels and small buttons.
void RegisterBarTypes();

} // namespace game
