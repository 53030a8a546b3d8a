/*
 * Holds a polyline and hands each neighbouring pair of its points to a shape sink as one edge.
 */
#include "engine/physics/EdgeCollider2D.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Box2DConvert.h"

namespace engine {

void EdgeCollider2D::Declare(TypeBuilder<EdgeCollider2D>& t) {
    DeclareCommon(t);
    t.Field("points", &EdgeCollider2D::points_);
}

void EdgeCollider2D::setPoints(std::vector<Vec2> points) {
    // Every point is checked before the move, so one bad point leaves the old line whole.
    for (Vec2 p : points)
        if (!IsFinite(p)) {
            Log::Write("EdgeCollider2D on " + gameObject().Path() + ": refused non-finite points");
            return;
        }
    points_ = std::move(points);
    ShapeChanged();
}

// Counting from 1 makes three points give two edges, and one point or none give no shape.
void EdgeCollider2D::BuildShapes(ShapeSink& sink) const {
    // Separate two-sided segments: Box2D's chains collide from one side only.
    for (size_t i = 1; i < points_.size(); ++i) sink.AddEdge(points_[i - 1], points_[i]);
}

}  // namespace engine
