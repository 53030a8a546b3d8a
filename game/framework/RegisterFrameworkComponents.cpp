#include "game/framework/RegisterFrameworkComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "game/framework/ButtonExtension.h"
#include "game/framework/LanguageSwitch.h"
#include "game/framework/LocalText.h"
#include "game/framework/LocalText2.h"
#include "game/framework/ObjectPool.h"
#include "game/framework/ScreenNotice.h"

namespace game {

void RegisterFrameworkComponents() {
    auto& registry = engine::ComponentRegistry::Instance();
    registry.Register<ObjectPool>("ObjectPool");
    registry.Register<LocalText>("LocalText");
    registry.Register<LocalText2>("LocalText2");
    registry.Register<ButtonExtension>("ButtonExtension");
    registry.Register<ScreenNotice>("ScreenNotice");
    registry.Register<LanguageSwitch>("LanguageSwitch");
}

}  // namespace game
