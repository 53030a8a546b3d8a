#pragma once

#include "game/vehicles/BaseCarScript.h"

namespace game {

/// The two-axle truck facing right (id 11): drives with left/right, has a handbrake.
class TruckScript : public BaseCarScript {
public:
    engine::GameObject* RimFrontWheel = nullptr;
    engine::GameObject* RimRearWheel = nullptr;
    /// Copies of the HUD's drive flags, taken at the start of each physics step.
    bool Left = false;
    bool Right = false;
    bool Handbrake = false;
    /// The HUD's handbrake press counter at the press that last toggled the handbrake.
    int TouchIdCheckHandbrake = 0;

    static void Declare(engine::TypeBuilder<TruckScript>& t);

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void Update() override;
};

}  // namespace game
