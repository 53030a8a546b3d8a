/*
 * Supplies the right-facing truck's drive numbers, level tuning and task prompts to
 * `BigTruckBase`, which holds all the behaviour. The bed sign of +1 makes the up button's motor
 * speed positive.
 */
#include "game/vehicles/BigTruckScript.h"

#include "game/vehicles/VehicleTexts.h"

namespace game {

namespace {

// Fields left out of a row are not tuned: world 9 level 12 slows the bed from 25 to 10 but leaves
// the torque at 200.
const LevelTuning kTuning[] = {
    {.World = 4, .Levels = {3}, .Torque = 250},
    {.World = 6, .Levels = {4}, .Torque = 225},
    {.World = 9, .Levels = {12}, .LoaderSpeed = 10},
};

const TaskPrompt kPrompts[] = {
    {.World = 1, .Levels = {3}, .Text = VehicleTexts::kDriveTruckToTarget},
    {.World = 2, .Levels = {1, 3}, .Text = VehicleTexts::kDriveTruckToTarget},
    {.World = 3, .Levels = {9}, .Text = VehicleTexts::kDriveTruckToTarget},
    {.World = 4, .Levels = {3, 8}, .Text = VehicleTexts::kDriveTruckToTarget},
    {.World = 5, .Levels = {1}, .Text = VehicleTexts::kDriveTruckToTarget},
    {.World = 6, .Levels = {1, 4}, .Text = VehicleTexts::kDriveTruckToTarget},
    {.World = 7, .Levels = {3}, .Text = VehicleTexts::kDriveTruckToTarget},
};

}  // namespace

BigTruckScript::BigTruckScript()
    : BigTruckBase({.Id = 0, .TopSpeed = 6.5f, .Torque = 200.0f, .BrakeForce = 0.75f, .Tuning = kTuning, .Prompts = kPrompts},
                   1.0f) {}

}  // namespace game
