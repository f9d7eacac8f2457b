#pragma once

namespace engine {}

/// What any of our games could reuse. It speaks the engine's names without a prefix.
namespace MOX {

using namespace engine;

} // namespace MOX
