/*
 * Builds a tractor from constant drive numbers, no tuning table and fixed loader speeds whose sign
 * gives the direction.
 */
#include "game/vehicles/TractorFlippedScript.h"

namespace game {

TractorFlippedScript::TractorFlippedScript()
    : TractorBase({.Id = 23, .TopSpeed = 6.0f, .Torque = 100.0f, .BrakeForce = 0.8f},
                  {.armOnSecondPanel = false,
                   .fixedSpeeds = LoaderSpeeds{.armUp = 20, .armDown = -20, .bucketUp = 35, .bucketDown = -25}}) {}

}  // namespace game
