#include "game/vehicles/LongTruckScript.h"

#include "game/vehicles/VehicleTexts.h"

namespace game {

namespace {

const LevelTuning kTuning[] = {
    {.World = 1, .Levels = {4, 8}, .TopSpeed = 8, .Torque = 85},
};

const TaskPrompt kPrompts[] = {
    {.World = 1, .Levels = {4, 10}, .Text = VehicleTexts::kDriveTruckToTarget},
    // Shares the level with the flipped big truck, whose prompt uses Phase1.
    {.World = 1, .Levels = {8}, .Text = VehicleTexts::kDriveTruckToTarget, .Phase = PromptPhase::Phase2},
    {.World = 2, .Levels = {2}, .Text = VehicleTexts::kDriveTruckToTarget},
    {.World = 2, .Levels = {8}, .Text = VehicleTexts::kDriveTruckUnderCrane},
    {.World = 4, .Levels = {4}, .Text = VehicleTexts::kDriveTruckToTarget},
    {.World = 5, .Levels = {7}, .Text = VehicleTexts::kDriveTruckToTarget},
    {.World = 7, .Levels = {9}, .Text = VehicleTexts::kDriveTruckToTarget},
};

}  // namespace

void LongTruckScript::Declare(engine::TypeBuilder<LongTruckScript>& t) {
    t.Field("RimFrontWheel", &LongTruckScript::RimFrontWheel)
        .Field("RimMiddleWheel", &LongTruckScript::RimMiddleWheel)
        .Field("RimRearWheel", &LongTruckScript::RimRearWheel)
        .Field("Left", &LongTruckScript::Left)
        .Field("Right", &LongTruckScript::Right)
        .Field("Handbrake", &LongTruckScript::Handbrake)
        .Field("TouchIdCheckHandbrake", &LongTruckScript::TouchIdCheckHandbrake);
}

void LongTruckScript::Awake() {
    BaseCarScript::Awake();
    SetDriveNumbers(9, 6.0f, 80.0f, 0.925f);
}

void LongTruckScript::Start() {
    SetCenterOfMassFromMarker();
    ApplyLevelTuning(kTuning);
}

void LongTruckScript::FixedUpdate() { DriveStep({Left, Right, &Handbrake, &TouchIdCheckHandbrake}); }

void LongTruckScript::Update() {
    MoveRimToWheel(RimFrontWheel, 0);
    MoveRimToWheel(RimMiddleWheel, 1);
    MoveRimToWheel(RimRearWheel, 2);
    ShowTaskPrompts(kPrompts);
}

}  // namespace game
