#pragma once

#include "game/vehicles/TelescopeArmBase.h"

namespace game {

/// The telescope excavator facing left (id 19), with a handbrake and a hook.
class ExcavatorWithTelescopeFlippedScript : public TelescopeArmBase {
public:
    /// The handbrake press counter at the press that last toggled the handbrake.
    int TouchIdCheckHandbrake = 0;

    ExcavatorWithTelescopeFlippedScript();

    static void Declare(engine::TypeBuilder<ExcavatorWithTelescopeFlippedScript>& t);
};

}  // namespace game
