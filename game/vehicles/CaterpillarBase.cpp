/*
 * Runs the caterpillar's arm and grab from the two panels while `DriveStep` allows it. `Awake`
 * sets the creation speeds, which `ApplyStartTuning` may then replace, so tuning has to come after
 * it.
 */
#include "game/vehicles/CaterpillarBase.h"

#include "engine/physics/HingeJoint2D.h"
#include "game/level/ControlState.h"
#include "game/vehicles/JointMotorButtons.h"

namespace game {

void CaterpillarBase::Awake() {
    BaseCarScript::Awake();
    SetUpTracked();
    ArmSpeed = kArmSpeed;
    GrabSpeed = kGrabSpeed;
    hingeArm = HingeOf(Arm, "Arm");
}

void CaterpillarBase::ApplyStartTuning() {
    const LevelTuning* row = ApplyLevelTuning(Facing().Tuning);
    if (!row) return;
    // Each speed is replaced on its own; one the row leaves empty keeps its value.
    if (row->ArmSpeed) ArmSpeed = *row->ArmSpeed;
    if (row->GrabSpeed) GrabSpeed = *row->GrabSpeed;
}

void CaterpillarBase::FixedUpdate() {
    if (DriveStep({Left, Right})) {
        const ControlState& c = *Controls();
        ArmUp = c.BtnLeftPanelUpTouched;
        ArmDown = c.BtnLeftPanelDownTouched;
        GrabUp = c.BtnRightPanelUpTouched;
        GrabDown = c.BtnRightPanelDownTouched;
        // One sign serves both joints: at -1 and the creation speeds, up asks for -14 here and -25
        // for the grab.
        JointMotorButtons::Drive(hingeArm, ArmUp, ArmDown, upSign_ * ArmSpeed);
        JointMotorButtons::Drive(hingeGrab, GrabUp, GrabDown, upSign_ * GrabSpeed);
    }
    // Runs even when `DriveStep` returns false.
    TurnGears(1.0f);
}

void CaterpillarBase::DisableAllMovements() {
    BaseCarScript::DisableAllMovements();
    if (hingeArm) hingeArm->setMotorSpeed(0.0f);
    if (hingeGrab) hingeGrab->setMotorSpeed(0.0f);
}

}  // namespace game
