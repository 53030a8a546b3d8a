/*
 * Turns two button states into one signed motor speed. The shorter form mirrors its speed for the
 * second button: Speed(false, true, 20) gives -20, and so does holding both.
 */
#include "game/vehicles/JointMotorButtons.h"

#include "engine/physics/HingeJoint2D.h"

namespace game {

float JointMotorButtons::Speed(bool first, bool second, float firstSpeed) {
    return Speed(first, second, firstSpeed, -firstSpeed);
}

float JointMotorButtons::Speed(bool first, bool second, float firstSpeed, float secondSpeed) {
    if (second) return secondSpeed;
    return first ? firstSpeed : 0.0f;
}

void JointMotorButtons::Drive(engine::HingeJoint2D* joint, bool first, bool second, float firstSpeed) {
    if (joint) joint->setMotorSpeed(Speed(first, second, firstSpeed));
}

}  // namespace game
