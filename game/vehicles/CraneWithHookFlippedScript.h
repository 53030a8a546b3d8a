#pragma once

#include "game/vehicles/CraneBase.h"

namespace game {

/// The crane whose jib reaches left (id 16).
class CraneWithHookFlippedScript : public CraneBase {
public:
    CraneWithHookFlippedScript();

    static void Declare(engine::TypeBuilder<CraneWithHookFlippedScript>& t) { DeclareCrane(t); }
};

}  // namespace game
