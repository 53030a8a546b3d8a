/*
 * Drives the tractor and its two loader hinges from the control buttons. Awake sets default speeds
 * and finds the hinges, Start may replace the speeds for the level, and each physics step maps
 * buttons to motor speeds through Speeds.
 */
#include "game/vehicles/TractorBase.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/HingeJoint2D.h"
#include "game/level/ControlState.h"
#include "game/vehicles/JointMotorButtons.h"

namespace game {

namespace {

engine::HingeJoint2D* HingeOf(engine::GameObject* part, const std::string& owner, const char* what) {
    engine::HingeJoint2D* hinge = part ? part->GetComponent<engine::HingeJoint2D>() : nullptr;
    // Absence is only logged; the null result makes later steps skip that hinge.
    if (!hinge) engine::Log::Write("Tractor: " + owner + " has no " + what + " with a HingeJoint2D");
    return hinge;
}

}  // namespace

void TractorBase::Awake() {
    BaseCarScript::Awake();
    SetDriveNumbers(facing_.Id, facing_.TopSpeed, facing_.Torque, facing_.BrakeForce);
    ArmSpeed = kArmSpeed;
    GrabSpeed = kGrabSpeed;
    hingeArm = HingeOf(Arm, gameObject().Path(), "Arm");
    hingeGrab = HingeOf(Grab, gameObject().Path(), "Grab");
}

void TractorBase::Start() {
    SetCenterOfMassFromMarker();
    const LevelTuning* row = ApplyLevelTuning(facing_.Tuning);
    if (!row) return;
    // A speed missing from the row keeps its creation value.
    if (row->ArmSpeed) ArmSpeed = *row->ArmSpeed;
    if (row->GrabSpeed) GrabSpeed = *row->GrabSpeed;
}

TractorBase::LoaderSpeeds TractorBase::Speeds() const {
    // Fixed speeds win outright, so level tuning of ArmSpeed and GrabSpeed then has no effect.
    if (loader_.fixedSpeeds) return *loader_.fixedSpeeds;
    // With the creation values this gives -20 and 20 for the arm, -30 and 30 for the bucket.
    return {-ArmSpeed, ArmSpeed, -GrabSpeed, GrabSpeed};
}

void TractorBase::FixedUpdate() {
    // A false result skips the loader, so its flags and motor speeds are not updated here.
    if (!DriveStep({Left, Right})) return;
    const ControlState& c = *Controls();
    const bool second = loader_.armOnSecondPanel;
    // Arm and bucket always take opposite panels, so one button never moves both.
    ArmUp = second ? c.BtnRightPanelUp2Touched : c.BtnRightPanelUpTouched;
    ArmDown = second ? c.BtnRightPanelDown2Touched : c.BtnRightPanelDownTouched;
    GrabUp = second ? c.BtnRightPanelUpTouched : c.BtnRightPanelUp2Touched;
    GrabDown = second ? c.BtnRightPanelDownTouched : c.BtnRightPanelDown2Touched;
    const LoaderSpeeds s = Speeds();
    if (hingeArm) hingeArm->setMotorSpeed(JointMotorButtons::Speed(ArmUp, ArmDown, s.armUp, s.armDown));
    if (hingeGrab) hingeGrab->setMotorSpeed(JointMotorButtons::Speed(GrabUp, GrabDown, s.bucketUp, s.bucketDown));
}

void TractorBase::Update() {
    MoveRimToWheel(RimFrontWheel, 0);
    MoveRimToWheel(RimRearWheel, 1);
}

void TractorBase::DisableAllMovements() {
    BaseCarScript::DisableAllMovements();
    if (hingeArm) hingeArm->setMotorSpeed(0.0f);
    if (hingeGrab) hingeGrab->setMotorSpeed(0.0f);
}

}  // namespace game
