#include "game/vehicles/TruckFlippedScript.h"

#include "game/vehicles/VehicleTexts.h"

namespace game {

namespace {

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

void TruckFlippedScript::Declare(engine::TypeBuilder<TruckFlippedScript>& t) {
    t.Field("RimFrontWheel", &TruckFlippedScript::RimFrontWheel)
        .Field("RimRearWheel", &TruckFlippedScript::RimRearWheel)
        .Field("Left", &TruckFlippedScript::Left)
        .Field("Right", &TruckFlippedScript::Right)
        .Field("Handbrake", &TruckFlippedScript::Handbrake);
}

void TruckFlippedScript::Awake() {
    BaseCarScript::Awake();
    SetDriveNumbers(24, 6.0f, 70.0f, 0.9f);
}

void TruckFlippedScript::Start() {
    SetCenterOfMassFromMarker();
    ApplyLevelTuning(kTuning);
}

// Copies the handbrake flag but never toggles: this truck has no handbrake.
void TruckFlippedScript::FixedUpdate() { DriveStep({Left, Right, &Handbrake}); }

void TruckFlippedScript::Update() {
    MoveRimToWheel(RimFrontWheel, 0);
    MoveRimToWheel(RimRearWheel, 1);
    ShowTaskPrompts(kPrompts);
}

}  // namespace game
