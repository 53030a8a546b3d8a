#pragma once

#include "engine/core/Vec2.h"
#include "engine/physics/ContactPoint2D.h"

#include <vector>

namespace engine {

class Collider2D;
class GameObject;
class Rigidbody2D;

/// What a collision report tells its receiver. `collider`, `rigidbody` and `gameObject` are
/// the OTHER side; `otherCollider` and `otherRigidbody` the receiver's own (the usual names of
/// 2D engines). Rigidbodies are null for colliders without one (static scenery).
struct Collision2D {
    Collider2D* collider = nullptr;
    Rigidbody2D* rigidbody = nullptr;
    GameObject* gameObject = nullptr;
    Collider2D* otherCollider = nullptr;
    Rigidbody2D* otherRigidbody = nullptr;
    /// World contact points of the touching shapes (empty on exit).
    std::vector<ContactPoint2D> contacts;
    /// Velocity of the other body minus the receiver's, in world units per second, taken when
    /// the contact began (before the solver answered it); the same value on stay and exit.
    Vec2 relativeVelocity;
};

}  // namespace engine
