#pragma once

#include "game/vehicles/BaseCarScript.h"

namespace game {

/// The unpowered trailer (id 27, no car button). It never drives and its wheels are never
/// locked or braked by code, so it rolls freely behind whatever pulls it; its load area
/// reports like a truck's.
class TrailerScript : public BaseCarScript {
public:
    engine::GameObject* RimFrontWheel = nullptr;

    static void Declare(engine::TypeBuilder<TrailerScript>& t);

    void Awake() override;
    void Update() override;
};

}  // namespace game
