#pragma once

#include "engine/physics/Collider2D.h"

#include <vector>

namespace engine {

/// A simple polygon (points in order, either winding) in the object's local units. Concave
/// polygons and polygons of more than eight points are split into convex pieces.
class PolygonCollider2D : public Collider2D {
public:
    static void Declare(TypeBuilder<PolygonCollider2D>& t);

    const std::vector<Vec2>& points() const { return points_; }
    void setPoints(std::vector<Vec2> points);

protected:
    void BuildShapes(ShapeSink& sink) const override;

private:
    std::vector<Vec2> points_{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
};

}  // namespace engine
