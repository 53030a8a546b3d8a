/*
 * Supplies the right-facing truck's numbers, tuning rows and prompts to the shared truck code, and
 * lends it a counter field for the handbrake toggle.
 */
#include "game/vehicles/TruckScript.h"

#include "game/vehicles/VehicleTexts.h"

namespace game {

namespace {

// The base holds a span over this table, not a copy, so it must live as long as any truck. World 3
// level 12 lists TopSpeed 5.5 and Torque 90 against the constructor's 6 and 65.
const LevelTuning kTuning[] = {
    {.World = 1, .Levels = {2}, .Torque = 60},
    {.World = 3, .Levels = {2}, .Torque = 60},
    {.World = 3, .Levels = {12}, .TopSpeed = 5.5f, .Torque = 90},
    {.World = 4, .Levels = {11}, .Torque = 90},
    {.World = 5, .Levels = {6}, .Torque = 50},
    {.World = 7, .Levels = {1}, .Torque = 75},
    {.World = 8, .Levels = {2}, .Torque = 75},
    {.World = 9, .Levels = {5}, .Torque = 50, .BrakeForce = 0.9f},
    {.World = 9, .Levels = {6}, .Torque = 110},
};

const TaskPrompt kPrompts[] = {
    {.World = 1, .Levels = {1, 2, 7, 9}, .Text = VehicleTexts::kDriveTruckToTarget},
    {.World = 2, .Levels = {3}, .Text = VehicleTexts::kDriveTruckPastWreckingBall, .ShowDestroyBtnArrow = true},
    {.World = 2, .Levels = {11}, .Text = VehicleTexts::kDriveTruckToTarget},
    {.World = 3, .Levels = {8, 12}, .Text = VehicleTexts::kDriveTruckToTarget},
    {.World = 4, .Levels = {1, 5, 9, 11}, .Text = VehicleTexts::kDriveTruckToTarget},
    {.World = 5, .Levels = {6, 10}, .Text = VehicleTexts::kDriveTruckToTarget},
    {.World = 6, .Levels = {2, 12}, .Text = VehicleTexts::kDriveTruckToTarget},
    {.World = 7, .Levels = {1, 8}, .Text = VehicleTexts::kDriveTruckToTarget},
};

}  // namespace

// The base is constructed before TouchIdCheckHandbrake is initialised, so only the field's address
// may be used here. The base constructor just stores it.
TruckScript::TruckScript()
    : TruckBase({.Id = 11, .TopSpeed = 6.0f, .Torque = 65.0f, .BrakeForce = 0.9f, .Tuning = kTuning, .Prompts = kPrompts},
                &TouchIdCheckHandbrake) {}

void TruckScript::Declare(engine::TypeBuilder<TruckScript>& t) {
    DeclareTruck(t);
    t.Field("TouchIdCheckHandbrake", &TruckScript::TouchIdCheckHandbrake);
}

}  // namespace game
