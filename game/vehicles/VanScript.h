#pragma once

#include "game/vehicles/VanBase.h"

namespace game {

/// The van facing right (id 12): no prompts.
class VanScript : public VanBase {
public:
    VanScript();

    static void Declare(engine::TypeBuilder<VanScript>& t) { DeclareVan(t); }
};

}  // namespace game
