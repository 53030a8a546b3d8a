#include "game/level/RegisterLevelComponents.h"

#include "engine/core/ComponentRegistry.h"

namespace game {

void RegisterLevelComponents() {}

}  // namespace game
