#pragma once

#include "engine/core/Vec2.h"

#include <vector>

namespace engine {

/// Splits a simple polygon into convex pieces of at most eight points (Box2D's limit): ear
/// clipping into triangles, then merging neighbours while the union stays convex.
class PolygonDecomposer {
public:
    static constexpr size_t kMaxPoints = 8;

    /// Pieces in counter-clockwise order. Empty when the outline is not a simple polygon
    /// (fewer than three distinct points, zero area or crossing edges).
    static std::vector<std::vector<Vec2>> Decompose(const std::vector<Vec2>& outline);
    static bool IsConvex(const std::vector<Vec2>& ccwPolygon);
    /// Twice the signed area; positive for counter-clockwise points.
    static float SignedArea2(const std::vector<Vec2>& polygon);
};

}  // namespace engine
