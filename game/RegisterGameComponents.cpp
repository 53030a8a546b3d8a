#include "game/RegisterGameComponents.h"

#include "engine/core/ComponentRegistry.h"

namespace game {

void RegisterGameComponents() {
    auto& registry = engine::ComponentRegistry::Instance();
    (void)registry;
}

}  // namespace game
