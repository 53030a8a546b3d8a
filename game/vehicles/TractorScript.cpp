/*
 * Hands the shared tractor its drive numbers and one tuning row, which for world 6 level 9 lists
 * TopSpeed 5, not 6.
 */
#include "game/vehicles/TractorScript.h"

namespace game {

namespace {

const LevelTuning kTuning[] = {
    {.World = 6, .Levels = {9}, .TopSpeed = 5, .Torque = 100, .BrakeForce = 0.75f, .ArmSpeed = 16, .GrabSpeed = 24},
};

}  // namespace

TractorScript::TractorScript()
    : TractorBase({.Id = 10, .TopSpeed = 6.0f, .Torque = 100.0f, .BrakeForce = 0.8f, .Tuning = kTuning},
                  {.armOnSecondPanel = true}) {}

}  // namespace game
