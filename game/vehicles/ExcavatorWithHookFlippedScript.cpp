/*
 * Sets up the left-facing hook excavator; its one row lowers torque from 100 to 90 and each arm
 * speed by 3, such as 15 to 12.
 */
#include "game/vehicles/ExcavatorWithHookFlippedScript.h"

namespace game {

namespace {

const LevelTuning kTuning[] = {
    {.World = 7, .Levels = {10}, .Torque = 90, .SpeedArm1 = 12, .SpeedArm2 = 12, .SpeedGrab = 22},
};

}  // namespace

ExcavatorWithHookFlippedScript::ExcavatorWithHookFlippedScript()
    : ExcavatorWithHookBase({.Id = 18, .TopSpeed = 6.0f, .Torque = 100.0f, .BrakeForce = 0.75f, .Tuning = kTuning},
                            {.Arm1 = 15.0f, .Arm2 = 15.0f, .Grab = 25.0f}, -1.0f) {}

}  // namespace game
