/*
 * Supplies the right-facing caterpillar's numbers and level tuning to `CaterpillarBase`, with -1
 * as the sign of the up buttons.
 */
#include "game/vehicles/CaterpillarScript.h"

namespace game {

namespace {

// World 4 level 10 sets no joint speeds, so 14 and 25 remain there. The brake force in each row
// equals the constructor's, so changing only the constructor's value would not reach these levels.
const LevelTuning kTuning[] = {
    {.World = 4, .Levels = {10}, .Torque = 35, .BrakeForce = 0.85f},
    {.World = 6, .Levels = {8}, .Torque = 30, .BrakeForce = 0.85f, .ArmSpeed = 12, .GrabSpeed = 18},
    {.World = 6, .Levels = {11}, .Torque = 25, .BrakeForce = 0.85f, .ArmSpeed = 12, .GrabSpeed = 18},
    {.World = 6, .Levels = {12}, .Torque = 35, .BrakeForce = 0.85f, .ArmSpeed = 12, .GrabSpeed = 18},
    {.World = 7, .Levels = {1}, .Torque = 35, .BrakeForce = 0.85f, .ArmSpeed = 13, .GrabSpeed = 19},
    {.World = 7, .Levels = {10}, .Torque = 35, .BrakeForce = 0.85f, .ArmSpeed = 12, .GrabSpeed = 18},
    {.World = 9, .Levels = {7}, .Torque = 28, .BrakeForce = 0.85f, .ArmSpeed = 13, .GrabSpeed = 22},
    {.World = 9, .Levels = {9}, .Torque = 35, .BrakeForce = 0.85f, .ArmSpeed = 13, .GrabSpeed = 22},
};

}  // namespace

CaterpillarScript::CaterpillarScript()
    : CaterpillarBase({.Id = 2, .TopSpeed = 5.0f, .Torque = 35.0f, .BrakeForce = 0.85f, .Tuning = kTuning}, -1.0f) {}

}  // namespace game
