/*
 * Builds the mirrored bulldozer: up turns `Hook` at -40 and `Grab` at +60 degrees per second.
 */
#include "game/vehicles/BulldozerFlippedScript.h"

namespace game {

BulldozerFlippedScript::BulldozerFlippedScript()
    : BulldozerBase({.Id = 14, .TopSpeed = 4.0f, .Torque = 40.0f, .BrakeForce = 0.8f},
                    {.hookOnRightPanel = true, .hookUpSpeed = -40.0f, .grabUpSpeed = 60.0f}) {}

}  // namespace game
