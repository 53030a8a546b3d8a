/*
 * Builds the right-facing bulldozer: up turns `Hook` at +40 and `Grab` at -60.
 */
#include "game/vehicles/BulldozerScript.h"

namespace game {

BulldozerScript::BulldozerScript()
    : BulldozerBase({.Id = 1, .TopSpeed = 4.0f, .Torque = 40.0f, .BrakeForce = 0.8f},
                    {.hookOnRightPanel = false, .hookUpSpeed = 40.0f, .grabUpSpeed = -60.0f}) {}

}  // namespace game
