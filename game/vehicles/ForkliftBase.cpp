/*
 * Adds the fork carriage to the common driving code. Awake copies the facing's drive numbers and
 * looks up the slider, then Start may replace some of them from a level row. After that each
 * physics step drives first and then turns the two panel buttons into a slider motor speed, while
 * Update only places the wheel rims.
 */
#include "game/vehicles/ForkliftBase.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/SliderJoint2D.h"
#include "game/level/ControlState.h"
#include "game/vehicles/JointMotorButtons.h"

namespace game {

void ForkliftBase::Awake() {
    BaseCarScript::Awake();
    SetDriveNumbers(facing_.Id, facing_.TopSpeed, facing_.Torque, facing_.BrakeForce);
    LiftSpeed = kLiftSpeed;
    sliderLift = Lift ? Lift->GetComponent<engine::SliderJoint2D>() : nullptr;
    if (!sliderLift) engine::Log::Write("Forklift: " + gameObject().Path() + " has no Lift with a SliderJoint2D");
}

void ForkliftBase::Start() {
    SetCenterOfMassFromMarker();
    if (const LevelTuning* row = ApplyLevelTuning(facing_.Tuning); row && row->LoaderSpeed) LiftSpeed = *row->LoaderSpeed;
}

void ForkliftBase::FixedUpdate() {
    // A false result skips the lift code too, so the slider keeps the motor speed it was last
    // given; DisableAllMovements is what sets it to zero.
    if (!DriveStep({Left, Right, HandbrakeFields{Handbrake, &TouchIdCheckHandbrake}})) return;
    LiftUp = Controls()->BtnRightPanelUpTouched;
    LiftDown = Controls()->BtnRightPanelDownTouched;
    // With LiftSpeed 1, up gives -1 and down gives 1; with both held down wins, and with neither
    // the speed is 0.
    if (sliderLift) sliderLift->setMotorSpeed(JointMotorButtons::Speed(LiftUp, LiftDown, -LiftSpeed));
}

void ForkliftBase::Update() {
    MoveRimToWheel(RimFrontWheel, 0);
    MoveRimToWheel(RimRearWheel, 1);
}

void ForkliftBase::DisableAllMovements() {
    BaseCarScript::DisableAllMovements();
    if (sliderLift) sliderLift->setMotorSpeed(0.0f);
}

}  // namespace game
