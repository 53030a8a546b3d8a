/*
 * Enters four components in the engine's registry, each under its class name as a string; scene
 * files refer to that string, so it must outlast a renaming of the class.
 */
#include "game/framework/RegisterFrameworkComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "game/framework/ButtonExtension.h"
#include "game/framework/LocalText.h"
#include "game/framework/LocalText2.h"
#include "game/framework/ObjectPool.h"

namespace game {

void RegisterFrameworkComponents() {
    auto& registry = engine::ComponentRegistry::Instance();
    registry.Register<ObjectPool>("ObjectPool");
    registry.Register<LocalText>("LocalText");
    registry.Register<LocalText2>("LocalText2");
    registry.Register<ButtonExtension>("ButtonExtension");
}

}  // namespace game
