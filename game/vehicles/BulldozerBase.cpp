/*
 * Moves the bulldozer's blade from the two button panels while `DriveStep` allows it. `Hook` is
 * simply motor-driven, whereas `Grab` switches between a free state with open limits and a held
 * state with closed ones. `ComeHereOnlyOnce` records which state applies and is shared by
 * `DriveGrab` and `HoldGrab`.
 */
#include "game/vehicles/BulldozerBase.h"

#include "engine/physics/HingeJoint2D.h"
#include "game/level/ControlState.h"
#include "game/vehicles/JointMotorButtons.h"

namespace game {

void BulldozerBase::Awake() {
    BaseCarScript::Awake();
    SetUpTracked();
    HookRotDir = GrabRotDir = GearRotDir = 1.0f;
    hingeHook = HingeOf(Hook, "Hook");
}

void BulldozerBase::FixedUpdate() {
    if (DriveStep({Left, Right})) {
        CopyBladeFlags();
        JointMotorButtons::Drive(hingeHook, HookUp, HookDown, blade_.hookUpSpeed * HookRotDir);
        DriveGrab();
    }
    // Outside the test, so the gears are updated even in steps where `DriveStep` returns false.
    TurnGears(GearRotDir);
}

void BulldozerBase::CopyBladeFlags() {
    // Dereferenced without a check, so call this only after `DriveStep` has returned true.
    const ControlState& c = *Controls();
    const bool leftUp = c.BtnLeftPanelUpTouched, leftDown = c.BtnLeftPanelDownTouched;
    const bool rightUp = c.BtnRightPanelUpTouched, rightDown = c.BtnRightPanelDownTouched;
    HookUp = blade_.hookOnRightPanel ? rightUp : leftUp;
    HookDown = blade_.hookOnRightPanel ? rightDown : leftDown;
    GrabUp = blade_.hookOnRightPanel ? leftUp : rightUp;
    GrabDown = blade_.hookOnRightPanel ? leftDown : rightDown;
}

void BulldozerBase::DriveGrab() {
    if (!GrabUp && !GrabDown) return HoldGrab();
    // Rearms the hold, so the next step without a button captures a new angle.
    ComeHereOnlyOnce = false;
    if (!hingeGrab) return;
    hingeGrab->setLimits({-kGrabFreeAngle, kGrabFreeAngle});
    hingeGrab->setMotorSpeed(JointMotorButtons::Speed(GrabUp, GrabDown, blade_.grabUpSpeed * GrabRotDir));
}

void BulldozerBase::HoldGrab() {
    // The angle is read once per release; reading it every step would let the held position follow
    // any drift. Released at 12 degrees, both limits become 12 and stay there.
    if (ComeHereOnlyOnce) return;
    ComeHereOnlyOnce = true;
    if (!hingeGrab) return;
    CurrentGrabAngle = hingeGrab->jointAngle();
    hingeGrab->setLimits({CurrentGrabAngle, CurrentGrabAngle});
    hingeGrab->setMotorSpeed(0.0f);
}

void BulldozerBase::DisableAllMovements() {
    BaseCarScript::DisableAllMovements();
    if (hingeHook) hingeHook->setMotorSpeed(0.0f);
    HoldGrab();
}

}  // namespace game
