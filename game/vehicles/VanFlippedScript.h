#pragma once

#include "game/vehicles/BaseCarScript.h"

namespace game {

/// The van facing left (id 25): no handbrake.
class VanFlippedScript : public BaseCarScript {
public:
    engine::GameObject* RimFrontWheel = nullptr;
    engine::GameObject* RimRearWheel = nullptr;
    bool Left = false;
    bool Right = false;

    static void Declare(engine::TypeBuilder<VanFlippedScript>& t);

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void Update() override;
};

}  // namespace game
