#pragma once

#include "game/vehicles/ExcavatorWithHookBase.h"

namespace game {

/// The excavator with hook facing left (id 18); one level slows its arm.
class ExcavatorWithHookFlippedScript : public ExcavatorWithHookBase {
public:
    ExcavatorWithHookFlippedScript();

    static void Declare(engine::TypeBuilder<ExcavatorWithHookFlippedScript>& t) { DeclareExcavatorWithHook(t); }
};

}  // namespace game
