/*
 * Holds the left-facing long truck's drive numbers, level rows and task prompts, and hands them to
 * LongTruckBase, which does the driving.
 */
#include "game/vehicles/LongTruckFlippedScript.h"

#include "game/vehicles/VehicleTexts.h"

namespace game {

namespace {

// A field left out keeps the creation value: in world 5 level 5 the torque goes from 80 to 150
// while the top speed stays 6.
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

// The base constructor runs before TouchIdCheck is initialised, so it may bind the reference but
// must not read through it.
LongTruckFlippedScript::LongTruckFlippedScript()
    : LongTruckBase({.Id = 22, .TopSpeed = 6.0f, .Torque = 80.0f, .BrakeForce = 0.925f, .Tuning = kTuning, .Prompts = kPrompts},
                    TouchIdCheck) {}

void LongTruckFlippedScript::Declare(engine::TypeBuilder<LongTruckFlippedScript>& t) {
    DeclareLongTruck(t);
    t.Field("TouchIdCheck", &LongTruckFlippedScript::TouchIdCheck);
}

}  // namespace game
