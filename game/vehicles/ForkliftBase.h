#pragma once

#include "game/vehicles/BaseCarScript.h"
#include "game/vehicles/VehicleFacing.h"

namespace engine {
class SliderJoint2D;
}

namespace game {

/// The forklift in both facings: drives like a truck with a handbrake and runs its fork
/// carriage up and down a slider. Both facings use the same signs: up is a negative motor
/// speed, so the mast's slider axis points down in the scene.
class ForkliftBase : public BaseCarScript {
public:
    /// Carriage speed at creation, world units per second.
    static constexpr float kLiftSpeed = 1.0f;

    /// The fork carriage; carries the slider joint to the mast.
    engine::GameObject* Lift = nullptr;
    engine::GameObject* RimFrontWheel = nullptr;
    engine::GameObject* RimRearWheel = nullptr;
    bool LiftUp = false;
    bool LiftDown = false;
    bool Left = false;
    bool Right = false;
    bool Handbrake = false;
    int TouchIdCheckHandbrake = 0;
    /// The carriage's slider, taken from `Lift` when the forklift is created.
    engine::SliderJoint2D* sliderLift = nullptr;
    /// Carriage speed (a field of the left-facing forklift only; the other keeps 1).
    float LiftSpeed = kLiftSpeed;

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void Update() override;
    /// Base behaviour, then the carriage stops where it is.
    void DisableAllMovements() override;

protected:
    explicit ForkliftBase(const VehicleFacing& facing) : facing_(facing) {}

    template <class C>
    static void DeclareForklift(engine::TypeBuilder<C>& t) {
        t.Field("Lift", &C::Lift)
            .Field("RimFrontWheel", &C::RimFrontWheel)
            .Field("RimRearWheel", &C::RimRearWheel)
            .Field("LiftUp", &C::LiftUp)
            .Field("LiftDown", &C::LiftDown)
            .Field("Left", &C::Left)
            .Field("Right", &C::Right)
            .Field("Handbrake", &C::Handbrake)
            .Field("TouchIdCheckHandbrake", &C::TouchIdCheckHandbrake);
    }

private:
    VehicleFacing facing_;
};

}  // namespace game
