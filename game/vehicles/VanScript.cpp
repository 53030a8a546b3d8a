/*
 * Builds a van whose tuning and prompt spans both stay empty.
 */
#include "game/vehicles/VanScript.h"

namespace game {

VanScript::VanScript() : VanBase({.Id = 12, .TopSpeed = 7.0f, .Torque = 65.0f, .BrakeForce = 0.85f}) {}

}  // namespace game
