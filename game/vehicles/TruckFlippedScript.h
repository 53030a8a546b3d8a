#pragma once

#include "game/vehicles/TruckBase.h"

namespace game {

/// The two-axle truck facing left (id 24). It copies the handbrake flag but has no handbrake.
class TruckFlippedScript : public TruckBase {
public:
    TruckFlippedScript();

    static void Declare(engine::TypeBuilder<TruckFlippedScript>& t) { DeclareTruck(t); }
};

}  // namespace game
