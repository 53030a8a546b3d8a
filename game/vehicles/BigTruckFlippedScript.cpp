/*
 * Supplies the left-facing truck's drive numbers, level tuning and task prompts to `BigTruckBase`,
 * which holds all the behaviour. The bed sign of -1 passed with them mirrors the lift.
 */
#include "game/vehicles/BigTruckFlippedScript.h"

#include "game/vehicles/VehicleTexts.h"

namespace game {

namespace {

// Torque rises from 200 to 250 in these two levels. Neither row sets a bed speed, so it stays at
// the creation value.
const LevelTuning kTuning[] = {
    {.World = 5, .Levels = {4}, .Torque = 250},
    {.World = 8, .Levels = {4}, .Torque = 250},
};

// One row can cover several levels of its world.
const TaskPrompt kPrompts[] = {
    {.World = 1, .Levels = {8}, .Text = VehicleTexts::kLoadStonesOntoOtherTruck},
    {.World = 2, .Levels = {3, 10}, .Text = VehicleTexts::kDriveTruckToTarget},
    {.World = 4, .Levels = {2}, .Text = VehicleTexts::kDriveTruckToTarget},
    {.World = 5, .Levels = {4, 8}, .Text = VehicleTexts::kDriveTruckToTarget},
    {.World = 6, .Levels = {6}, .Text = VehicleTexts::kDriveTruckToTarget},
    {.World = 7, .Levels = {11}, .Text = VehicleTexts::kDriveTruckToTarget},
    {.World = 8, .Levels = {4}, .Text = VehicleTexts::kDriveTruckToTarget},
};

}  // namespace

BigTruckFlippedScript::BigTruckFlippedScript()
    : BigTruckBase({.Id = 13, .TopSpeed = 6.5f, .Torque = 200.0f, .BrakeForce = 0.75f, .Tuning = kTuning, .Prompts = kPrompts},
                   -1.0f) {}

}  // namespace game
