#pragma once

#include "game/vehicles/BaseCarScript.h"
#include "game/vehicles/VehicleFacing.h"

#include <optional>

namespace engine {
class HingeJoint2D;
}

namespace game {

/// The tractor in both facings: drives without a handbrake and works a front loader, a hinged
/// arm and a hinged bucket, from the two right-hand panels.
class TractorBase : public BaseCarScript {
public:
    /// Loader motor speeds at creation, degrees per second.
    static constexpr float kArmSpeed = 20.0f;
    static constexpr float kGrabSpeed = 30.0f;

    /// The loader arm and the bucket; each carries a motorised hinge.
    engine::GameObject* Arm = nullptr;
    engine::GameObject* Grab = nullptr;
    engine::GameObject* RimFrontWheel = nullptr;
    engine::GameObject* RimRearWheel = nullptr;
    bool Left = false;
    bool Right = false;
    bool ArmUp = false;
    bool ArmDown = false;
    bool GrabUp = false;
    bool GrabDown = false;
    /// Arm and bucket speeds (fields of the right-facing tractor; the mirrored one has fixed speeds).
    float ArmSpeed = kArmSpeed;
    float GrabSpeed = kGrabSpeed;
    engine::HingeJoint2D* hingeArm = nullptr;
    engine::HingeJoint2D* hingeGrab = nullptr;

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void Update() override;
    /// Base behaviour, then arm and bucket stop.
    void DisableAllMovements() override;

protected:
    /// Motor speeds of the four loader buttons, degrees per second.
    struct LoaderSpeeds {
        float armUp = 0.0f, armDown = 0.0f, bucketUp = 0.0f, bucketDown = 0.0f;
    };
    /// What the two facings do differently with the loader.
    struct Loader {
        /// The arm answers the second right panel and the bucket the first (else swapped).
        bool armOnSecondPanel = false;
        /// Fixed speeds; empty takes them from ArmSpeed and GrabSpeed (up turns clockwise).
        std::optional<LoaderSpeeds> fixedSpeeds{};
    };

    TractorBase(const VehicleFacing& facing, Loader loader) : facing_(facing), loader_(loader) {}

    template <class C>
    static void DeclareTractor(engine::TypeBuilder<C>& t) {
        t.Field("Arm", &C::Arm)
            .Field("Grab", &C::Grab)
            .Field("RimFrontWheel", &C::RimFrontWheel)
            .Field("RimRearWheel", &C::RimRearWheel)
            .Field("Left", &C::Left)
            .Field("Right", &C::Right)
            .Field("ArmUp", &C::ArmUp)
            .Field("ArmDown", &C::ArmDown)
            .Field("GrabUp", &C::GrabUp)
            .Field("GrabDown", &C::GrabDown);
    }

private:
    LoaderSpeeds Speeds() const;

    VehicleFacing facing_;
    Loader loader_;
};

}  // namespace game
