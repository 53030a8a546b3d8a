#pragma once

#include "game/vehicles/LongTruckBase.h"

namespace game {

/// The long three-axle truck facing right (id 9), with a handbrake.
class LongTruckScript : public LongTruckBase {
public:
    /// The handbrake press counter at the press that last toggled the handbrake.
    int TouchIdCheckHandbrake = 0;

    LongTruckScript();

    static void Declare(engine::TypeBuilder<LongTruckScript>& t);
};

}  // namespace game
