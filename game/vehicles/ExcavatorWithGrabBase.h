#pragma once

#include "game/vehicles/BaseCarScript.h"
#include "game/vehicles/VehicleFacing.h"

namespace engine {
class HingeJoint2D;
}

namespace game {

/// The excavator with a grab in both facings: it drives with a handbrake and moves three
/// motorised hinges, the boom (`Arm1`, left-panel arrows), the stick (`Arm2`, circle up and
/// down) and the jaw (`Grab`, circle right and left). Items are held by friction alone.
///
/// Our hinges turn counter-clockwise for a positive motor speed, so facing right the boom and
/// the stick rise with a positive speed and facing left with a negative one; the jaw turns the
/// same way on both facings. The down button of a pair wins when both are held.
class ExcavatorWithGrabBase : public BaseCarScript {
public:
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
    bool Handbrake = false;
    /// Motor speeds, degrees per second.
    float SpeedArm1 = 0.0f;
    float SpeedArm2 = 0.0f;
    float SpeedGrab = 0.0f;
    /// The hinges of Arm1, Arm2 and Grab, taken when the excavator is created.
    engine::HingeJoint2D* hingeArm1 = nullptr;
    engine::HingeJoint2D* hingeArm2 = nullptr;
    engine::HingeJoint2D* hingeGrab = nullptr;
    /// Multiplier of the level-start torque rows.
    float torqueMult = 1.0f;

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    /// Base behaviour, then the three motors stop, so an inactive excavator holds its pose.
    void DisableAllMovements() override;

protected:
    /// `raiseSign`: +1 where the boom rises counter-clockwise (facing right), -1 mirrored.
    /// `touchIdCheckHandbrake`: the facing's own press-counter field.
    ExcavatorWithGrabBase(const VehicleFacing& facing, float raiseSign, int* touchIdCheckHandbrake)
        : facing_(facing), raiseSign_(raiseSign), touchIdCheckHandbrake_(touchIdCheckHandbrake) {}

    template <class C>
    static void DeclareExcavatorWithGrab(engine::TypeBuilder<C>& t) {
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
            .Field("Handbrake", &C::Handbrake);
    }

private:
    VehicleFacing facing_;
    float raiseSign_;
    int* touchIdCheckHandbrake_;
};

}  // namespace game
