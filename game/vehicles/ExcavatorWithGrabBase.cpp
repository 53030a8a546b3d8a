/*
 * Runs the drive and the three arm hinges of both facings. Awake loads the facing's numbers, the
 * creation speeds and the hinges; Start then lays a matching level row over them, so it has to run
 * second. Each FixedUpdate drives first and moves the arm only if DriveStep allows it.
 */
#include "game/vehicles/ExcavatorWithGrabBase.h"

#include "game/level/ControlState.h"
#include "game/vehicles/ExcavatorJoints.h"
#include "game/vehicles/JointMotorButtons.h"

namespace game {

namespace {

// Creation values, the same on both facings.
constexpr float kSpeedArm1 = 12.0f;
constexpr float kSpeedArm2 = 20.0f;
constexpr float kSpeedGrab = 30.0f;

}  // namespace

void ExcavatorWithGrabBase::Awake() {
    BaseCarScript::Awake();
    SetDriveNumbers(facing_.Id, facing_.TopSpeed, facing_.Torque, facing_.BrakeForce);
    torqueMult = 1.0f;
    SpeedArm1 = kSpeedArm1;
    SpeedArm2 = kSpeedArm2;
    SpeedGrab = kSpeedGrab;
    hingeArm1 = ExcavatorJoints::Hinge(*this, Arm1, "Arm1");
    hingeArm2 = ExcavatorJoints::Hinge(*this, Arm2, "Arm2");
    hingeGrab = ExcavatorJoints::Hinge(*this, Grab, "Grab");
}

void ExcavatorWithGrabBase::Start() {
    SetCenterOfMassFromMarker();
    if (const LevelTuning* row = ApplyLevelTuning(facing_.Tuning, torqueMult))
        ExcavatorJoints::ApplyArmSpeeds(*row, SpeedArm1, SpeedArm2, SpeedGrab);
}

void ExcavatorWithGrabBase::FixedUpdate() {
    // The dereference of Controls() below has no null check of its own; it relies on DriveStep
    // returning true only when controls exist.
    if (!DriveStep({Left, Right, HandbrakeFields{Handbrake, touchIdCheckHandbrake_}})) return;
    const ControlState& controls = *Controls();
    Arm1Up = controls.BtnLeftPanelUpTouched;
    Arm1Down = controls.BtnLeftPanelDownTouched;
    Arm2Up = controls.BtnCircleUpTouched;
    Arm2Down = controls.BtnCircleDownTouched;
    GrabUp = controls.BtnCircleRightTouched;
    GrabDown = controls.BtnCircleLeftTouched;
    // The sign mirrors the motion while the stored speed stays positive: a SpeedArm1 of 9 is
    // passed as 9 facing right and as -9 facing left. The jaw below gets no sign.
    JointMotorButtons::Drive(hingeArm1, Arm1Up, Arm1Down, raiseSign_ * SpeedArm1);
    JointMotorButtons::Drive(hingeArm2, Arm2Up, Arm2Down, raiseSign_ * SpeedArm2);
    JointMotorButtons::Drive(hingeGrab, GrabUp, GrabDown, SpeedGrab);
}

void ExcavatorWithGrabBase::DisableAllMovements() {
    BaseCarScript::DisableAllMovements();
    ExcavatorJoints::Stop({hingeArm1, hingeArm2, hingeGrab});
}

}  // namespace game
