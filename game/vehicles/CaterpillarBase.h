#pragma once

#include "game/vehicles/TrackedBase.h"

namespace game {

/// The caterpillar in both facings: a tracked machine with a hinged arm (left panel) and a
/// hinged grab at its end (right panel). The mirrored one keeps the panels and swaps the signs.
class CaterpillarBase : public TrackedBase {
public:
    /// Arm and grab motor speeds at creation, degrees per second.
    static constexpr float kArmSpeed = 14.0f;
    static constexpr float kGrabSpeed = 25.0f;

    /// The arm; carries a motorised hinge.
    engine::GameObject* Arm = nullptr;
    bool ArmUp = false;
    bool ArmDown = false;
    float ArmSpeed = kArmSpeed;
    float GrabSpeed = kGrabSpeed;
    /// The hinge of `Arm`, found when the caterpillar is created.
    engine::HingeJoint2D* hingeArm = nullptr;

    void Awake() override;
    void FixedUpdate() override;
    /// Base behaviour, then arm and grab stop.
    void DisableAllMovements() override;

protected:
    /// `upSign`: the sign of the up buttons' motor speeds (-1 facing right, +1 mirrored).
    CaterpillarBase(const VehicleFacing& facing, float upSign) : TrackedBase(facing), upSign_(upSign) {}

    void ApplyStartTuning() override;

    template <class C>
    static void DeclareCaterpillar(engine::TypeBuilder<C>& t) {
        t.Field("Arm", &C::Arm);
        DeclareTracked(t);
        t.Field("ArmUp", &C::ArmUp)
            .Field("ArmDown", &C::ArmDown)
            .Field("ArmSpeed", &C::ArmSpeed, 0.0)
            .Field("GrabSpeed", &C::GrabSpeed, 0.0);
    }

private:
    float upSign_;
};

}  // namespace game
