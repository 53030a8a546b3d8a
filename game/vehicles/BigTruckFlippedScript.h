#pragma once

#include "game/vehicles/BaseCarScript.h"

namespace engine {
class HingeJoint2D;
}

namespace game {

/// The big truck facing left (id 13). Its bed is mirrored, so up drives the motor clockwise at
/// -kLoaderSpeed and down at +kLoaderSpeed.
class BigTruckFlippedScript : public BaseCarScript {
public:
    /// Bed motor speed in degrees per second; this class has no field for it.
    static constexpr float kLoaderSpeed = 25.0f;

    engine::GameObject* Loader = nullptr;
    engine::GameObject* RimFrontWheel = nullptr;
    engine::GameObject* RimRearWheel = nullptr;
    bool LoaderUp = false;
    bool LoaderDown = false;
    bool Left = false;
    bool Right = false;
    bool Handbrake = false;
    int TouchIdCheckHandbrake = 0;
    engine::HingeJoint2D* hingeLoader = nullptr;

    static void Declare(engine::TypeBuilder<BigTruckFlippedScript>& t);

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void Update() override;
    void DisableAllMovements() override;
};

}  // namespace game
