#include "game/vehicles/RegisterVehiclesComponents.h"

#include "engine/core/ComponentRegistry.h"

namespace game {

void RegisterVehiclesComponents() {}

}  // namespace game
