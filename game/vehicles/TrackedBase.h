#pragma once

#include "game/vehicles/BaseCarScript.h"
#include "game/vehicles/VehicleFacing.h"

namespace engine {
class HingeJoint2D;
}

namespace game {

/// What the bulldozer and the caterpillar share: a chassis on a row of road wheels under a
/// track, driven like any wheeled vehicle without a handbrake, a hinged `Grab` (the blade's
/// second part, or the grab) and three track gears drawn turning with the ground speed.
class TrackedBase : public BaseCarScript {
public:
    /// Second blade part (bulldozer) or grab (caterpillar); carries a motorised hinge.
    engine::GameObject* Grab = nullptr;
    bool Left = false;
    bool Right = false;
    bool GrabUp = false;
    bool GrabDown = false;
    /// Track gear pictures turned every physics step.
    engine::GameObject* GearFront = nullptr;
    engine::GameObject* GearRear = nullptr;
    engine::GameObject* GearUp = nullptr;
    /// The hinge of `Grab`, found when the vehicle is created.
    engine::HingeJoint2D* hingeGrab = nullptr;

    void Start() override;

protected:
    explicit TrackedBase(const VehicleFacing& facing) : facing_(facing) {}

    /// Creation: the drive numbers and the hinge of `Grab`.
    void SetUpTracked();
    /// The hinge on `part`, logging its absence under `what`.
    engine::HingeJoint2D* HingeOf(engine::GameObject* part, const char* what) const;
    /// Turns the gears by the chassis speed (degrees per step = -vx x `sign`), input or not.
    void TurnGears(float sign);
    /// Runs after the centre of mass is set at level start; the caterpillar applies its table.
    virtual void ApplyStartTuning() {}

    const VehicleFacing& Facing() const { return facing_; }

    template <class C>
    static void DeclareTracked(engine::TypeBuilder<C>& t) {
        t.Field("Grab", &C::Grab)
            .Field("Left", &C::Left)
            .Field("Right", &C::Right)
            .Field("GrabUp", &C::GrabUp)
            .Field("GrabDown", &C::GrabDown)
            .Field("GearFront", &C::GearFront)
            .Field("GearRear", &C::GearRear)
            .Field("GearUp", &C::GearUp);
    }

private:
    VehicleFacing facing_;
};

}  // namespace game
