/*
 * Makes the level components known to the engine's component registry in one call, each under its
 * own class name as text.
 */
#include "game/level/RegisterLevelComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "game/level/BaseItemScript.h"
#include "game/level/BaseOutlineScript.h"
#include "game/level/CheckForGameOver2D.h"
#include "game/level/ContainerBlue1OutlineScript.h"
#include "game/level/ContainerRed1OutlineScript.h"
#include "game/level/CrateTNTOutlineScript.h"
#include "game/level/GoalScript.h"
#include "game/level/LapTimeManagerScript.h"

namespace game {

void RegisterLevelComponents() {
    auto& registry = engine::ComponentRegistry::Instance();
    registry.Register<LapTimeManagerScript>("LapTimeManagerScript");
    registry.Register<BaseItemScript>("BaseItemScript");
    // The base outline goes in before the three container and crate outlines, because each of them
    // is registered with a pointer to the entry returned here. Held by reference, so they get that
    // entry and not a copy.
    auto& outline = registry.Register<BaseOutlineScript>("BaseOutlineScript");
    registry.Register<ContainerBlue1OutlineScript>("ContainerBlue1OutlineScript", &outline);
    registry.Register<ContainerRed1OutlineScript>("ContainerRed1OutlineScript", &outline);
    registry.Register<CrateTNTOutlineScript>("CrateTNTOutlineScript", &outline);
    registry.Register<GoalScript>("GoalScript");
    registry.Register<CheckForGameOver2D>("CheckForGameOver2D");
}

}  // namespace game
