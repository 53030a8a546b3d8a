#pragma once

#include "game/vehicles/HookGrab.h"

namespace game {

/// The excavator with hook's hook, facing left: a short rod holds the item.
class ExcavatorWithHookGrabFlippedScript : public HookGrab {
public:
    ExcavatorWithHookGrabFlippedScript() : HookGrab(HookGrabVariants::kExcavatorWithHook) {}

    static void Declare(engine::TypeBuilder<ExcavatorWithHookGrabFlippedScript>& t) { DeclareHook(t); }
};

}  // namespace game
