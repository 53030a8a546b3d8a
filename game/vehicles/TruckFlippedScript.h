#pragma once

#include "game/vehicles/BaseCarScript.h"

namespace game {

/// The two-axle truck facing left (id 24). It copies the handbrake flag but has no handbrake.
class TruckFlippedScript : public BaseCarScript {
public:
    engine::GameObject* RimFrontWheel = nullptr;
    engine::GameObject* RimRearWheel = nullptr;
    bool Left = false;
    bool Right = false;
    bool Handbrake = false;

    static void Declare(engine::TypeBuilder<TruckFlippedScript>& t);

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void Update() override;
};

}  // namespace game
