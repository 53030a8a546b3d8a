#pragma once

#include "game/vehicles/HookGrab.h"

namespace game {

/// The excavator with hook's hook, facing right: a short rod holds the item.
class ExcavatorWithHookGrabScript : public HookGrab {
public:
    ExcavatorWithHookGrabScript() : HookGrab(HookGrabVariants::kExcavatorWithHook) {}

    static void Declare(engine::TypeBuilder<ExcavatorWithHookGrabScript>& t) { DeclareHook(t); }
};

}  // namespace game
