/*
 * Drives a Box2D prismatic joint from stored slider settings. The setters for motor and limits
 * store their values, update the joint if there is one and wake the bodies; Make builds a joint
 * from the same fields, so values set earlier take effect at creation. The angle is the exception:
 * it is only read in Make, so changing it goes through Remake.
 */
#include "engine/physics/SliderJoint2D.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Box2DConvert.h"

#include <box2d/box2d.h>

namespace engine {

void SliderJoint2D::Declare(TypeBuilder<SliderJoint2D>& t) {
    DeclareCommon(t);
    t.Field("angle", &SliderJoint2D::angle_, -1e5, 1e5)
        .Field("useMotor", &SliderJoint2D::useMotor_)
        .Field("motorSpeed", &SliderJoint2D::motorSpeed_, -1e7, 1e7)
        .Field("maxMotorForce", &SliderJoint2D::maxMotorForce_, 0.0, 1e12)
        .Field("useLimits", &SliderJoint2D::useLimits_)
        .Field("lowerTranslation", &SliderJoint2D::lowerTranslation_, -1e6, 1e6)
        .Field("upperTranslation", &SliderJoint2D::upperTranslation_, -1e6, 1e6);
}

// The cast relies on joint_ having come from Make, which creates a prismatic joint. Callers test
// joint_ before using the result.
b2PrismaticJoint* SliderJoint2D::Prismatic() const { return static_cast<b2PrismaticJoint*>(joint_); }

void SliderJoint2D::setAngle(float degrees) {
    if (!IsFinite(degrees)) {
        Log::Write("SliderJoint2D on " + gameObject().Path() + ": refused non-finite angle");
        return;
    }
    angle_ = degrees;
    // The axis is fixed in the joint definition, so a new direction needs a new joint.
    Remake();
}

void SliderJoint2D::setUseMotor(bool on) {
    useMotor_ = on;
    if (joint_) Prismatic()->EnableMotor(on);
    WakeBodies();
}

void SliderJoint2D::setMotor(JointMotor2D motor) {
    if (!IsFinite(motor.motorSpeed) || !IsFinite(motor.maxMotorTorque) || motor.maxMotorTorque < 0) {
        Log::Write("SliderJoint2D on " + gameObject().Path() + ": refused motor (non-finite or negative force)");
        return;
    }
    motorSpeed_ = motor.motorSpeed;
    maxMotorForce_ = motor.maxMotorTorque;
    if (joint_) {
        Prismatic()->SetMotorSpeed(motorSpeed_);
        Prismatic()->SetMaxMotorForce(maxMotorForce_);
    }
    // Box2D does not simulate sleeping bodies, so without this a new motor setting would have no
    // effect on a slider at rest.
    WakeBodies();
}

// Both shortcuts pass the other stored value along, so they share setMotor's checks and a refused
// value changes neither field.
void SliderJoint2D::setMotorSpeed(float unitsPerSecond) { setMotor({unitsPerSecond, maxMotorForce_}); }
void SliderJoint2D::setMaxMotorForce(float force) { setMotor({motorSpeed_, force}); }

void SliderJoint2D::setUseLimits(bool on) {
    useLimits_ = on;
    if (joint_) Prismatic()->EnableLimit(on);
    WakeBodies();
}

void SliderJoint2D::setLimits(JointLimits2D limits) {
    // Equal limits are accepted and hold the body at one translation.
    if (!IsFinite(limits.min) || !IsFinite(limits.max) || limits.min > limits.max) {
        Log::Write("SliderJoint2D on " + gameObject().Path() + ": refused limits (non-finite or min > max)");
        return;
    }
    lowerTranslation_ = limits.min;
    upperTranslation_ = limits.max;
    if (joint_) Prismatic()->SetLimits(lowerTranslation_, upperTranslation_);
    WakeBodies();
}

float SliderJoint2D::jointTranslation() const { return joint_ ? Prismatic()->GetJointTranslation() : 0.0f; }

float SliderJoint2D::jointSpeed() const { return joint_ ? Prismatic()->GetJointSpeed() : 0.0f; }

b2Joint* SliderJoint2D::Make(b2World& world, b2Body& a, b2Body& b, b2Vec2 worldAnchorA, b2Vec2 worldAnchorB) {
    // setLimits refuses this order, but the two limits are declared as separate fields, so scene
    // data can still bring them in reversed. Clearing the field itself makes useLimits() report
    // the change.
    if (lowerTranslation_ > upperTranslation_) {
        Log::Write("SliderJoint2D on " + gameObject().Path() + ": lowerTranslation above upperTranslation; limits off");
        useLimits_ = false;
    }
    // The angle counts from body b's current rotation: with b at 30 degrees and angle_ at 60, the
    // world axis points at 90 degrees, (0, 1).
    const b2Vec2 worldAxis = b2Mul(b2Rot(b.GetAngle() + DegToRad(angle_)), b2Vec2(1.0f, 0.0f));
    b2PrismaticJointDef def;
    def.bodyA = &a;
    def.bodyB = &b;
    def.localAnchorA = a.GetLocalPoint(worldAnchorA);
    def.localAnchorB = b.GetLocalPoint(worldAnchorB);
    // Stored in a's frame, so the line turns with a afterwards and no longer follows b's rotation.
    def.localAxisA = a.GetLocalVector(worldAxis);
    def.referenceAngle = referenceAngle_;
    def.collideConnected = enableCollision();
    def.enableMotor = useMotor_;
    def.motorSpeed = motorSpeed_;
    def.maxMotorForce = maxMotorForce_;
    def.enableLimit = useLimits_;
    def.lowerTranslation = lowerTranslation_;
    def.upperTranslation = upperTranslation_;
    return world.CreateJoint(&def);
}

}  // namespace engine
