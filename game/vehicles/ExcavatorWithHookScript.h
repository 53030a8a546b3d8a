#pragma once

#include "game/vehicles/ExcavatorWithHookBase.h"

namespace game {

/// The excavator with hook facing right (id 5); its arm speeds are fixed.
class ExcavatorWithHookScript : public ExcavatorWithHookBase {
public:
    ExcavatorWithHookScript()
        : ExcavatorWithHookBase({.Id = 5, .TopSpeed = 6.0f, .Torque = 100.0f, .BrakeForce = 0.75f},
                                {.Arm1 = 9.0f, .Arm2 = 15.0f, .Grab = 25.0f}, 1.0f) {}

    static void Declare(engine::TypeBuilder<ExcavatorWithHookScript>& t) { DeclareExcavatorWithHook(t); }
};

}  // namespace game
