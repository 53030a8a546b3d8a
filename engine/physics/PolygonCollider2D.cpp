/*
 * Turns an ordered outline of points into convex pieces: setPoints checks and stores the outline
 * and announces the change, and BuildShapes decomposes the stored points and hands the resulting
 * pieces to the sink.
 */
#include "engine/physics/PolygonCollider2D.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Box2DConvert.h"
#include "engine/physics/PolygonDecomposer.h"

namespace engine {

void PolygonCollider2D::Declare(TypeBuilder<PolygonCollider2D>& t) {
    DeclareCommon(t);
    t.Field("points", &PolygonCollider2D::points_);
}

void PolygonCollider2D::setPoints(std::vector<Vec2> points) {
    // A single NaN or infinite coordinate refuses the whole outline, so the earlier points stay in
    // force and ShapeChanged is not called.
    for (Vec2 p : points)
        if (!IsFinite(p)) {
            Log::Write("PolygonCollider2D on " + gameObject().Path() + ": refused non-finite points");
            return;
        }
    points_ = std::move(points);
    ShapeChanged();
}

void PolygonCollider2D::BuildShapes(ShapeSink& sink) const {
    const std::vector<std::vector<Vec2>> pieces = PolygonDecomposer::Decompose(points_);
    if (pieces.empty())
        Log::Write("PolygonCollider2D on " + gameObject().Path() + ": not a simple polygon; no shape");
    for (const auto& piece : pieces) sink.AddPolygon(piece);
}

}  // namespace engine
