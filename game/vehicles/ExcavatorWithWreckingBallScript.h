#pragma once

#include "game/vehicles/TelescopeArmBase.h"

namespace game {

/// The wrecking-ball excavator facing right (id 7): the telescopic arm with a ball on the
/// wire instead of a hook, no handbrake, and a ball that grabs nothing.
class ExcavatorWithWreckingBallScript : public TelescopeArmBase {
public:
    ExcavatorWithWreckingBallScript()
        : TelescopeArmBase({.Id = 7, .TopSpeed = 8.0f, .Torque = 150.0f, .BrakeForce = 0.75f},
                           {.RaiseSign = 1.0f,
                            .LowerAngle = -25.0f,
                            .UpperAngle = 55.0f,
                            .HookMovementSpeed = 0.06f,
                            .DescentThreshold = 0.015f,
                            .TorqueMult = 1.25f}) {}

    static void Declare(engine::TypeBuilder<ExcavatorWithWreckingBallScript>& t) { DeclareTelescopeArm(t); }
};

}  // namespace game
