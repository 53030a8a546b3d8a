#pragma once

#include "engine/core/ComponentType.h"
#include "engine/core/Vec2.h"

#include <cstdint>
#include <limits>
#include <string>

class b2Body;

namespace engine {

class PhysicsWorld;

enum class RigidbodyType2D { Dynamic, Kinematic, Static };

/// A 2D rigid body (Box2D body) that moves its object. After every physics step the body's
/// pose is written to the object's world transform; when the game moves the transform itself,
/// the body is teleported there before the next step. Colliders on this object and below it
/// (down to the next Rigidbody2D) make up its shape.
///
/// Sleeping: Box2D may put a resting body to sleep, but every setter here, and every joint
/// motor or limit change, wakes the bodies concerned, so a body the game drives never stays
/// asleep. Units: world units, seconds, degrees; forces in N, torques in N·m.
class Rigidbody2D : public Component {
public:
    static void Declare(TypeBuilder<Rigidbody2D>& t);

    RigidbodyType2D bodyType() const { return bodyType_; }
    void setBodyType(RigidbodyType2D type);

    /// Linear velocity in world units per second.
    Vec2 velocity() const;
    void setVelocity(Vec2 v);
    /// Angular velocity in DEGREES per second, counter-clockwise positive.
    float angularVelocity() const;
    void setAngularVelocity(float degreesPerSecond);
    /// Continuous force at the centre of mass for the coming step, in N.
    void AddForce(Vec2 force);
    /// Continuous torque for the coming step, in N·m (counter-clockwise positive).
    void AddTorque(float torque);

    /// Mass in kg. Until set (in code or as scene data) it follows from the colliders' density.
    float mass() const;
    void setMass(float mass);
    /// Rotational inertia about the centre of mass in kg·m² (torque in N·m per radian/s²);
    /// 0 before the body exists.
    float inertia() const;
    /// Centre of mass in the body object's local coordinates. Until set it follows from the
    /// colliders' shapes.
    Vec2 centerOfMass() const;
    void setCenterOfMass(Vec2 local);
    Vec2 worldCenterOfMass() const;

    /// Linear damping (1/s).
    float drag() const { return drag_; }
    void setDrag(float drag);
    /// Angular damping (1/s).
    float angularDrag() const { return angularDrag_; }
    void setAngularDrag(float angularDrag);
    float gravityScale() const { return gravityScale_; }
    void setGravityScale(float scale);
    /// Constraint: the body keeps its rotation (a locked wheel).
    bool freezeRotation() const { return freezeRotation_; }
    void setFreezeRotation(bool freeze);

    bool IsAwake() const;
    void WakeUp();
    /// The body's pose as Box2D has it (world position, rotation in degrees).
    Vec2 position() const;
    float rotation() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    /// Joints connected to a body that never woke (its object stayed inactive) let go of it here.
    ~Rigidbody2D() override;

private:
    friend class PhysicsWorld;
    friend class Joint2D;

    void ApplySettings();
    void ApplyMass();
    bool HasMassOverride() const { return mass_ > 0.0f || IsFinite(centerOfMass_); }
    static bool IsFinite(Vec2 v);

    // Scene data. mass 0 and a NaN centre mean "computed from the colliders".
    std::string bodyTypeName_ = "Dynamic";
    float mass_ = 0.0f;
    Vec2 centerOfMass_{std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::quiet_NaN()};
    float drag_ = 0.0f;
    float angularDrag_ = 0.05f;
    float gravityScale_ = 1.0f;
    bool freezeRotation_ = false;

    RigidbodyType2D bodyType_ = RigidbodyType2D::Dynamic;
    // Values set before the body exists, applied when it is made.
    Vec2 pendingVelocity_{};
    float pendingAngularVelocity_ = 0.0f;

    PhysicsWorld* world_ = nullptr;
    b2Body* body_ = nullptr;
    uint32_t writtenVersion_ = 0;
    bool hasBodyAncestor_ = false;
    bool changed_ = false;  // its object or an ancestor announced a change
    bool teleported_ = false;  // moved by the game before this step: shapes may need a new scale
    bool massDirty_ = false;
};

}  // namespace engine
