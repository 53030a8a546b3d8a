#pragma once

#include "game/vehicles/ForkliftBase.h"

namespace game {

/// The forklift facing right (id 8); its carriage speed is fixed.
class ForkliftScript : public ForkliftBase {
public:
    ForkliftScript();

    static void Declare(engine::TypeBuilder<ForkliftScript>& t) { DeclareForklift(t); }
};

}  // namespace game
