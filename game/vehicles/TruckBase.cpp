/*
 * Runs both truck facings on the shared car code. Awake sets the facing's drive numbers before
 * Start applies its level tuning, so tuned values can replace them.
 */
#include "game/vehicles/TruckBase.h"

namespace game {

void TruckBase::Awake() {
    BaseCarScript::Awake();
    SetDriveNumbers(facing_.Id, facing_.TopSpeed, facing_.Torque, facing_.BrakeForce);
}

void TruckBase::Start() {
    SetCenterOfMassFromMarker();
    ApplyLevelTuning(facing_.Tuning);
}

void TruckBase::FixedUpdate() { DriveStep({Left, Right, HandbrakeFields{Handbrake, touchIdCheckHandbrake_}}); }

void TruckBase::Update() {
    MoveRimToWheel(RimFrontWheel, 0);
    MoveRimToWheel(RimRearWheel, 1);
    ShowTaskPrompts(facing_.Prompts);
}

}  // namespace game
