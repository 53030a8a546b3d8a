/*
 * Hands ForkliftBase the right-facing forklift's numbers, with no tuning rows.
 */
#include "game/vehicles/ForkliftScript.h"

namespace game {

ForkliftScript::ForkliftScript() : ForkliftBase({.Id = 8, .TopSpeed = 4.5f, .Torque = 80.0f, .BrakeForce = 0.8f}) {}

}  // namespace game
