#pragma once

#include "engine/physics/Joint2D.h"
#include "engine/physics/JointLimits2D.h"
#include "engine/physics/JointMotor2D.h"

class b2PrismaticJoint;

namespace engine {

/// A slider (Box2D prismatic joint): this object's body moves along a line fixed in the
/// connected body (or the world). `angle` is the line's direction in DEGREES in this body's
/// local frame at the moment the joint is made. The translation is the distance along that
/// line from the connected anchor to this body's anchor, in world units (0 at creation with
/// autoConfigureConnectedAnchor); a positive motor speed moves the body forwards.
class SliderJoint2D : public Joint2D {
public:
    static void Declare(TypeBuilder<SliderJoint2D>& t);

    float angle() const { return angle_; }
    void setAngle(float degrees);
    bool useMotor() const { return useMotor_; }
    void setUseMotor(bool on);
    /// motorSpeed in world units per second; the struct's maxMotorTorque field holds the
    /// motor's force limit in N.
    JointMotor2D motor() const { return {motorSpeed_, maxMotorForce_}; }
    void setMotor(JointMotor2D motor);
    void setMotorSpeed(float unitsPerSecond);
    float maxMotorForce() const { return maxMotorForce_; }
    void setMaxMotorForce(float force);
    bool useLimits() const { return useLimits_; }
    void setUseLimits(bool on);
    /// Translation limits in world units; min <= max.
    JointLimits2D limits() const { return {lowerTranslation_, upperTranslation_}; }
    void setLimits(JointLimits2D limits);

    float jointTranslation() const;
    /// World units per second along the line.
    float jointSpeed() const;

protected:
    b2Joint* Make(b2World& world, b2Body& a, b2Body& b, b2Vec2 worldAnchorA, b2Vec2 worldAnchorB) override;

private:
    b2PrismaticJoint* Prismatic() const;

    float angle_ = 0.0f;
    bool useMotor_ = false;
    float motorSpeed_ = 0.0f;
    float maxMotorForce_ = 10000.0f;
    bool useLimits_ = false;
    float lowerTranslation_ = 0.0f;
    float upperTranslation_ = 0.0f;
};

}  // namespace engine
