#pragma once

#include "game/vehicles/TelescopeArmBase.h"

namespace game {

/// The telescope excavator facing right (id 6), with a handbrake and a hook.
class ExcavatorWithTelescopeScript : public TelescopeArmBase {
public:
    /// The handbrake press counter at the press that last toggled the handbrake.
    int TouchIdCheckHandbrake = 0;

    ExcavatorWithTelescopeScript();

    static void Declare(engine::TypeBuilder<ExcavatorWithTelescopeScript>& t);
};

}  // namespace game
