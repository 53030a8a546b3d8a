/*
 * Ties each menu component's name to the class made for it, in the one shared registry. Most
 * classes need only their name. PerWorldLevelMenu has no default constructor, so it is registered
 * five times with a factory. Each factory copies its loop value, so "UIManager_002DWorld3" makes a
 * menu for world 3.
 */
#include "game/menus/RegisterMenusComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "game/menus/LoadingScreen.h"
#include "game/menus/LoadingScreenC.h"
#include "game/menus/MenuForAd.h"
#include "game/menus/PerWorldLevelMenu.h"
#include "game/menus/ResumeOffer.h"
#include "game/menus/ReturnHome.h"
#include "game/menus/UIManagerMain.h"
#include "game/menus/UIManagerMainC.h"
#include "game/menus/UIManagerLevels.h"
#include "game/menus/UIManagerLevelsC.h"
#include "game/menus/UIManagerWorld6.h"
#include "game/menus/UIManagerWorlds.h"
#include "game/menus/UIManagerWorldsC.h"
#include "game/menus/UIManager_002DMain.h"
#include "game/menus/UIManager_002DWorlds.h"

namespace game {

void RegisterMenusComponents() {
    auto& registry = engine::ComponentRegistry::Instance();
    // The scene files hold the string, not the class name, so a renamed class must keep its string
    // here.
    registry.Register<LoadingScreen>("LoadingScreen");
    registry.Register<LoadingScreenC>("LoadingScreenC");
    registry.Register<UIManagerWorldsC>("UIManagerWorldsC");
    registry.Register<UIManagerWorlds>("UIManagerWorlds");
    // Both generations of a menu are registered side by side, and the name in the scene picks
    // between them.
    registry.Register<UIManagerLevelsC>("UIManagerLevelsC");
    registry.Register<UIManagerLevels>("UIManagerLevels");
    registry.Register<UIManagerWorld6>("UIManagerWorld6");
    registry.Register<UIManager_002DWorlds>("UIManager_002DWorlds");
    // The earlier per-world level menus: one class, made with each scene's world.
    for (int world = 1; world <= 5; ++world)
        registry.Register<PerWorldLevelMenu>("UIManager_002DWorld" + std::to_string(world),
                                             [world] { return engine::Component::Make<PerWorldLevelMenu>(world); });
    registry.Register<UIManagerMainC>("UIManagerMainC");
    registry.Register<UIManagerMain>("UIManagerMain");
    registry.Register<UIManager_002DMain>("UIManager_002DMain");
    registry.Register<ReturnHome>("ReturnHome");
    // Has no behaviour of its own, but is registered so that its name can be resolved too.
    registry.Register<MenuForAd>("MenuForAd");
    // Comes from a prefab; OfferIfInterrupted looks for this component on the new object and gives
    // up without it.
    registry.Register<ResumeOffer>("ResumeOffer");
}

}  // namespace game
