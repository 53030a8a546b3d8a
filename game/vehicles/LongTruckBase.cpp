/*
 * Drives the long truck from its facing's numbers, with the level row applied at Start, after
 * Awake has set the creation values.
 */
#include "game/vehicles/LongTruckBase.h"

namespace game {

void LongTruckBase::Awake() {
    BaseCarScript::Awake();
    SetDriveNumbers(facing_.Id, facing_.TopSpeed, facing_.Torque, facing_.BrakeForce);
}

void LongTruckBase::Start() {
    SetCenterOfMassFromMarker();
    ApplyLevelTuning(facing_.Tuning);
}

void LongTruckBase::FixedUpdate() { DriveStep({Left, Right, HandbrakeFields{Handbrake, &touchIdCheckHandbrake_}}); }

void LongTruckBase::Update() {
    // The wheel index must match the rim: 0 front, 1 middle, 2 rear.
    MoveRimToWheel(RimFrontWheel, 0);
    MoveRimToWheel(RimMiddleWheel, 1);
    MoveRimToWheel(RimRearWheel, 2);
    ShowTaskPrompts(facing_.Prompts);
}

}  // namespace game
