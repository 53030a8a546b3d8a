#pragma once

#include "game/vehicles/BigTruckBase.h"

namespace game {

/// The big truck facing left (id 13). Its bed is mirrored, so up drives the motor clockwise at
/// -kLoaderSpeed and down at +kLoaderSpeed; this class has no field for the speed.
class BigTruckFlippedScript : public BigTruckBase {
public:
    BigTruckFlippedScript();

    static void Declare(engine::TypeBuilder<BigTruckFlippedScript>& t) { DeclareBigTruck(t); }
};

}  // namespace game
