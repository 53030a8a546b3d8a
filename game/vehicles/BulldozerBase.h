#pragma once

#include "game/vehicles/TrackedBase.h"

namespace game {

/// The bulldozer in both facings: a blade on two hinged parts, `Hook` and `Grab`. `Grab` is
/// held rigid at the angle where its buttons were let go (both limits on that angle) and freed
/// within +-25 degrees while a button is held.
class BulldozerBase : public TrackedBase {
public:
    /// Opening of the `Grab` hinge while one of its buttons is held, degrees either way.
    static constexpr float kGrabFreeAngle = 25.0f;

    /// First blade part; carries a motorised hinge.
    engine::GameObject* Hook = nullptr;
    bool HookUp = false;
    bool HookDown = false;
    /// Angle (degrees) at which the `Grab` hinge was last held.
    float CurrentGrabAngle = 0.0f;
    /// The hold of `Grab` has been applied since its buttons were last held.
    bool ComeHereOnlyOnce = false;
    /// Sign factors of the hook motor, the grab motor and the gears.
    float HookRotDir = 1.0f;
    float GrabRotDir = 1.0f;
    float GearRotDir = 1.0f;
    /// The hinge of `Hook`, found when the bulldozer is created.
    engine::HingeJoint2D* hingeHook = nullptr;

    void Awake() override;
    void FixedUpdate() override;
    /// Base behaviour, then both blade motors stop and `Grab` is held where it is, so an
    /// inactive bulldozer's blade never moves on its own.
    void DisableAllMovements() override;

protected:
    /// What the two facings do differently with the blade buttons.
    struct Blade {
        /// The hook pair comes from the right panel and the grab pair from the left (mirrored).
        bool hookOnRightPanel = false;
        /// Motor speeds of the up buttons before the sign factors, degrees per second.
        float hookUpSpeed = 0.0f;
        float grabUpSpeed = 0.0f;
    };

    BulldozerBase(const VehicleFacing& facing, Blade blade) : TrackedBase(facing), blade_(blade) {}

    template <class C>
    static void DeclareBulldozer(engine::TypeBuilder<C>& t) {
        t.Field("Hook", &C::Hook);
        DeclareTracked(t);
        t.Field("HookUp", &C::HookUp)
            .Field("HookDown", &C::HookDown)
            .Field("CurrentGrabAngle", &C::CurrentGrabAngle)
            .Field("ComeHereOnlyOnce", &C::ComeHereOnlyOnce)
            .Field("HookRotDir", &C::HookRotDir)
            .Field("GrabRotDir", &C::GrabRotDir)
            .Field("GearRotDir", &C::GearRotDir);
    }

private:
    void CopyBladeFlags();
    void DriveGrab();
    void HoldGrab();

    Blade blade_;
};

}  // namespace game
