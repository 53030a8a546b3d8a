#pragma once

#include "engine/physics/Joint2D.h"
#include "engine/physics/JointLimits2D.h"
#include "engine/physics/JointMotor2D.h"

class b2RevoluteJoint;

namespace engine {

/// A hinge (Box2D revolute joint). The joint angle is the rotation of this object's body
/// relative to the connected body (or the world), in DEGREES, counter-clockwise positive and 0
/// when the joint was made; a positive motor speed turns it counter-clockwise. Every property
/// takes effect at once and wakes both bodies.
class HingeJoint2D : public Joint2D {
public:
    static void Declare(TypeBuilder<HingeJoint2D>& t);

    bool useMotor() const { return useMotor_; }
    void setUseMotor(bool on);
    /// motorSpeed in degrees per second, maxMotorTorque in N·m.
    JointMotor2D motor() const { return {motorSpeed_, maxMotorTorque_}; }
    void setMotor(JointMotor2D motor);
    void setMotorSpeed(float degreesPerSecond);
    bool useLimits() const { return useLimits_; }
    void setUseLimits(bool on);
    /// Limits in degrees relative to the angle at creation; min <= max.
    JointLimits2D limits() const { return {lowerAngle_, upperAngle_}; }
    void setLimits(JointLimits2D limits);

    /// Degrees, 0 before the joint exists.
    float jointAngle() const;
    /// Degrees per second.
    float jointSpeed() const;

protected:
    b2Joint* Make(b2World& world, b2Body& a, b2Body& b, b2Vec2 worldAnchorA, b2Vec2 worldAnchorB) override;

private:
    b2RevoluteJoint* Revolute() const;

    // Flat, so that scene files name them directly.
    bool useMotor_ = false;
    float motorSpeed_ = 0.0f;
    float maxMotorTorque_ = 10000.0f;
    bool useLimits_ = false;
    float lowerAngle_ = 0.0f;
    float upperAngle_ = 0.0f;
};

}  // namespace engine
