#pragma once

#include "game/vehicles/BigTruckBase.h"

namespace game {

/// The big truck facing right (id 0); its bed speed is a field, tuned per level.
class BigTruckScript : public BigTruckBase {
public:
    BigTruckScript();

    static void Declare(engine::TypeBuilder<BigTruckScript>& t) {
        DeclareBigTruck(t);
        t.Field("LoaderSpeed", &BigTruckScript::LoaderSpeed, 0.0);
    }
};

}  // namespace game
