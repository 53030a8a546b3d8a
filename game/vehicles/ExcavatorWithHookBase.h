#pragma once

#include "game/vehicles/BaseCarScript.h"
#include "game/vehicles/VehicleFacing.h"

namespace engine {
class HingeJoint2D;
}

namespace game {

/// The excavator with a hook in both facings: it drives without a handbrake and moves the
/// boom (`Arm1`, left-panel arrows), the stick (`Arm2`, circle up and down) and the hinge the
/// hook hangs from (`Grab`, circle right and left). Its hook component (a HookGrab on the
/// hook body) catches and lets go of items with the grab button.
///
/// Our hinges turn counter-clockwise for a positive motor speed, so facing right the boom and
/// the stick rise with a positive speed and facing left with a negative one; the hook hinge
/// turns the same way on both. The down button of a pair wins when both are held.
class ExcavatorWithHookBase : public BaseCarScript {
public:
    /// Motor speeds of boom, stick and hook hinge at creation, degrees per second.
    struct ArmSpeeds {
        float Arm1 = 0.0f;
        float Arm2 = 0.0f;
        float Grab = 0.0f;
    };

    engine::GameObject* Arm1 = nullptr;
    engine::GameObject* Arm2 = nullptr;
    engine::GameObject* Grab = nullptr;
    /// Declared for scene files; the excavators never move them.
    engine::GameObject* RimFrontWheel = nullptr;
    engine::GameObject* RimRearWheel = nullptr;
    /// Copies of the pressed flags, taken at the start of each physics step.
    bool Left = false;
    bool Right = false;
    bool Arm1Up = false;
    bool Arm1Down = false;
    bool Arm2Up = false;
    bool Arm2Down = false;
    bool GrabUp = false;
    bool GrabDown = false;
    bool Drop = false;
    /// Motor speeds, degrees per second (fields of the flipped excavator only).
    float SpeedArm1 = 0.0f;
    float SpeedArm2 = 0.0f;
    float SpeedGrab = 0.0f;
    engine::HingeJoint2D* hingeArm1 = nullptr;
    engine::HingeJoint2D* hingeArm2 = nullptr;
    engine::HingeJoint2D* hingeGrab = nullptr;
    /// Multiplier of the level-start torque rows.
    float torqueMult = 1.0f;

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    /// Base behaviour, then the three motors stop.
    void DisableAllMovements() override;

protected:
    /// `raiseSign`: +1 where the boom rises counter-clockwise (facing right), -1 mirrored.
    ExcavatorWithHookBase(const VehicleFacing& facing, ArmSpeeds speeds, float raiseSign)
        : facing_(facing), speeds_(speeds), raiseSign_(raiseSign) {}

    template <class C>
    static void DeclareExcavatorWithHook(engine::TypeBuilder<C>& t) {
        t.Field("Arm1", &C::Arm1)
            .Field("Arm2", &C::Arm2)
            .Field("Grab", &C::Grab)
            .Field("RimFrontWheel", &C::RimFrontWheel)
            .Field("RimRearWheel", &C::RimRearWheel)
            .Field("Left", &C::Left)
            .Field("Right", &C::Right)
            .Field("Arm1Up", &C::Arm1Up)
            .Field("Arm1Down", &C::Arm1Down)
            .Field("Arm2Up", &C::Arm2Up)
            .Field("Arm2Down", &C::Arm2Down)
            .Field("GrabUp", &C::GrabUp)
            .Field("GrabDown", &C::GrabDown)
            .Field("Drop", &C::Drop);
    }

private:
    VehicleFacing facing_;
    ArmSpeeds speeds_;
    float raiseSign_;
};

}  // namespace game
