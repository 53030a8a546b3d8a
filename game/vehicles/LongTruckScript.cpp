/*
 * Holds the right-facing long truck's drive numbers, level row and task prompts; the behaviour
 * itself is in LongTruckBase.
 */
#include "game/vehicles/LongTruckScript.h"

#include "game/vehicles/VehicleTexts.h"

namespace game {

namespace {

// One row serves both levels: top speed goes from 6 to 8 and torque from 80 to 85, while
// BrakeForce stays 0.925.
const LevelTuning kTuning[] = {
    {.World = 1, .Levels = {4, 8}, .TopSpeed = 8, .Torque = 85},
};

// World 2 level 8 is the one row with a different text, asking for the crane instead of the
// target.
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

// Only a reference to TouchIdCheckHandbrake is passed; the field gets its 0 after the base
// constructor has finished.
LongTruckScript::LongTruckScript()
    : LongTruckBase({.Id = 9, .TopSpeed = 6.0f, .Torque = 80.0f, .BrakeForce = 0.925f, .Tuning = kTuning, .Prompts = kPrompts},
                    TouchIdCheckHandbrake) {}

void LongTruckScript::Declare(engine::TypeBuilder<LongTruckScript>& t) {
    DeclareLongTruck(t);
    t.Field("TouchIdCheckHandbrake", &LongTruckScript::TouchIdCheckHandbrake);
}

}  // namespace game
