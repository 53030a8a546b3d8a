#pragma once

#include "game/vehicles/ForkliftBase.h"

namespace game {

/// The forklift facing left (id 21); its carriage speed is a field, tuned per level.
class ForkliftFlippedScript : public ForkliftBase {
public:
    ForkliftFlippedScript();

    static void Declare(engine::TypeBuilder<ForkliftFlippedScript>& t) {
        DeclareForklift(t);
        t.Field("LiftSpeed", &ForkliftFlippedScript::LiftSpeed, 0.0);
    }
};

}  // namespace game
