#pragma once
// Splits a simple polygon outline into convex pieces small enough for the
// physics engine (at most kMaxConvexPiecePoints points each).

#include "platform/core/math.h"

#include <vector>

namespace platform {

inline constexpr int kMaxConvexPiecePoints = 8;

// Writes the pieces' points back to back into `points` and each piece's size into
// `sizes`. A convex outline stays whole (or is fanned when it has too many points);
// a concave one is cut into triangles. Degenerate outlines give no pieces.
void decomposeIntoConvexPieces(const std::vector<Vec2>& outline, std::vector<Vec2>& points, std::vector<int>& sizes);

}  // namespace platform
