/*
 * Describes the left-facing telescope excavator to TelescopeArmBase through drive numbers, level
 * rows and arm settings.
 */
#include "game/vehicles/ExcavatorWithTelescopeFlippedScript.h"

namespace game {

namespace {

// Each row names only what differs: torque 70 against 85 in the first, hook speed 0.035 against
// 0.05 in the second.
const LevelTuning kTuning[] = {
    {.World = 4, .Levels = {6}, .Torque = 70},
    {.World = 5, .Levels = {11}, .HookMovementSpeed = 0.035f},
};

}  // namespace

// The angle range is the right-facing one negated and swapped: -25 to 55 becomes -55 to 25, so a
// change to one facing needs its mirror in the other.
ExcavatorWithTelescopeFlippedScript::ExcavatorWithTelescopeFlippedScript()
    : TelescopeArmBase({.Id = 19, .TopSpeed = 5.0f, .Torque = 85.0f, .BrakeForce = 0.75f, .Tuning = kTuning},
                       {.RaiseSign = -1.0f,
                        .LowerAngle = -55.0f,
                        .UpperAngle = 25.0f,
                        .HookMovementSpeed = 0.05f,
                        .DescentThreshold = 0.025f,
                        .TouchIdCheckHandbrake = &TouchIdCheckHandbrake,
                        .CopiesDrop = true,
                        .HookDamping = SwingDamper::HookOnWire()}) {}

void ExcavatorWithTelescopeFlippedScript::Declare(engine::TypeBuilder<ExcavatorWithTelescopeFlippedScript>& t) {
    DeclareTelescopeArm(t);
    t.Field("TouchIdCheckHandbrake", &ExcavatorWithTelescopeFlippedScript::TouchIdCheckHandbrake);
}

}  // namespace game
