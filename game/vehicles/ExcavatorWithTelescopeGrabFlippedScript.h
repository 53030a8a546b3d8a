#pragma once

#include "game/vehicles/HookGrab.h"

namespace game {

/// The telescope excavator's hook, facing left: the item swings on a pin and is marked grabbed.
class ExcavatorWithTelescopeGrabFlippedScript : public HookGrab {
public:
    ExcavatorWithTelescopeGrabFlippedScript() : HookGrab(HookGrabVariants::kExcavatorWithTelescopeFlipped) {}

    static void Declare(engine::TypeBuilder<ExcavatorWithTelescopeGrabFlippedScript>& t) { DeclareHook(t); }
};

}  // namespace game
