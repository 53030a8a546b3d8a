#pragma once

#include "game/vehicles/LongTruckBase.h"

namespace game {

/// The long three-axle truck facing left (id 22), with a handbrake.
class LongTruckFlippedScript : public LongTruckBase {
public:
    /// The handbrake press counter at the press that last toggled the handbrake.
    int TouchIdCheck = 0;

    LongTruckFlippedScript();

    static void Declare(engine::TypeBuilder<LongTruckFlippedScript>& t);
};

}  // namespace game
