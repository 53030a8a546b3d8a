#include "game/framework/RegisterFrameworkComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "game/framework/ObjectPool.h"
#include "game/menus/LoadingScreen.h"
#include "game/menus/LoadingScreenC.h"
#include "game/publisher/Ads.h"
#include "game/publisher/InterstitialAndRating.h"

namespace game {

void RegisterFrameworkComponents() {
    auto& registry = engine::ComponentRegistry::Instance();
    registry.Register<ObjectPool>("ObjectPool");
    registry.Register<LoadingScreen>("LoadingScreen");
    registry.Register<LoadingScreenC>("LoadingScreenC");
    registry.Register<InterstitialAndRating>("InterstitialAndRating");
    registry.Register<Ads>("Ads");
}

}  // namespace game
