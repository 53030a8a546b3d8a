#include "game/framework/RegisterFrameworkComponents.h"

#include "engine/core/ComponentRegistry.h"

namespace game {

void RegisterFrameworkComponents() {}

}  // namespace game
