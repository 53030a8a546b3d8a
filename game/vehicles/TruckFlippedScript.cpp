/*
 * Supplies the left-facing truck's numbers, tuning rows and prompts to the shared truck code,
 * which does all the driving.
 */
#include "game/vehicles/TruckFlippedScript.h"

#include "game/vehicles/VehicleTexts.h"

namespace game {

namespace {

// A row names only the values it changes: world 4 level 12 gives Torque 50 against the usual 70
// and no BrakeForce. VehicleFacing keeps a span over these rows, so they need static storage.
const LevelTuning kTuning[] = {
    {.World = 4, .Levels = {7, 10}, .Torque = 55, .BrakeForce = 0.925f},
    {.World = 4, .Levels = {12}, .Torque = 50},
    {.World = 9, .Levels = {8}, .Torque = 150},
};

const TaskPrompt kPrompts[] = {
    {.World = 1, .Levels = {2, 7}, .Text = VehicleTexts::kDriveTruckToTarget},
    {.World = 2, .Levels = {9}, .Text = VehicleTexts::kDriveTruckToTarget},
    {.World = 3, .Levels = {1, 6}, .Text = VehicleTexts::kDriveTruckToTarget},
    {.World = 3, .Levels = {3}, .Text = VehicleTexts::kDriveTruckPastOthers, .ShowDestroyBtnArrow = true},
    {.World = 4, .Levels = {7, 10, 12}, .Text = VehicleTexts::kDriveTruckToTarget},
    {.World = 5, .Levels = {2}, .Text = VehicleTexts::kDriveTruckToTarget},
    {.World = 6, .Levels = {7, 8, 10}, .Text = VehicleTexts::kDriveTruckToTarget},
    {.World = 7, .Levels = {2, 5}, .Text = VehicleTexts::kDriveTruckToTarget},
    {.World = 8, .Levels = {7, 8}, .Text = VehicleTexts::kDriveTruckToTarget},
};

}  // namespace

// The null counter pointer is what marks this facing as having no handbrake toggle.
TruckFlippedScript::TruckFlippedScript()
    : TruckBase({.Id = 24, .TopSpeed = 6.0f, .Torque = 70.0f, .BrakeForce = 0.9f, .Tuning = kTuning, .Prompts = kPrompts},
                nullptr) {}

}  // namespace game
