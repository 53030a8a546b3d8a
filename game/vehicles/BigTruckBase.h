#pragma once

#include "game/vehicles/BaseCarScript.h"
#include "game/vehicles/VehicleFacing.h"

namespace engine {
class HingeJoint2D;
}

namespace game {

/// The big truck in both facings, with a handbrake and a tipping load bed hinged at its rear
/// end: the up button tips the bed, the down button lowers it (down wins when both are held).
/// Facing right the bed lifts counter-clockwise (positive motor speed, as our hinge motors
/// turn), facing left it is mirrored and lifts clockwise.
class BigTruckBase : public BaseCarScript {
public:
    /// Bed motor speed at creation, degrees per second.
    static constexpr float kLoaderSpeed = 25.0f;

    /// The tipping bed; carries the hinge joint to the chassis.
    engine::GameObject* Loader = nullptr;
    engine::GameObject* RimFrontWheel = nullptr;
    engine::GameObject* RimRearWheel = nullptr;
    bool LoaderUp = false;
    bool LoaderDown = false;
    bool Left = false;
    bool Right = false;
    bool Handbrake = false;
    int TouchIdCheckHandbrake = 0;
    /// The bed's hinge, taken from `Loader` when the truck is created.
    engine::HingeJoint2D* hingeLoader = nullptr;
    /// Bed motor speed in degrees per second (a field of the right-facing truck only).
    float LoaderSpeed = kLoaderSpeed;

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void Update() override;
    /// Base behaviour, then the bed motor stops.
    void DisableAllMovements() override;

protected:
    /// `bedLiftSign`: +1 where lifting the bed is counter-clockwise, -1 where it is mirrored.
    BigTruckBase(const VehicleFacing& facing, float bedLiftSign) : facing_(facing), bedLiftSign_(bedLiftSign) {}

    template <class C>
    static void DeclareBigTruck(engine::TypeBuilder<C>& t) {
        t.Field("Loader", &C::Loader)
            .Field("RimFrontWheel", &C::RimFrontWheel)
            .Field("RimRearWheel", &C::RimRearWheel)
            .Field("LoaderUp", &C::LoaderUp)
            .Field("LoaderDown", &C::LoaderDown)
            .Field("Left", &C::Left)
            .Field("Right", &C::Right)
            .Field("Handbrake", &C::Handbrake)
            .Field("TouchIdCheckHandbrake", &C::TouchIdCheckHandbrake);
    }

private:
    VehicleFacing facing_;
    float bedLiftSign_;
};

}  // namespace game
