#include "game/props/RegisterPropsComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "game/level/BaseItemScript.h"
#include "game/props/BetoniHarkkoExplodingScript.h"
#include "game/props/ExplodingScript.h"
#include "game/props/ExplodingScriptForCrateSpecial.h"
#include "game/props/StoneWallManager.h"

namespace game {

void RegisterPropsComponents() {
    auto& registry = engine::ComponentRegistry::Instance();
    // Explosive items are cargo items and inherit the item base's fields; registering the base
    // again returns the level's registration.
    auto& item = registry.Register<BaseItemScript>("BaseItemScript");
    registry.Register<ExplodingScript>("ExplodingScript", &item);
    registry.Register<ExplodingScriptForCrateSpecial>("ExplodingScriptForCrateSpecial", &item);
    registry.Register<BetoniHarkkoExplodingScript>("BetoniHarkkoExplodingScript");
    registry.Register<StoneWallManager>("StoneWallManager");
}

}  // namespace game
