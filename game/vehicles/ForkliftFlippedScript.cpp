/*
 * Supplies the left-facing forklift's numbers and its level rows; the world 9 row also carries a
 * LoaderSpeed, which ForkliftBase::Start copies into LiftSpeed.
 */
#include "game/vehicles/ForkliftFlippedScript.h"

namespace game {

namespace {

const LevelTuning kTuning[] = {
    {.World = 4, .Levels = {7, 10}, .Torque = 60, .BrakeForce = 0.85f},
    {.World = 9, .Levels = {12}, .Torque = 70, .LoaderSpeed = 1},
};

}  // namespace

ForkliftFlippedScript::ForkliftFlippedScript()
    : ForkliftBase({.Id = 21, .TopSpeed = 4.5f, .Torque = 80.0f, .BrakeForce = 0.8f, .Tuning = kTuning}) {}

}  // namespace game
