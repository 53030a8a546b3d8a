#pragma once

#include "game/vehicles/BaseCarScript.h"

namespace game {

/// The van facing right (id 12): quick, no handbrake, no prompts.
class VanScript : public BaseCarScript {
public:
    engine::GameObject* RimFrontWheel = nullptr;
    engine::GameObject* RimRearWheel = nullptr;
    bool Left = false;
    bool Right = false;

    static void Declare(engine::TypeBuilder<VanScript>& t);

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void Update() override;
};

}  // namespace game
