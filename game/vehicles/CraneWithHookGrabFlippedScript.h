#pragma once

#include "game/vehicles/HookGrab.h"

namespace game {

/// The crane's hook on the mirrored crane: the item swings on a pin; a release lifts the grab button.
class CraneWithHookGrabFlippedScript : public HookGrab {
public:
    CraneWithHookGrabFlippedScript() : HookGrab(HookGrabVariants::kCraneWithHook) {}

    static void Declare(engine::TypeBuilder<CraneWithHookGrabFlippedScript>& t) { DeclareHook(t); }
};

}  // namespace game
