#pragma once

#include "game/vehicles/HookGrab.h"

namespace game {

/// The drone's hook: the item swings on a pin; the hook keeps its collider through the drop
/// pause, and a release lifts the grab button.
class DroneWithHookScript : public HookGrab {
public:
    DroneWithHookScript() : HookGrab(HookGrabVariants::kDroneWithHook) {}

    static void Declare(engine::TypeBuilder<DroneWithHookScript>& t) { DeclareHook(t); }
};

}  // namespace game
