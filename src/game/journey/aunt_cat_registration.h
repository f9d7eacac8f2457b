#pragma once

namespace game {

/// The visit to the aunt cat.
void RegisterAuntCatTypes();

} // namespace game
