#pragma once

#include "game/vehicles/BaseCarScript.h"

namespace engine {
class HingeJoint2D;
}

namespace game {

/// The big truck facing right (id 0) with a tipping load bed hinged at its rear end: the up
/// button tips it at `LoaderSpeed` (counter-clockwise, as our hinge motors turn for positive
/// speeds), the down button lowers it at minus `LoaderSpeed`.
class BigTruckScript : public BaseCarScript {
public:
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
    /// Bed motor speed in degrees per second.
    float LoaderSpeed = 0.0f;

    static void Declare(engine::TypeBuilder<BigTruckScript>& t);

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void Update() override;
    /// Base behaviour, then the bed motor stops.
    void DisableAllMovements() override;
};

}  // namespace game
