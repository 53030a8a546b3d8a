#pragma once

#include "engine/physics/Collider2D.h"

namespace engine {

/// A circle around the collider's offset. The radius grows with the larger of the object's
/// two scale factors.
class CircleCollider2D : public Collider2D {
public:
    static void Declare(TypeBuilder<CircleCollider2D>& t);

    float radius() const { return radius_; }
    void setRadius(float radius);

protected:
    void BuildShapes(ShapeSink& sink) const override;

private:
    float radius_ = 0.5f;
};

}  // namespace engine
