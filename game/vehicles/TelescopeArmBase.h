#pragma once

#include "engine/physics/DistanceJoint2D.h"
#include "engine/render/LineRenderer.h"
#include "game/vehicles/BaseCarScript.h"
#include "game/vehicles/SwingDamper.h"
#include "game/vehicles/VehicleFacing.h"

#include <optional>

namespace engine {
class HingeJoint2D;
class Rigidbody2D;
class SliderJoint2D;
}  // namespace engine

namespace game {

class HookGrab;

/// The telescopic arm of the telescope and wrecking-ball excavators, in both facings: a boom
/// on a hinge (`Arm1`, left-panel arrows) that is held rigidly where its buttons are let go, a
/// two-section jib on sliders (`Arm2`, `Arm3`, circle right and left; the outer section at half
/// speed) and a stall-detecting winch (circle up and down) whose hoisting locks the jib near
/// its length, so a load cannot drag it out. A hook (not a wrecking ball, which is meant to
/// swing) and its load settle under the jib tip once the jib stops (SwingDamper).
///
/// Our hinges turn counter-clockwise for a positive motor speed, so facing right the boom
/// rises with a positive speed and its working limits are the mirror of the flipped ones. Jib
/// translations run from 0 (retracted) to the section's maximum; the arrow that points along
/// the jib extends it on either facing.
class TelescopeArmBase : public BaseCarScript {
public:
    /// What tells the four classes apart, beside their drive numbers and tables.
    struct ArmFacing {
        /// +1 where the boom rises counter-clockwise (facing right), -1 mirrored.
        float RaiseSign = 1.0f;
        /// The boom's working limits, degrees.
        float LowerAngle = 0.0f;
        float UpperAngle = 0.0f;
        /// Boom motor speed at creation, degrees per second.
        float BoomSpeed = 10.0f;
        /// Wire change per physics step at creation.
        float HookMovementSpeed = 0.0f;
        /// Least sinking (world units per 0.05 s) that keeps the winch paying out.
        float DescentThreshold = 0.0f;
        float TorqueMult = 1.0f;
        /// The class's handbrake press-counter field; null for a class without a handbrake.
        int* TouchIdCheckHandbrake = nullptr;
        /// The class copies the grab button into `Drop` (its hook reads the button itself).
        bool CopiesDrop = false;
        /// How fast what hangs on the wire settles; none for a ball that must keep its swing.
        std::optional<SwingDamper::Rates> HookDamping{};
    };

    /// How far the jib may give while a load is hoisted (world units).
    static constexpr float kHoistGive = 0.25f;
    static constexpr float kJibSpeed = 1.0f;       // inner section, world units per second
    static constexpr float kOuterJibSpeed = 0.5f;  // outer section
    static constexpr float kArm2UpperTranslationMax = 5.3f;
    static constexpr float kArm3UpperTranslationMax = 2.4f;

    engine::GameObject* Arm1 = nullptr;
    engine::GameObject* Arm2 = nullptr;
    engine::GameObject* Arm3 = nullptr;
    /// The hook or ball body, hanging on `DJ2D`.
    engine::GameObject* Grab = nullptr;
    /// Declared for scene files; the excavators never move them.
    engine::GameObject* RimFrontWheel = nullptr;
    engine::GameObject* RimRearWheel = nullptr;
    /// The lowest point of the hook or ball.
    engine::GameObject* HookTip = nullptr;
    /// Copies of the pressed flags, taken at the start of each physics step.
    bool Left = false;
    bool Right = false;
    bool Arm1Up = false;
    bool Arm1Down = false;
    bool Arm2Up = false;
    bool Arm2Down = false;
    bool Arm3Up = false;
    bool Arm3Down = false;
    bool GrabUp = false;
    bool GrabDown = false;
    bool Drop = false;
    /// Declared for scene files of the telescope; its hook component keeps its own.
    engine::GameObject* Item = nullptr;
    bool DropIsGoingOnForAMoment = false;
    /// The wire: its picture, its two marker ends and the joint that holds the hook.
    engine::LineRenderer* LRWire = nullptr;
    engine::GameObject* WireStartPosition = nullptr;
    engine::GameObject* WireEndPosition = nullptr;
    engine::DistanceJoint2D* DJ2D = nullptr;
    /// The boom has been locked since its buttons were let go.
    bool ExecuteThisOnlyOnce1 = false;
    /// The outer section's motor has been stopped since the jib buttons were let go.
    bool ExecuteThisOnlyOnce2 = false;
    /// The jib is locked for the present hoist.
    bool LiftingStarted = false;
    /// Stall-detecting winch state.
    bool HookTimerStarted = false;
    float HookTimerStartTime = 0.0f;
    float HookYStartValue = 0.0f;
    /// The boom's working limits, degrees.
    float Arm1LowerAngle = 0.0f;
    float Arm1UpperAngle = 0.0f;
    /// The longest extension of each jib section, world units.
    float Arm2UpperTranslationMax = kArm2UpperTranslationMax;
    float Arm3UpperTranslationMax = kArm3UpperTranslationMax;
    /// Wire change per physics step, world units.
    float HookMovementSpeed = 0.0f;
    bool Handbrake = false;
    /// Boom motor speed, degrees per second (a field of the right-facing telescope only).
    float Arm1Speed = 0.0f;
    engine::HingeJoint2D* hingeArm1 = nullptr;
    engine::SliderJoint2D* sliderArm2 = nullptr;
    engine::SliderJoint2D* sliderArm3 = nullptr;
    /// The hook's hinge; not driven.
    engine::HingeJoint2D* hingeGrab = nullptr;
    /// Multiplier of the level-start torque rows.
    float torqueMult = 1.0f;

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    /// The wire picture.
    void Update() override;
    /// Base behaviour, then boom and jib motors stop; their limits stay as they are, so a
    /// locked boom stays locked.
    void DisableAllMovements() override;

protected:
    TelescopeArmBase(const VehicleFacing& facing, const ArmFacing& arm) : facing_(facing), arm_(arm) {}

    /// The fields all four classes share.
    template <class C>
    static void DeclareTelescopeArm(engine::TypeBuilder<C>& t) {
        t.Field("Arm1", &C::Arm1)
            .Field("Arm2", &C::Arm2)
            .Field("Arm3", &C::Arm3)
            .Field("Grab", &C::Grab)
            .Field("RimFrontWheel", &C::RimFrontWheel)
            .Field("RimRearWheel", &C::RimRearWheel)
            .Field("HookTip", &C::HookTip)
            .Field("LRWire", static_cast<engine::LineRenderer* C::*>(&C::LRWire))
            .Field("WireStartPosition", &C::WireStartPosition)
            .Field("WireEndPosition", &C::WireEndPosition)
            .Field("DJ2D", static_cast<engine::DistanceJoint2D* C::*>(&C::DJ2D));
    }

private:
    void SettleSwing();
    void CopyFlags();
    void DriveBoom();
    void DriveJib();
    void DriveWinch();
    void LockJibNearItsLength();
    void FreeJib();

    VehicleFacing facing_;
    ArmFacing arm_;
    HookGrab* hook_ = nullptr;
    engine::Rigidbody2D* jibTipBody_ = nullptr;
    engine::Rigidbody2D* hookBody_ = nullptr;
};

}  // namespace game
