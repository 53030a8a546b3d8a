/*
 * Sets up the left-facing excavator: drive numbers, level rows, a raise sign of -1 and its own
 * press counter go to the base, which does all the work.
 */
#include "game/vehicles/ExcavatorWithGrabFlippedScript.h"

namespace game {

namespace {

const LevelTuning kTuning[] = {
    {.World = 4, .Levels = {10}, .Torque = 75, .SpeedArm1 = 9, .SpeedArm2 = 13, .SpeedGrab = 30},
    {.World = 5, .Levels = {6}, .Torque = 80, .SpeedArm1 = 10, .SpeedArm2 = 15, .SpeedGrab = 35},
    {.World = 7, .Levels = {11}, .Torque = 80, .SpeedArm1 = 12, .SpeedArm2 = 17, .SpeedGrab = 37},
    {.World = 9, .Levels = {3}, .Torque = 75, .SpeedArm1 = 10, .SpeedArm2 = 15, .SpeedGrab = 35},
    {.World = 9, .Levels = {11}, .Torque = 90, .SpeedArm1 = 11, .SpeedArm2 = 17, .SpeedGrab = 35},
};

}  // namespace

// The base is constructed before TouchIdCheck is initialised, so its constructor may store this
// address but must not read through it.
ExcavatorWithGrabFlippedScript::ExcavatorWithGrabFlippedScript()
    : ExcavatorWithGrabBase({.Id = 17, .TopSpeed = 6.0f, .Torque = 90.0f, .BrakeForce = 0.75f, .Tuning = kTuning}, -1.0f,
                            &TouchIdCheck) {}

void ExcavatorWithGrabFlippedScript::Declare(engine::TypeBuilder<ExcavatorWithGrabFlippedScript>& t) {
    DeclareExcavatorWithGrab(t);
    // The counter is a member of this class, so the base's shared field list cannot cover it.
    t.Field("TouchIdCheck", &ExcavatorWithGrabFlippedScript::TouchIdCheck);
}

}  // namespace game
