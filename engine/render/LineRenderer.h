#pragma once

#include "engine/render/Renderer.h"

#include "engine/core/Color.h"
#include "engine/core/Vec2.h"

#include <vector>

namespace engine {

/// A line through two or more points with round joints (a wire, a rope, a wave).
class LineRenderer : public Renderer {
public:
    /// The points, in world units; in the object's local space unless useWorldSpace.
    std::vector<Vec2> positions;
    /// Width in world units (not scaled by the object's scale).
    float width = 0.1f;
    Color color = Color::White();
    bool useWorldSpace = true;
    /// Joins the last point back to the first.
    bool loop = false;

    /// Resizes the point list; new points are (0, 0).
    void SetPositionCount(int count);
    int PositionCount() const { return static_cast<int>(positions.size()); }
    /// Out-of-range indices are ignored.
    void SetPosition(int index, Vec2 position);

    void Draw(Painter& painter, const Affine2& screenFromWorld) override;

    static void Declare(TypeBuilder<LineRenderer>& t);
};

}  // namespace engine
