#pragma once

#include "game/vehicles/BaseCarScript.h"

namespace game {

/// The long three-axle truck facing right (id 9), with a handbrake.
class LongTruckScript : public BaseCarScript {
public:
    engine::GameObject* RimFrontWheel = nullptr;
    engine::GameObject* RimMiddleWheel = nullptr;
    engine::GameObject* RimRearWheel = nullptr;
    bool Left = false;
    bool Right = false;
    bool Handbrake = false;
    int TouchIdCheckHandbrake = 0;

    static void Declare(engine::TypeBuilder<LongTruckScript>& t);

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void Update() override;
};

}  // namespace game
