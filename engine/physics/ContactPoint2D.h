#pragma once

#include "engine/core/Vec2.h"

namespace engine {

/// One point of a contact, in world space. The normal points from the receiver's collider
/// towards the other collider.
struct ContactPoint2D {
    Vec2 point;
    Vec2 normal;
};

}  // namespace engine
