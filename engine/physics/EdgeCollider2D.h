#pragma once

#include "engine/physics/Collider2D.h"

#include <vector>

namespace engine {

/// An open chain of two-sided segments through `points` (object's local units): ground lines.
class EdgeCollider2D : public Collider2D {
public:
    static void Declare(TypeBuilder<EdgeCollider2D>& t);

    const std::vector<Vec2>& points() const { return points_; }
    void setPoints(std::vector<Vec2> points);

protected:
    void BuildShapes(ShapeSink& sink) const override;

private:
    std::vector<Vec2> points_{{-0.5f, 0.0f}, {0.5f, 0.0f}};
};

}  // namespace engine
