#pragma once

namespace engine {

/// Registers the physics components for scene files: Rigidbody2D, BoxCollider2D,
/// CircleCollider2D, PolygonCollider2D, EdgeCollider2D, HingeJoint2D, SliderJoint2D and
/// DistanceJoint2D. Safe to call more than once.
void RegisterPhysicsComponents();

}  // namespace engine
