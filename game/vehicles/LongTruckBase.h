#pragma once

#include "game/vehicles/BaseCarScript.h"
#include "game/vehicles/VehicleFacing.h"

namespace game {

/// The long three-axle truck in both facings, with a handbrake. The two classes name their
/// press-counter field differently and pass it here.
class LongTruckBase : public BaseCarScript {
public:
    engine::GameObject* RimFrontWheel = nullptr;
    engine::GameObject* RimMiddleWheel = nullptr;
    engine::GameObject* RimRearWheel = nullptr;
    /// Copies of the drive flags, taken at the start of each physics step.
    bool Left = false;
    bool Right = false;
    bool Handbrake = false;

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void Update() override;

protected:
    LongTruckBase(const VehicleFacing& facing, int& touchIdCheckHandbrake)
        : facing_(facing), touchIdCheckHandbrake_(touchIdCheckHandbrake) {}

    template <class C>
    static void DeclareLongTruck(engine::TypeBuilder<C>& t) {
        t.Field("RimFrontWheel", &C::RimFrontWheel)
            .Field("RimMiddleWheel", &C::RimMiddleWheel)
            .Field("RimRearWheel", &C::RimRearWheel)
            .Field("Left", &C::Left)
            .Field("Right", &C::Right)
            .Field("Handbrake", &C::Handbrake);
    }

private:
    VehicleFacing facing_;
    int& touchIdCheckHandbrake_;
};

}  // namespace game
