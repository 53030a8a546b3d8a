/*
 * Supplies CraneBase with an id and four wire rows, one per world and level; a field that a row
 * leaves out keeps its default.
 */
#include "game/vehicles/CraneWithHookScript.h"

namespace game {

namespace {

const CraneBase::WireTuning kTuning[] = {
    {.World = 2, .Level = 12, .WireDistance = 16},
    {.World = 6, .Level = 12, .HookMovementSpeed = 0.025f},
    {.World = 7, .Level = 9, .HookMovementSpeed = 0.04f},
    {.World = 8, .Level = 11, .HookMovementSpeed = 0.025f},
};

}  // namespace

CraneWithHookScript::CraneWithHookScript() : CraneBase(3, kTuning, "1") {}

}  // namespace game
