/*
 * Runs both van facings on the shared car code: Awake sets the drive numbers, then Start applies
 * level tuning, which may replace them.
 */
#include "game/vehicles/VanBase.h"

namespace game {

void VanBase::Awake() {
    BaseCarScript::Awake();
    SetDriveNumbers(facing_.Id, facing_.TopSpeed, facing_.Torque, facing_.BrakeForce);
}

void VanBase::Start() {
    SetCenterOfMassFromMarker();
    ApplyLevelTuning(facing_.Tuning);
}

void VanBase::FixedUpdate() { DriveStep({Left, Right}); }

void VanBase::Update() {
    MoveRimToWheel(RimFrontWheel, 0);
    MoveRimToWheel(RimRearWheel, 1);
    ShowTaskPrompts(facing_.Prompts);
}

}  // namespace game
