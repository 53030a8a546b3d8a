#include "game/vehicles/CraneBase.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/DistanceJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/SliderJoint2D.h"
#include "game/level/ControlState.h"
#include "game/level/LapTimeManagerScript.h"
#include "game/vehicles/HookGrab.h"
#include "game/vehicles/SimpleWinch.h"
#include "game/vehicles/WirePicture.h"

#include <algorithm>
#include <cmath>

namespace game {

void CraneBase::Awake() {
    BaseCarScript::Awake();
    Id = id_;
    HorizontalSpeed = kHorizontalSpeed;
    HookMovementSpeed = kHookMovementSpeed;
    horizontalSpeedInc = kHorizontalSpeedInc;
    CameraTarget = Grab;
    sliderArm3 = Arm3 ? Arm3->GetComponent<engine::SliderJoint2D>() : nullptr;
    if (!sliderArm3) engine::Log::Write("Crane: " + gameObject().Path() + " has no Arm3 with a SliderJoint2D");
    trolleyBody_ = Arm3 ? Arm3->GetComponent<engine::Rigidbody2D>() : nullptr;
    hookBody_ = Grab ? Grab->GetComponent<engine::Rigidbody2D>() : nullptr;
    hook_ = Grab ? Grab->GetComponent<HookGrab>() : nullptr;
    if (hook_)
        hook_->ReportContactTo(&GrabIsCollidingPreventDistanceMovement);
    else
        engine::Log::Write("Crane: " + gameObject().Path() + " has no Grab with a hook component");
}

void CraneBase::Start() {
    WireDistance = kWireDistance;
    if (!LapTimeManager) return;
    for (const WireTuning& row : tuning_) {
        if (row.World != LapTimeManager->WorldNumber || row.Level != LapTimeManager->LevelNumber) continue;
        if (row.WireDistance) WireDistance = *row.WireDistance;
        if (row.HookMovementSpeed) HookMovementSpeed = *row.HookMovementSpeed;
    }
}

void CraneBase::FixedUpdate() {
    // Before the input test: an idle crane's load settles too, and a release followed at once by
    // a switch to another vehicle still takes the slack in.
    SettleSwing();
    TakeUpSlackOnRelease();
    const ControlState* controls = Controls();
    if (!InputEnabled || !controls) return DisableAllMovements();
    const bool wasUp = Up;
    Left = controls->BtnLeftTouched;
    Right = controls->BtnRightTouched;
    Up = controls->BtnRightPanelUpTouched;
    Down = controls->BtnRightPanelDownTouched;
    Drop = controls->BtnGrabItemTouched;
    MoveTrolley();
    SimpleWinch::Step(DJ2D, Up, Down, GrabIsCollidingPreventDistanceMovement, HookMovementSpeed,
                      static_cast<float>(WireDistance));
    LogHoist(wasUp);
}

void CraneBase::MoveTrolley() {
    if (!sliderArm3) return;
    if (Left && sliderArm3->motor().motorSpeed < HorizontalSpeed)
        sliderArm3->setMotorSpeed(sliderArm3->motor().motorSpeed + horizontalSpeedInc);
    if (Right && sliderArm3->motor().motorSpeed > -HorizontalSpeed)
        sliderArm3->setMotorSpeed(sliderArm3->motor().motorSpeed - horizontalSpeedInc);
    if (Left || Right) return;
    const float s = sliderArm3->motor().motorSpeed;
    sliderArm3->setMotorSpeed(std::abs(s) <= kCoastStopSpeed ? 0.0f : s * kCoastFactor);
}

void CraneBase::SettleSwing() {
    engine::Rigidbody2D* const hanging[] = {hookBody_, hook_ ? hook_->HeldLoad() : nullptr};
    SwingDamper::Step(trolleyBody_, hanging, kSwingDamping);
}

// The hook's collider is off for the pause after a release. On a slack wire the hook would fall
// into the load it has just set down (through a thin one) and lift it by its inside on the next
// hoist, so the winch takes the slack in before the hook can fall.
void CraneBase::TakeUpSlackOnRelease() {
    const bool holding = hook_ && hook_->HeldLoad();
    const bool released = heldLoadLastStep_ && !holding;
    heldLoadLastStep_ = holding;
    if (!released || !DJ2D || !Grab || !Arm3) return;
    const float length = engine::Vec2::Distance(Grab->transform.TransformPoint(DJ2D->anchor()),
                                                Arm3->transform.TransformPoint(DJ2D->connectedAnchor()));
    if (length < DJ2D->distance()) DJ2D->setDistance(std::max(length, SimpleWinch::kShortestWire));
}

// The hoist traces go to the log when the up button is pressed or let go (with the wire
// length then), not on every physics step, so a long hoist does not flood the log.
void CraneBase::LogHoist(bool wasUp) {
    if (Up == wasUp) return;
    std::string line = "Up" + traceTag_ + ": " + (Up ? "True" : "False");
    if (DJ2D) line += ", " + traceTag_ + "_DJ2D.distance: " + std::to_string(DJ2D->distance());
    engine::Log::Write(line);
}

void CraneBase::Update() { WirePicture::Draw(LRWire, WireStartPosition, WireEndPosition); }

void CraneBase::DisableAllMovements() {
    if (sliderArm3) sliderArm3->setMotorSpeed(0.0f);
}

}  // namespace game
