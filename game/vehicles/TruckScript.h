#pragma once

#include "game/vehicles/TruckBase.h"

namespace game {

/// The two-axle truck facing right (id 11), with a handbrake.
class TruckScript : public TruckBase {
public:
    /// The handbrake press counter at the press that last toggled the handbrake.
    int TouchIdCheckHandbrake = 0;

    TruckScript();

    static void Declare(engine::TypeBuilder<TruckScript>& t);
};

}  // namespace game
