#pragma once

#include "engine/physics/JointLimits2D.h"

#include <optional>

namespace game {

/// The end-turning rule of the props that shuttle by themselves (bridge decks, the swing, the
/// sliding road): close to an end of its travel the joint's motor is sent towards the other
/// end; in between it is left alone, so a motor the scene starts at 0 away from the ends never
/// moves. Only the speed is written; the motor's force or torque stays the scene's.
class MotorShuttle {
public:
    /// How close to an end (degrees for a hinge, world units for a slider) counts as there.
    static constexpr float kEndMargin = 0.1f;

    /// The motor speed for a joint at `position` within `limits`, or nothing to leave it as is.
    static std::optional<float> TurnSpeed(float position, engine::JointLimits2D limits, float speed);
    /// `position` is past the margin before the upper limit.
    static bool AtUpperEnd(float position, engine::JointLimits2D limits);
};

}  // namespace game
