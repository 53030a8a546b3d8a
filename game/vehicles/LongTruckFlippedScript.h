#pragma once

#include "game/vehicles/BaseCarScript.h"

namespace game {

/// The long three-axle truck facing left (id 22), with a handbrake.
class LongTruckFlippedScript : public BaseCarScript {
public:
    engine::GameObject* RimFrontWheel = nullptr;
    engine::GameObject* RimMiddleWheel = nullptr;
    engine::GameObject* RimRearWheel = nullptr;
    bool Left = false;
    bool Right = false;
    bool Handbrake = false;
    /// The HUD's handbrake press counter at the press that last toggled the handbrake.
    int TouchIdCheck = 0;

    static void Declare(engine::TypeBuilder<LongTruckFlippedScript>& t);

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void Update() override;
};

}  // namespace game
