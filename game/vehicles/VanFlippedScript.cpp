/*
 * Supplies the left-facing van's numbers and prompts for three levels. With no tuning table, its
 * span stays empty and no row changes them.
 */
#include "game/vehicles/VanFlippedScript.h"

#include "game/vehicles/VehicleTexts.h"

namespace game {

namespace {

const TaskPrompt kPrompts[] = {
    {.World = 1, .Levels = {1}, .Text = VehicleTexts::kDriveVanToTarget},
    {.World = 2, .Levels = {4, 7}, .Text = VehicleTexts::kDriveVanToTarget},
};

}  // namespace

VanFlippedScript::VanFlippedScript()
    : VanBase({.Id = 25, .TopSpeed = 7.0f, .Torque = 65.0f, .BrakeForce = 0.85f, .Prompts = kPrompts}) {}

}  // namespace game
