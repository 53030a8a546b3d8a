#include "game/vehicles/LongTruckFlippedScript.h"

#include "game/vehicles/VehicleTexts.h"

namespace game {

namespace {

const LevelTuning kTuning[] = {
    {.World = 3, .Levels = {7}, .TopSpeed = 6, .Torque = 90},
    {.World = 5, .Levels = {5}, .Torque = 150},
    {.World = 7, .Levels = {4}, .TopSpeed = 6, .Torque = 90},
    {.World = 9, .Levels = {10}, .TopSpeed = 6, .Torque = 115},
};

const TaskPrompt kPrompts[] = {
    {.World = 1, .Levels = {4}, .Text = VehicleTexts::kDriveTruckToTarget},
    // Shares the level with the flipped big truck, whose prompt uses Phase1.
    {.World = 1, .Levels = {8}, .Text = VehicleTexts::kDriveTruckToTarget, .Phase = PromptPhase::Phase2},
    {.World = 2, .Levels = {5}, .Text = VehicleTexts::kDriveTruckToTarget},
    {.World = 3, .Levels = {7}, .Text = VehicleTexts::kDriveTruckToTarget},
    {.World = 5, .Levels = {5}, .Text = VehicleTexts::kDriveTruckToTarget},
    {.World = 7, .Levels = {4}, .Text = VehicleTexts::kDriveTruckToTarget},
};

}  // namespace

void LongTruckFlippedScript::Declare(engine::TypeBuilder<LongTruckFlippedScript>& t) {
    t.Field("RimFrontWheel", &LongTruckFlippedScript::RimFrontWheel)
        .Field("RimMiddleWheel", &LongTruckFlippedScript::RimMiddleWheel)
        .Field("RimRearWheel", &LongTruckFlippedScript::RimRearWheel)
        .Field("Left", &LongTruckFlippedScript::Left)
        .Field("Right", &LongTruckFlippedScript::Right)
        .Field("Handbrake", &LongTruckFlippedScript::Handbrake)
        .Field("TouchIdCheck", &LongTruckFlippedScript::TouchIdCheck);
}

void LongTruckFlippedScript::Awake() {
    BaseCarScript::Awake();
    SetDriveNumbers(22, 6.0f, 80.0f, 0.925f);
}

void LongTruckFlippedScript::Start() {
    SetCenterOfMassFromMarker();
    ApplyLevelTuning(kTuning);
}

void LongTruckFlippedScript::FixedUpdate() { DriveStep({Left, Right, &Handbrake, &TouchIdCheck}); }

void LongTruckFlippedScript::Update() {
    MoveRimToWheel(RimFrontWheel, 0);
    MoveRimToWheel(RimMiddleWheel, 1);
    MoveRimToWheel(RimRearWheel, 2);
    ShowTaskPrompts(kPrompts);
}

}  // namespace game
