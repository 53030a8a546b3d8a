/*
 * Drives the big truck and tips its bed. `Awake` puts the drive numbers and bed speed at their
 * creation values, and `Start` then lays the level's tuning row over them, so the two must run in
 * that order. In each physics step `DriveStep` comes first; the buttons are read and the bed motor
 * set only if it returns true.
 */
#include "game/vehicles/BigTruckBase.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/HingeJoint2D.h"
#include "game/level/ControlState.h"
#include "game/vehicles/JointMotorButtons.h"

namespace game {

void BigTruckBase::Awake() {
    BaseCarScript::Awake();
    SetDriveNumbers(facing_.Id, facing_.TopSpeed, facing_.Torque, facing_.BrakeForce);
    LoaderSpeed = kLoaderSpeed;
    hingeLoader = Loader ? Loader->GetComponent<engine::HingeJoint2D>() : nullptr;
    if (!hingeLoader) engine::Log::Write("BigTruck: " + gameObject().Path() + " has no Loader with a HingeJoint2D");
}

void BigTruckBase::Start() {
    SetCenterOfMassFromMarker();
    // A missing row, or one without a `LoaderSpeed`, leaves the 25 set in `Awake`.
    if (const LevelTuning* row = ApplyLevelTuning(facing_.Tuning); row && row->LoaderSpeed) LoaderSpeed = *row->LoaderSpeed;
}

void BigTruckBase::FixedUpdate() {
    if (!DriveStep({Left, Right, HandbrakeFields{Handbrake, &TouchIdCheckHandbrake}})) return;
    LoaderUp = Controls()->BtnRightPanelUpTouched;
    LoaderDown = Controls()->BtnRightPanelDownTouched;
    // The sign is applied here, so `LoaderSpeed` itself stays positive in both facings.
    JointMotorButtons::Drive(hingeLoader, LoaderUp, LoaderDown, bedLiftSign_ * LoaderSpeed);
}

void BigTruckBase::Update() {
    MoveRimToWheel(RimFrontWheel, 0);
    MoveRimToWheel(RimRearWheel, 1);
    ShowTaskPrompts(facing_.Prompts);
}

void BigTruckBase::DisableAllMovements() {
    BaseCarScript::DisableAllMovements();
    if (hingeLoader) hingeLoader->setMotorSpeed(0.0f);
}

}  // namespace game
