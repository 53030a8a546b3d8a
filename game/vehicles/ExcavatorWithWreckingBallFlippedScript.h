#pragma once

#include "game/vehicles/TelescopeArmBase.h"

namespace game {

/// The wrecking-ball excavator facing left (id 20): the telescopic arm with a ball on the
/// wire instead of a hook, no handbrake, and a ball that grabs nothing.
class ExcavatorWithWreckingBallFlippedScript : public TelescopeArmBase {
public:
    ExcavatorWithWreckingBallFlippedScript()
        : TelescopeArmBase({.Id = 20, .TopSpeed = 8.0f, .Torque = 150.0f, .BrakeForce = 0.75f},
                           {.RaiseSign = -1.0f,
                            .LowerAngle = -55.0f,
                            .UpperAngle = 25.0f,
                            .HookMovementSpeed = 0.06f,
                            .DescentThreshold = 0.015f,
                            .TorqueMult = 1.25f}) {}

    static void Declare(engine::TypeBuilder<ExcavatorWithWreckingBallFlippedScript>& t) { DeclareTelescopeArm(t); }
};

}  // namespace game
