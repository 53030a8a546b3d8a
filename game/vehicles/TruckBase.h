#pragma once

#include "game/vehicles/BaseCarScript.h"
#include "game/vehicles/VehicleFacing.h"

namespace game {

/// The two-axle truck in both facings: drives with left and right; a facing that passes its
/// press-counter field toggles a handbrake, the other copies the flag and never toggles.
class TruckBase : public BaseCarScript {
public:
    engine::GameObject* RimFrontWheel = nullptr;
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
    TruckBase(const VehicleFacing& facing, int* touchIdCheckHandbrake)
        : facing_(facing), touchIdCheckHandbrake_(touchIdCheckHandbrake) {}

    template <class C>
    static void DeclareTruck(engine::TypeBuilder<C>& t) {
        t.Field("RimFrontWheel", &C::RimFrontWheel)
            .Field("RimRearWheel", &C::RimRearWheel)
            .Field("Left", &C::Left)
            .Field("Right", &C::Right)
            .Field("Handbrake", &C::Handbrake);
    }

private:
    VehicleFacing facing_;
    int* touchIdCheckHandbrake_;
};

}  // namespace game
