#pragma once

#include "game/vehicles/BulldozerBase.h"

namespace game {

/// The bulldozer facing left (id 14): mirrored signs, and the panels swapped (right panel
/// moves `Hook`, left panel moves `Grab`), so each panel stays on the blade part's side.
class BulldozerFlippedScript : public BulldozerBase {
public:
    BulldozerFlippedScript();

    static void Declare(engine::TypeBuilder<BulldozerFlippedScript>& t) { DeclareBulldozer(t); }
};

}  // namespace game
