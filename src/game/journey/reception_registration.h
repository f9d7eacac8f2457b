#pragma once

namespace game {

/// The reception, where clients come in and take leave.
void RegisterReceptionTypes();

} // namespace game
