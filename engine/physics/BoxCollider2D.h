#pragma once

#include "engine/physics/Collider2D.h"

namespace engine {

/// A rectangle centred on the collider's offset, `size` in the object's local units.
class BoxCollider2D : public Collider2D {
public:
    static void Declare(TypeBuilder<BoxCollider2D>& t);

    Vec2 size() const { return size_; }
    void setSize(Vec2 size);

protected:
    void BuildShapes(ShapeSink& sink) const override;

private:
    Vec2 size_{1, 1};
};

}  // namespace engine
