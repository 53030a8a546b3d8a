/*
 * Supplies a rectangle as one four-point polygon and has it rebuilt when the size changes.
 */
#include "engine/physics/BoxCollider2D.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Box2DConvert.h"

namespace engine {

void BoxCollider2D::Declare(TypeBuilder<BoxCollider2D>& t) {
    DeclareCommon(t);
    t.Field("size", &BoxCollider2D::size_);
}

void BoxCollider2D::setSize(Vec2 size) {
    if (!IsFinite(size)) {
        Log::Write("BoxCollider2D on " + gameObject().Path() + ": refused non-finite size");
        return;
    }
    size_ = size;
    ShapeChanged();
}

void BoxCollider2D::BuildShapes(ShapeSink& sink) const {
    // Half extents put the centre at the local origin: size 4 by 2 gives corners from (-2, -1) to
    // (2, 1).
    const float hx = size_.x * 0.5f, hy = size_.y * 0.5f;
    sink.AddPolygon({{-hx, -hy}, {hx, -hy}, {hx, hy}, {-hx, hy}});
}

}  // namespace engine
