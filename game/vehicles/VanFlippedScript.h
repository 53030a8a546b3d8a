#pragma once

#include "game/vehicles/VanBase.h"

namespace game {

/// The van facing left (id 25).
class VanFlippedScript : public VanBase {
public:
    VanFlippedScript();

    static void Declare(engine::TypeBuilder<VanFlippedScript>& t) { DeclareVan(t); }
};

}  // namespace game
