#include "game/vehicles/VanFlippedScript.h"

#include "game/vehicles/VehicleTexts.h"

namespace game {

namespace {

const TaskPrompt kPrompts[] = {
    {.World = 1, .Levels = {1}, .Text = VehicleTexts::kDriveVanToTarget},
    {.World = 2, .Levels = {4, 7}, .Text = VehicleTexts::kDriveVanToTarget},
};

}  // namespace

void VanFlippedScript::Declare(engine::TypeBuilder<VanFlippedScript>& t) {
    t.Field("RimFrontWheel", &VanFlippedScript::RimFrontWheel)
        .Field("RimRearWheel", &VanFlippedScript::RimRearWheel)
        .Field("Left", &VanFlippedScript::Left)
        .Field("Right", &VanFlippedScript::Right);
}

void VanFlippedScript::Awake() {
    BaseCarScript::Awake();
    SetDriveNumbers(25, 7.0f, 65.0f, 0.85f);
}

void VanFlippedScript::Start() { SetCenterOfMassFromMarker(); }

void VanFlippedScript::FixedUpdate() { DriveStep({Left, Right}); }

void VanFlippedScript::Update() {
    MoveRimToWheel(RimFrontWheel, 0);
    MoveRimToWheel(RimRearWheel, 1);
    ShowTaskPrompts(kPrompts);
}

}  // namespace game
