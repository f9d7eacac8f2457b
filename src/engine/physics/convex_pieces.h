#pragma once

#include "engine/physics/figure.h"

namespace engine {

/// Positive for an outline that runs anticlockwise.
float SignedArea(const std::vector<Vec2>& outline);

/// Cuts an outline that does not cross itself into convex ones of at most `mostCorners` corners.
std::vector<std::vector<Vec2>> ConvexPieces(std::vector<Vec2> outline, std::size_t mostCorners);

} // namespace engine
