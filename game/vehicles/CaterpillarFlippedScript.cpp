/*
 * Supplies the left-facing caterpillar's numbers and level tuning to `CaterpillarBase`, with +1 as
 * the sign of the up buttons.
 */
#include "game/vehicles/CaterpillarFlippedScript.h"

namespace game {

namespace {

// Every row slows both joints below the creation speeds of 14 and 25. Rows without a `BrakeForce`
// do not tune the brake.
const LevelTuning kTuning[] = {
    {.World = 4, .Levels = {7}, .Torque = 20, .BrakeForce = 0.85f, .ArmSpeed = 10, .GrabSpeed = 18},
    {.World = 6, .Levels = {8}, .Torque = 30, .ArmSpeed = 12, .GrabSpeed = 18},
    {.World = 6, .Levels = {11}, .Torque = 25, .BrakeForce = 0.85f, .ArmSpeed = 12, .GrabSpeed = 18},
    {.World = 9, .Levels = {5}, .Torque = 35, .ArmSpeed = 12, .GrabSpeed = 18},
    {.World = 9, .Levels = {9}, .Torque = 35, .ArmSpeed = 13, .GrabSpeed = 20},
};

}  // namespace

CaterpillarFlippedScript::CaterpillarFlippedScript()
    : CaterpillarBase({.Id = 15, .TopSpeed = 5.0f, .Torque = 35.0f, .BrakeForce = 0.85f, .Tuning = kTuning}, 1.0f) {}

}  // namespace game
