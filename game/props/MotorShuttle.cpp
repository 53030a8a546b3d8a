/*
 * Decides when a joint's motor turns round; with limits 0 to 10, 9.95 gives -speed, 0.05 gives
 * speed and 5 gives nothing.
 */
#include "game/props/MotorShuttle.h"

namespace game {

std::optional<float> MotorShuttle::TurnSpeed(float position, engine::JointLimits2D limits, float speed) {
    if (AtUpperEnd(position, limits)) return -speed;
    if (position < limits.min + kEndMargin) return speed;
    return std::nullopt;
}

bool MotorShuttle::AtUpperEnd(float position, engine::JointLimits2D limits) {
    return position > limits.max - kEndMargin;
}

}  // namespace game
