#pragma once

namespace engine {

/// Motor settings of a hinge or slider joint. Hinge: motorSpeed in degrees per second and
/// maxMotorTorque in N·m. Slider: motorSpeed in world units per second and the force limit
/// (N) in maxMotorTorque's place (SliderJoint2D names it maxMotorForce at its API).
struct JointMotor2D {
    float motorSpeed = 0.0f;
    float maxMotorTorque = 10000.0f;
};

}  // namespace engine
