#pragma once

#include "game/vehicles/BaseCarScript.h"
#include "game/vehicles/VehicleFacing.h"

namespace game {

/// The van in both facings: quick, no handbrake; its load space is open above (the prefab has no
/// roof over it), so items are set in and lifted out from above.
class VanBase : public BaseCarScript {
public:
    engine::GameObject* RimFrontWheel = nullptr;
    engine::GameObject* RimRearWheel = nullptr;
    /// Copies of the drive flags, taken at the start of each physics step.
    bool Left = false;
    bool Right = false;

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void Update() override;

protected:
    explicit VanBase(const VehicleFacing& facing) : facing_(facing) {}

    template <class C>
    static void DeclareVan(engine::TypeBuilder<C>& t) {
        t.Field("RimFrontWheel", &C::RimFrontWheel)
            .Field("RimRearWheel", &C::RimRearWheel)
            .Field("Left", &C::Left)
            .Field("Right", &C::Right);
    }

private:
    VehicleFacing facing_;
};

}  // namespace game
