/*
 * Turns the pressed controls into boom, jib and winch motion once per physics step. Awake loads
 * the class's numbers and finds the joints, then Start may replace speeds for the level.
 * FixedUpdate damps the hook first and, when DriveStep returns true, copies the buttons into flags
 * that the drive methods read. The winch also changes the slider limits, so DriveJib's motors work
 * within whatever range DriveWinch last left.
 */
#include "game/vehicles/TelescopeArmBase.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/DistanceJoint2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/SliderJoint2D.h"
#include "game/level/ControlState.h"
#include "game/vehicles/ExcavatorJoints.h"
#include "game/vehicles/HookGrab.h"
#include "game/vehicles/JointMotorButtons.h"
#include "game/vehicles/StallWinch.h"
#include "game/vehicles/WirePicture.h"

#include <algorithm>

namespace game {

void TelescopeArmBase::Awake() {
    BaseCarScript::Awake();
    SetDriveNumbers(facing_.Id, facing_.TopSpeed, facing_.Torque, facing_.BrakeForce);
    torqueMult = arm_.TorqueMult;
    Arm1Speed = arm_.BoomSpeed;
    Arm1LowerAngle = arm_.LowerAngle;
    Arm1UpperAngle = arm_.UpperAngle;
    Arm2UpperTranslationMax = kArm2UpperTranslationMax;
    Arm3UpperTranslationMax = kArm3UpperTranslationMax;
    HookMovementSpeed = arm_.HookMovementSpeed;
    hingeArm1 = ExcavatorJoints::Hinge(*this, Arm1, "Arm1");
    sliderArm2 = ExcavatorJoints::Slider(*this, Arm2, "Arm2");
    sliderArm3 = ExcavatorJoints::Slider(*this, Arm3, "Arm3");
    // Without a Grab, the hinge, body and hook component all stay null, and their users check for
    // that.
    hingeGrab = Grab ? Grab->GetComponent<engine::HingeJoint2D>() : nullptr;
    jibTipBody_ = Arm3 ? Arm3->GetComponent<engine::Rigidbody2D>() : nullptr;
    hookBody_ = Grab ? Grab->GetComponent<engine::Rigidbody2D>() : nullptr;
    hook_ = Grab ? Grab->GetComponent<HookGrab>() : nullptr;
}

void TelescopeArmBase::Start() {
    SetCenterOfMassFromMarker();
    const LevelTuning* row = ApplyLevelTuning(facing_.Tuning, torqueMult);
    if (!row) return;
    // A value absent from the row keeps the speed that Awake set.
    if (row->SpeedArm1) Arm1Speed = *row->SpeedArm1;
    if (row->HookMovementSpeed) HookMovementSpeed = *row->HookMovementSpeed;
}

void TelescopeArmBase::FixedUpdate() {
    // A parked excavator's hook settles too.
    SettleSwing();
    const bool driven = arm_.TouchIdCheckHandbrake ? DriveStep({Left, Right, HandbrakeFields{Handbrake, arm_.TouchIdCheckHandbrake}})
                                                   : DriveStep({Left, Right});
    if (!driven) return;
    // Must run before the three drive methods, which read these flags rather than the controls.
    CopyFlags();
    DriveBoom();
    DriveJib();
    DriveWinch();
}

void TelescopeArmBase::SettleSwing() {
    if (!arm_.HookDamping) return;
    // Either entry may be null, for instance with no load held; the damper skips it.
    engine::Rigidbody2D* const hanging[] = {hookBody_, hook_ ? hook_->HeldLoad() : nullptr};
    SwingDamper::Step(jibTipBody_, hanging, *arm_.HookDamping);
}

void TelescopeArmBase::CopyFlags() {
    const ControlState& controls = *Controls();
    // The circle button pointing along the jib extends it: right when RaiseSign is 1, left when it
    // is -1.
    const bool facingRight = arm_.RaiseSign > 0.0f;
    const bool out = facingRight ? controls.BtnCircleRightTouched : controls.BtnCircleLeftTouched;
    const bool in = facingRight ? controls.BtnCircleLeftTouched : controls.BtnCircleRightTouched;
    Arm1Up = controls.BtnLeftPanelUpTouched;
    Arm1Down = controls.BtnLeftPanelDownTouched;
    Arm2Up = Arm3Up = out;
    Arm2Down = Arm3Down = in;
    GrabUp = controls.BtnCircleUpTouched;
    GrabDown = controls.BtnCircleDownTouched;
    if (arm_.CopiesDrop) Drop = controls.BtnGrabItemTouched;
}

void TelescopeArmBase::DriveBoom() {
    if (!hingeArm1) return;
    if (Arm1Up || Arm1Down) {
        ExecuteThisOnlyOnce1 = false;
        // Restores the working range, because the zero-width range set on release would block the
        // motor.
        hingeArm1->setLimits({Arm1LowerAngle, Arm1UpperAngle});
        hingeArm1->setMotorSpeed(JointMotorButtons::Speed(Arm1Up, Arm1Down, arm_.RaiseSign * Arm1Speed));
    } else if (!ExecuteThisOnlyOnce1) {
        // Held rigidly where it was let go, not by the motor alone: a load cannot pull it down.
        ExecuteThisOnlyOnce1 = true;
        // The angle is sampled once per release. Sampling it every step would let the boom creep
        // under a load, since each small slip would become the new limit.
        const float angle = hingeArm1->jointAngle();
        hingeArm1->setLimits({angle, angle});
        hingeArm1->setMotorSpeed(0.0f);
    }
}

void TelescopeArmBase::DriveJib() {
    if (sliderArm2) sliderArm2->setMotorSpeed(JointMotorButtons::Speed(Arm2Up, Arm2Down, kJibSpeed));
    if (!sliderArm3) return;
    if (Arm3Up || Arm3Down) {
        ExecuteThisOnlyOnce2 = false;
        sliderArm3->setMotorSpeed(JointMotorButtons::Speed(Arm3Up, Arm3Down, kOuterJibSpeed));
    } else if (!ExecuteThisOnlyOnce2) {
        // The latch stops the outer motor once per release; pressing a jib button clears it.
        ExecuteThisOnlyOnce2 = true;
        sliderArm3->setMotorSpeed(0.0f);
    }
}

void TelescopeArmBase::DriveWinch() {
    const StallWinch::Rig rig{DJ2D, HookTip, Grab ? Grab->GetComponent<engine::Rigidbody2D>() : nullptr,
                              HookMovementSpeed, arm_.DescentThreshold};
    const bool shortened = StallWinch::Step(rig, {HookTimerStarted, HookTimerStartTime, HookYStartValue}, GrabUp,
                                            GrabDown, static_cast<float>(engine::Time::time()));
    // Locks once per hoist. Repeating it each step would measure the give from the new length
    // every time and let the jib slide in step by step.
    if (shortened && !LiftingStarted) {
        LiftingStarted = true;
        LockJibNearItsLength();
    }
    // Holding up against the fully shortened wire keeps the lock, although Step then returns
    // false. With both buttons held, a lock taken above is undone in the same step.
    if (GrabDown || !GrabUp) {
        LiftingStarted = false;
        FreeJib();
    }
}

void TelescopeArmBase::LockJibNearItsLength() {
    const auto lock = [](engine::SliderJoint2D* slider, float max) {
        if (!slider) return;
        const float t = slider->jointTranslation();
        // The give is inward only. At a translation of 2.0 the limits become 1.75 to 2.0; at 0.1
        // the lower one is clamped to 0, giving 0 to 0.1. Clamping also keeps a joint that has
        // slightly overshot its range within 0 to max.
        slider->setLimits({std::clamp(t - kHoistGive, 0.0f, max), std::clamp(t, 0.0f, max)});
    };
    lock(sliderArm2, Arm2UpperTranslationMax);
    lock(sliderArm3, Arm3UpperTranslationMax);
}

void TelescopeArmBase::FreeJib() {
    if (sliderArm2) sliderArm2->setLimits({0.0f, Arm2UpperTranslationMax});
    if (sliderArm3) sliderArm3->setLimits({0.0f, Arm3UpperTranslationMax});
}

void TelescopeArmBase::Update() { WirePicture::Draw(LRWire, WireStartPosition, WireEndPosition); }

void TelescopeArmBase::DisableAllMovements() {
    BaseCarScript::DisableAllMovements();
    ExcavatorJoints::Stop({hingeArm1});
    ExcavatorJoints::Stop({sliderArm2, sliderArm3});
}

}  // namespace game
