#pragma once

#include "game/vehicles/HookGrab.h"

namespace game {

/// The crane's hook: the item swings on a pin; a release lifts the grab button.
class CraneWithHookGrabScript : public HookGrab {
public:
    CraneWithHookGrabScript() : HookGrab(HookGrabVariants::kCraneWithHook) {}

    static void Declare(engine::TypeBuilder<CraneWithHookGrabScript>& t) { DeclareHook(t); }
};

}  // namespace game
