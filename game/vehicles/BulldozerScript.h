#pragma once

#include "game/vehicles/BulldozerBase.h"

namespace game {

/// The bulldozer facing right (id 1): left panel moves `Hook`, right panel moves `Grab`.
class BulldozerScript : public BulldozerBase {
public:
    BulldozerScript();

    static void Declare(engine::TypeBuilder<BulldozerScript>& t) { DeclareBulldozer(t); }
};

}  // namespace game
