/*
 * Describes the right-facing telescope excavator to TelescopeArmBase, with its arm limits, hook
 * settings and two level rows.
 */
#include "game/vehicles/ExcavatorWithTelescopeScript.h"

namespace game {

namespace {

// The first row changes nothing but the first arm's speed; the second gives torque 80 against the
// constructor's 85.
const LevelTuning kTuning[] = {
    {.World = 6, .Levels = {3}, .SpeedArm1 = 7},
    {.World = 9, .Levels = {6}, .Torque = 80},
};

}  // namespace

// The address of TouchIdCheckHandbrake is taken before that member is initialised, so it may be
// kept but not read while the base is being constructed.
ExcavatorWithTelescopeScript::ExcavatorWithTelescopeScript()
    : TelescopeArmBase({.Id = 6, .TopSpeed = 6.0f, .Torque = 85.0f, .BrakeForce = 0.75f, .Tuning = kTuning},
                       {.RaiseSign = 1.0f,
                        .LowerAngle = -25.0f,
                        .UpperAngle = 55.0f,
                        .HookMovementSpeed = 0.05f,
                        .DescentThreshold = 0.025f,
                        .TouchIdCheckHandbrake = &TouchIdCheckHandbrake,
                        .CopiesDrop = true,
                        .HookDamping = SwingDamper::HookOnWire()}) {}

void ExcavatorWithTelescopeScript::Declare(engine::TypeBuilder<ExcavatorWithTelescopeScript>& t) {
    DeclareTelescopeArm(t);
    t.Field("TouchIdCheckHandbrake", &ExcavatorWithTelescopeScript::TouchIdCheckHandbrake);
}

}  // namespace game
