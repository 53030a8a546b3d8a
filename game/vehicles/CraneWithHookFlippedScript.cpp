/*
 * Supplies CraneBase with this crane's id and a single wire row, for world 6 level 12.
 */
#include "game/vehicles/CraneWithHookFlippedScript.h"

namespace game {

namespace {

const CraneBase::WireTuning kTuning[] = {
    {.World = 6, .Level = 12, .HookMovementSpeed = 0.025f},
};

}  // namespace

CraneWithHookFlippedScript::CraneWithHookFlippedScript() : CraneBase(16, kTuning, "2") {}

}  // namespace game
