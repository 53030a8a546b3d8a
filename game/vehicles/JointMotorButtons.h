#pragma once

namespace engine {
class HingeJoint2D;
}

namespace game {

/// The joint-motor button pattern: a pair of held buttons drives one motorised joint. While
/// the first is held the motor runs at `firstSpeed`, while the second is held at the opposite
/// speed (the second wins when both are held), and with neither it stops. Only the motor
/// speed changes; its maximum torque and the joint's limits are scene data.
class JointMotorButtons {
public:
    /// Motor speed (degrees per second for hinges) for the pair's present state.
    static float Speed(bool first, bool second, float firstSpeed);
    /// The same with a speed of its own for the second button (a joint faster one way).
    static float Speed(bool first, bool second, float firstSpeed, float secondSpeed);
    /// Sets the hinge's motor speed from the pair; a missing joint is ignored.
    static void Drive(engine::HingeJoint2D* joint, bool first, bool second, float firstSpeed);
};

}  // namespace game
