/*
 * Keeps motor and limit settings in degrees and mirrors them into a Box2D revolute joint, which
 * works in radians. Setters store the value first and push it only if the joint exists; otherwise
 * the stored fields wait for Make, which copies them all into the joint definition. A joint that
 * the base class destroys and makes again therefore returns with the current settings.
 */
#include "engine/physics/HingeJoint2D.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Box2DConvert.h"

#include <box2d/box2d.h>

namespace engine {

void HingeJoint2D::Declare(TypeBuilder<HingeJoint2D>& t) {
    DeclareCommon(t);
    t.Field("useMotor", &HingeJoint2D::useMotor_)
        .Field("motorSpeed", &HingeJoint2D::motorSpeed_, -1e7, 1e7)
        .Field("maxMotorTorque", &HingeJoint2D::maxMotorTorque_, 0.0, 1e12)
        .Field("useLimits", &HingeJoint2D::useLimits_)
        .Field("lowerAngle", &HingeJoint2D::lowerAngle_, -1e5, 1e5)
        .Field("upperAngle", &HingeJoint2D::upperAngle_, -1e5, 1e5);
}

// The cast holds because joint_ is only ever set from Make, which creates a revolute joint here.
// Callers test joint_ first.
b2RevoluteJoint* HingeJoint2D::Revolute() const { return static_cast<b2RevoluteJoint*>(joint_); }

void HingeJoint2D::setUseMotor(bool on) {
    useMotor_ = on;
    if (joint_) Revolute()->EnableMotor(on);
    WakeBodies();
}

// Both values are checked before either is stored, so a refused motor leaves the old one in force.
// A negative speed passes and turns the hinge clockwise.
void HingeJoint2D::setMotor(JointMotor2D motor) {
    if (!IsFinite(motor.motorSpeed) || !IsFinite(motor.maxMotorTorque) || motor.maxMotorTorque < 0) {
        Log::Write("HingeJoint2D on " + gameObject().Path() + ": refused motor (non-finite or negative torque)");
        return;
    }
    motorSpeed_ = motor.motorSpeed;
    maxMotorTorque_ = motor.maxMotorTorque;
    if (joint_) {
        Revolute()->SetMotorSpeed(DegToRad(motorSpeed_));
        Revolute()->SetMaxMotorTorque(maxMotorTorque_);
    }
    WakeBodies();
}

void HingeJoint2D::setMotorSpeed(float degreesPerSecond) { setMotor({degreesPerSecond, maxMotorTorque_}); }

void HingeJoint2D::setUseLimits(bool on) {
    useLimits_ = on;
    if (joint_) Revolute()->EnableLimit(on);
    WakeBodies();
}

// Box2D asserts lower <= upper when limits are set, hence the order check; equal limits pass.
void HingeJoint2D::setLimits(JointLimits2D limits) {
    if (!IsFinite(limits.min) || !IsFinite(limits.max) || limits.min > limits.max) {
        Log::Write("HingeJoint2D on " + gameObject().Path() + ": refused limits (non-finite or min > max)");
        return;
    }
    lowerAngle_ = limits.min;
    upperAngle_ = limits.max;
    if (joint_) Revolute()->SetLimits(DegToRad(lowerAngle_), DegToRad(upperAngle_));
    WakeBodies();
}

float HingeJoint2D::jointAngle() const { return joint_ ? RadToDeg(Revolute()->GetJointAngle()) : 0.0f; }

float HingeJoint2D::jointSpeed() const { return joint_ ? RadToDeg(Revolute()->GetJointSpeed()) : 0.0f; }

b2Joint* HingeJoint2D::Make(b2World& world, b2Body& a, b2Body& b, b2Vec2 worldAnchorA, b2Vec2 worldAnchorB) {
    // Declare binds the two angles as separate fields, so a pair such as 30 and -30 can arrive
    // without passing setLimits.
    if (lowerAngle_ > upperAngle_) {
        Log::Write("HingeJoint2D on " + gameObject().Path() + ": lowerAngle above upperAngle; limits off");
        useLimits_ = false;
    }
    b2RevoluteJointDef def;
    def.bodyA = &a;
    def.bodyB = &b;
    def.localAnchorA = a.GetLocalPoint(worldAnchorA);
    def.localAnchorB = b.GetLocalPoint(worldAnchorB);
    // Box2D subtracts this from b's angle minus a's. First made at 20 degrees apart and remade at
    // 50, the joint reads 30, not 0.
    def.referenceAngle = referenceAngle_;
    def.collideConnected = enableCollision();
    def.enableMotor = useMotor_;
    def.motorSpeed = DegToRad(motorSpeed_);
    def.maxMotorTorque = maxMotorTorque_;
    def.enableLimit = useLimits_;
    def.lowerAngle = DegToRad(lowerAngle_);
    def.upperAngle = DegToRad(upperAngle_);
    return world.CreateJoint(&def);
}

}  // namespace engine
