#pragma once

#include "game/vehicles/HookGrab.h"

namespace game {

/// The telescope excavator's hook, facing right: the item swings on a pin and is marked grabbed.
class ExcavatorWithTelescopeGrabScript : public HookGrab {
public:
    ExcavatorWithTelescopeGrabScript() : HookGrab(HookGrabVariants::kExcavatorWithTelescope) {}

    static void Declare(engine::TypeBuilder<ExcavatorWithTelescopeGrabScript>& t) { DeclareHook(t); }
};

}  // namespace game
