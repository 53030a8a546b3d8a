/*
 * Supplies a single circle and has it rebuilt when the radius changes.
 */
#include "engine/physics/CircleCollider2D.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Box2DConvert.h"

namespace engine {

void CircleCollider2D::Declare(TypeBuilder<CircleCollider2D>& t) {
    DeclareCommon(t);
    t.Field("radius", &CircleCollider2D::radius_, 0.0, 1e6);
}

void CircleCollider2D::setRadius(float radius) {
    // NaN is not below zero, so the finite test is needed as well. Zero passes here, but AddCircle
    // skips such a circle.
    if (!IsFinite(radius) || radius < 0) {
        Log::Write("CircleCollider2D on " + gameObject().Path() + ": refused radius " + std::to_string(radius));
        return;
    }
    radius_ = radius;
    ShapeChanged();
}

void CircleCollider2D::BuildShapes(ShapeSink& sink) const { sink.AddCircle({0, 0}, radius_); }

}  // namespace engine
