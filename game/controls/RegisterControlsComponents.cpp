#include "game/controls/RegisterControlsComponents.h"

#include "engine/core/ComponentRegistry.h"

namespace game {

void RegisterControlsComponents() {}

}  // namespace game
